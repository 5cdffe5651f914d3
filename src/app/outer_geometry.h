#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace app {

// Places a top-level window so that its outer rectangle, frame included, is `outer`.
// The frame's size is known only once the window system has framed the shown window;
// until then the client area is sized by a typical frame, and it is corrected once,
// as soon as the real frame is reported, unless the window was resized meanwhile.
// Later resizing is the trainee's.
class OuterGeometry : public QObject {
    Q_OBJECT

public:
    OuterGeometry(QWidget* window, const QRect& outer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QSize outerSize_;
    QSize estimate_;
};

} // namespace app
