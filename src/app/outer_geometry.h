#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace app {

// Places a top-level window so that its outer rectangle, frame included, is `outer`.
// The frame's size is known only once the window system has framed the shown window;
// until then the client area is sized by a typical frame, and it is corrected once,
// as soon as the real frame is reported, unless the window was resized meanwhile.
// Later resizing is the trainee's. Where the screen's available area is too small for the
// stored rectangle (a small screen, a scale factor), the window opens inside that area.
class OuterGeometry : public QObject {
    Q_OBJECT

public:
    OuterGeometry(QWidget* window, const QRect& stored);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QSize outerSize_;
    QSize estimate_;
};

} // namespace app
