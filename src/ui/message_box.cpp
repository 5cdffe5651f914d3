/*
 * Sends each message through one replaceable presenter, by default a modal box that blocks until
 * it is closed. The presenter is shared by the whole program, so a replacement holds for every
 * later message.
 */
#include "ui/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace ui {
namespace {

void presentInBox(const QString& text)
{
    QWidget* owner = QApplication::activeWindow();
    if (owner == nullptr) {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows) {
            if (w->isVisible() && w->windowType() == Qt::Window) {
                owner = w;
                break;
            }
        }
    }
    // Each "\r" becomes one line break, so "a\rb" shows as two lines.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Распределение канальной нагрузки"),
                    QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')), QMessageBox::Ok,
                    owner);
    // Without this, a text that looks like markup would be rendered as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Not every window system hands the activation back to the owner when the box closes.
    if (owner != nullptr && owner->isVisible())
        owner->activateWindow();
}

MessagePresenter& presenter()
{
    static MessagePresenter current = presentInBox;
    return current;
}

} // namespace

void showMessage(const QString& text)
{
    presenter()(text);
}

MessagePresenter setMessagePresenter(MessagePresenter replacement)
{
    // The caller can pass the returned presenter back to restore it.
    return std::exchange(presenter(), std::move(replacement));
}

} // namespace ui
