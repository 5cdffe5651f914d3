#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace app {

// Runs work right after a window's next frame, from the event loop, where no frame waits for
// it: the window paints while it handles an exposure or an update request, and the work
// queues up behind whatever that paint queued itself.
class AfterFrame : public QObject {
    Q_OBJECT

public:
    explicit AfterFrame(QWidget* window);

    // Once the window has painted its next frame (a window not shown yet: its first), runs
    // `work`; works given before the same frame run in the order given.
    void then(std::function<void()> work);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runPending();

    QWidget* window_;
    bool watchingExposure_ = false;
    // How many of the pending works the frame being painted has made due.
    std::size_t due_ = 0;
    std::vector<std::function<void()>> pending_;
};

} // namespace app
