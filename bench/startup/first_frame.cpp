#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace {

void exitOnceFinished(const std::function<bool()>& finished)
{
    if (!finished || finished())
        QCoreApplication::exit(0);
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
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                qApp,
                [finished = finished_] {
                    std::fputs("first frame\n", stdout);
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
    new FirstFrame(window, std::move(finished));
}
