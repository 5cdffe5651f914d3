#include "app/outer_geometry.h"

#include <QEvent>
#include <QWidget>

namespace app {
namespace {

// A sizeable frame with a caption bar, as most desktops draw it.
constexpr QSize kTypicalFrame{8, 27};

} // namespace

OuterGeometry::OuterGeometry(QWidget* window, const QRect& outer)
    : QObject(window), window_(window), outerSize_(outer.size())
{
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
