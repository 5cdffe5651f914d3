#include "app/activation.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace app {

InAppActivation::InAppActivation(QWidget* window, std::function<void()> onActivate)
    : QObject(window), window_(window), onActivate_(std::move(onActivate))
{
    window_->installEventFilter(this);
    // Losing the application's activation means the trainee went to another program; the
    // activation of any other window of ours in between means the way back is from inside.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    cameFromOutside_ = true;
            });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
        if (focus != nullptr && focus != window_->windowHandle())
            cameFromOutside_ = false;
    });
}

bool InAppActivation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::WindowActivate) {
        const bool inApp = !activatedBefore_ || !cameFromOutside_;
        activatedBefore_ = true;
        cameFromOutside_ = false;
        if (inApp)
            onActivate_();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
