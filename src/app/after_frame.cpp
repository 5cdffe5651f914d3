#include "app/after_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace app {

AfterFrame::AfterFrame(QWidget* window) : QObject(window), window_(window)
{
    window->installEventFilter(this);
}

void AfterFrame::then(std::function<void()> work)
{
    pending_.push_back(std::move(work));
}

bool AfterFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Show && !watchingExposure_) {
        window_->windowHandle()->installEventFilter(this);
        watchingExposure_ = true;
    }
    const QEvent::Type paints = watched == window_ ? QEvent::UpdateRequest : QEvent::Expose;
    const bool frame = event->type() == paints && window_->windowHandle() &&
                       window_->windowHandle()->isExposed();
    if (frame && due_ == 0 && !pending_.empty()) {
        due_ = pending_.size();
        // The paint comes after this filter; what it queues comes after the first turn.
        QTimer::singleShot(0, this,
                           [this] { QTimer::singleShot(0, this, &AfterFrame::runPending); });
    }
    return false;
}

void AfterFrame::runPending()
{
    // Work given after that frame waits for a frame of its own.
    std::vector<std::function<void()>> due(pending_.begin(), pending_.begin() + due_);
    pending_.erase(pending_.begin(), pending_.begin() + due_);
    due_ = 0;
    for (const auto& work : due)
        work();
}

} // namespace app
