#include "app/page_repaint.h"

#include <QTabWidget>

namespace app {

void repaintPagesAsOneArea(QTabWidget* tabs)
{
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [tabs](int index) {
        QWidget* page = tabs->widget(index);
        QWidget* stack = page ? page->parentWidget() : nullptr;
        // Scrolling a see-through widget within a rectangle moves no pixel and no child: it
        // marks the rectangle for repainting as an area, the one public way to do so. An
        // opaque widget would instead move its pixels and repaint the strip uncovered.
        if (stack && !stack->autoFillBackground() && !stack->testAttribute(Qt::WA_OpaquePaintEvent))
            stack->scroll(1, 0, stack->rect());
    });
}

} // namespace app
