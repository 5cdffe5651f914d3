#include "app/page_scroller.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLayout>
#include <QScrollArea>
#include <QTabWidget>

namespace app {
namespace {

// How far a page's controls reach from its top-left corner, hidden ones included.
QSize reach(const QWidget* page)
{
    QRect extent;
    for (const QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            extent |= QRect(QPoint(0, 0), child->geometry().bottomRight());
    return extent.isNull() ? QSize() : extent.size();
}

// A page that places its controls by hand holds them all; one with a layout, or one that
// says how small it may become, is left to itself. Station tabs count as pages.
void keepWholeWhenSmall(QWidget* page)
{
    if (!page->layout() && page->minimumSize().isNull())
        page->setMinimumSize(reach(page));
    for (QTabWidget* tabs : page->findChildren<QTabWidget*>(Qt::FindDirectChildrenOnly))
        for (int i = 0; i < tabs->count(); ++i)
            keepWholeWhenSmall(tabs->widget(i));
}

// Scrolls the control that takes the focus from the keyboard, a shortcut or the window's
// activation into view.
class FocusFollower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) {
                auto* control = static_cast<QWidget*>(watched);
                for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
                    if (auto* area = qobject_cast<QScrollArea*>(w))
                        area->ensureWidgetVisible(control);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QWidget* scrollable(QWidget* page)
{
    if (qobject_cast<QAbstractScrollArea*>(page))
        return page;
    static const bool following = [] {
        qApp->installEventFilter(new FocusFollower(qApp));
        return true;
    }();
    Q_UNUSED(following);
    keepWholeWhenSmall(page);
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

} // namespace app
