/*
 * Binds window-wide shortcuts, their keys taken from lesson::keyOf, to turning the pages of a tab
 * set and to closing a window.
 */
#include "app/keyboard.h"

#include "lesson/keys.h"

#include <QShortcut>
#include <QTabWidget>

namespace app {

void addPageKeys(QTabWidget* pages)
{
    // Adding `count` keeps the sum from going negative: of 5 pages, a step of -1 from page 0 gives
    // (0 - 1 + 5) % 5 = 4.
    const auto step = [pages](int by) {
        const int count = pages->count();
        pages->setCurrentIndex((pages->currentIndex() + by + count) % count);
    };
    QWidget* window = pages->window();
    QObject::connect(new QShortcut(lesson::keyOf(lesson::KeyAction::NextPage), window),
                     &QShortcut::activated, pages, [step] { step(1); });
    QObject::connect(new QShortcut(lesson::keyOf(lesson::KeyAction::PreviousPage), window),
                     &QShortcut::activated, pages, [step] { step(-1); });
}

void closeOnEscape(QWidget* window)
{
    QObject::connect(new QShortcut(lesson::keyOf(lesson::KeyAction::CloseWindow), window),
                     &QShortcut::activated, window, &QWidget::close);
}

} // namespace app
