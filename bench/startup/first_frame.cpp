/*
 * An event filter waits for the window's first paint event, then queues a call that prints the
 * first line once control is back in the event loop. From there `finished` is asked again and
 * again until it holds, and a lowest-priority event then prints the second line and ends the loop
 * with code 0. The filter has to be in place before the window first paints.
 */
#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <limits>
#include <utility>

namespace {

// Comes last of everything queued: whatever the event loop was asked to do before it, or
// meanwhile with a normal priority, is done when it arrives.
class Idle : public QObject {
public:
    explicit Idle(QObject* parent) : QObject(parent)
    {
        QCoreApplication::postEvent(this, new QEvent(QEvent::User),
                                    std::numeric_limits<int>::min());
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
        QCoreApplication::exit(0);
        return true;
    }
};

// Asking again through a zero timer returns to the event loop between checks, so the work being
// waited for can proceed.
void exitOnceFinished(const std::function<bool()>& finished)
{
    if (!finished || finished())
        new Idle(qApp);
    else
        QTimer::singleShot(0, qApp, [finished] { exitOnceFinished(finished); });
}

class FirstFrame : public QObject {
public:
    FirstFrame(QWidget& window, std::function<bool()> finished)
        : QObject(&window), finished_(std::move(finished))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // Later paints must not report a first frame again.
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                qApp,
                [finished = finished_] {
                    std::fputs("first frame\n", stdout);
                    // Output to a pipe is buffered; flushing lets a reader time the line as it is
                    // written.
                    std::fflush(stdout);
                    exitOnceFinished(finished);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<bool()> finished_;
};

} // namespace

void exitAfterFirstFrame(QWidget& window, std::function<bool()> finished)
{
    // The window is the parent and deletes the filter.
    new FirstFrame(window, std::move(finished));
}
