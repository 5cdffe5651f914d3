#include "app/page_scroller.h"

#include "ui/widgets.h"

#include <QApplication>
#include <QLayout>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>

namespace app {
namespace {

// Station tabs count as pages; those filled later hold their controls from then on.
void keepWholeWhenSmall(QWidget* page)
{
    ui::keepWholeWhenSmall(page);
    for (QTabWidget* tabs : page->findChildren<QTabWidget*>(Qt::FindDirectChildrenOnly))
        for (int i = 0; i < tabs->count(); ++i)
            keepWholeWhenSmall(tabs->widget(i));
}

// Where the view along one axis starts after the least move from `shown` that keeps the
// control's start in view and then as much of its length as the view holds.
int viewStart(int shown, int start, int length, int view)
{
    return std::clamp(shown, std::min(start, start + length - view), start);
}

// A control takes the focus on its own widget only, so the pages' areas learn of it from the
// application: from the keyboard, a shortcut or the window's activation, not from the pointer
// (a button is held down as the focus moves) nor as the focus comes back from a closed popup.
void bringFocusIntoView(QWidget* old, QWidget* now)
{
    if (now == nullptr || QGuiApplication::mouseButtons() != Qt::NoButton ||
        (old != nullptr && old->window()->windowType() == Qt::Popup))
        return;
    for (QWidget* w = now->parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<PageScrollArea*>(w))
            area->bringIntoView(now);
}

} // namespace

PageScrollArea::PageScrollArea(QWidget* page)
{
    static const bool following = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, &bringFocusIntoView);
        return true;
    }();
    Q_UNUSED(following);
    keepWholeWhenSmall(page);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(page);
}

void PageScrollArea::bringIntoView(const QWidget* control)
{
    const QRect place(control->mapTo(widget(), QPoint(0, 0)), control->size());
    const QRect shown(-widget()->pos(), viewport()->size());
    const int dx = viewStart(shown.x(), place.x(), place.width(), shown.width()) - shown.x();
    const int dy = viewStart(shown.y(), place.y(), place.height(), shown.height()) - shown.y();
    // Right to left, the horizontal bar counts from the page's right edge.
    QScrollBar* across = horizontalScrollBar();
    across->setValue(across->value() + (isRightToLeft() ? -dx : dx));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
}

bool PageScrollArea::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

QWidget* scrollable(QWidget* page)
{
    if (qobject_cast<QAbstractScrollArea*>(page))
        return page;
    return new PageScrollArea(page);
}

} // namespace app
