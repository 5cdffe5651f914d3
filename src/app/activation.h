#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace app {

// Calls `onActivate` whenever `window` becomes the active window coming from another
// window of the workbench (a side window, a message box), and at its first activation;
// not when the trainee comes back to the workbench from another program.
class InAppActivation : public QObject {
    Q_OBJECT

public:
    InAppActivation(QWidget* window, std::function<void()> onActivate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void()> onActivate_;
    bool activatedBefore_ = false;
    bool cameFromOutside_ = false;
};

} // namespace app
