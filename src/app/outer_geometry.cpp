#include "app/outer_geometry.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace app {
namespace {

// A sizeable frame with a caption bar, as most desktops draw it.
constexpr QSize kTypicalFrame{8, 27};

// `outer` where it fits into `available`; otherwise as little smaller and moved as it takes.
QRect inside(const QRect& outer, const QRect& available)
{
    QRect fitted(outer.topLeft(), outer.size().boundedTo(available.size()));
    fitted.moveRight(std::min(fitted.right(), available.right()));
    fitted.moveBottom(std::min(fitted.bottom(), available.bottom()));
    fitted.moveLeft(std::max(fitted.left(), available.left()));
    fitted.moveTop(std::max(fitted.top(), available.top()));
    return fitted;
}

} // namespace

OuterGeometry::OuterGeometry(QWidget* window, const QRect& stored)
    : QObject(window), window_(window)
{
    const QRect outer = inside(stored, window->screen()->availableGeometry());
    outerSize_ = outer.size();
    window_->move(outer.topLeft()); // a top-level window's position is its frame's
    window_->resize(outerSize_ - kTypicalFrame);
    estimate_ = window_->size();
    window_->installEventFilter(this);
}

bool OuterGeometry::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == window_ &&
        (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
        const QSize frame = window_->frameGeometry().size() - window_->size();
        if (!frame.isNull() && window_->windowState() == Qt::WindowNoState) {
            window_->removeEventFilter(this);
            // A size set since the estimate (by the trainee or the program) stands.
            if (window_->size() == estimate_)
                window_->resize(outerSize_ - frame);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
