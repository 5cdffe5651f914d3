#pragma once

#include "ui/message_box.h"

#include <QImage>
#include <QScreen>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <utility>

// What the widget tests share: the message boxes caught as texts, the trainee's tab clicks, and
// what the screen shows.
namespace fixture {

// Takes the texts of the message boxes shown while it lives, instead of showing them; `onShown`
// sees each text as it comes, for a test that notes what else was true at that moment.
class MessageCapture {
public:
    explicit MessageCapture(std::function<void(const QString&)> onShown = {})
        : previous_(
              ui::setMessagePresenter([this, onShown = std::move(onShown)](const QString& text) {
                  texts << text;
                  if (onShown)
                      onShown(text);
              }))
    {
    }
    ~MessageCapture() { ui::setMessagePresenter(std::move(previous_)); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QStringList texts;

private:
    ui::MessagePresenter previous_;
};

// What the window system shows of `w`, as opposed to what a fresh paint would draw.
inline QImage onScreen(QWidget& w)
{
    const QPoint at = w.mapTo(w.window(), QPoint(0, 0));
    return w.screen()
        ->grabWindow(w.window()->winId(), at.x(), at.y(), w.width(), w.height())
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A click of the trainee's on tab `index`, which raises the page set's change as a user's does.
inline void clickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

} // namespace fixture
