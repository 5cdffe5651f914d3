#include "app/keyboard.h"

#include <QShortcut>
#include <QTabWidget>

namespace app {

void addPageKeys(QTabWidget* pages)
{
    const auto step = [pages](int by) {
        const int count = pages->count();
        pages->setCurrentIndex((pages->currentIndex() + by + count) % count);
    };
    QWidget* window = pages->window();
    QObject::connect(new QShortcut(Qt::CTRL | Qt::Key_PageDown, window), &QShortcut::activated,
                     pages, [step] { step(1); });
    QObject::connect(new QShortcut(Qt::CTRL | Qt::Key_PageUp, window), &QShortcut::activated, pages,
                     [step] { step(-1); });
}

void closeOnEscape(QWidget* window)
{
    QObject::connect(new QShortcut(Qt::Key_Escape, window), &QShortcut::activated, window,
                     &QWidget::close);
}

} // namespace app
