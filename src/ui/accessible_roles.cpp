#include "ui/accessible_roles.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

namespace ui {
namespace {

QAccessibleInterface* roleFactory(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Qt's own popups (a combo box's list) are frames that are windows: left to Qt.
    if (className == QLatin1String("QFrame") && !widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    Q_ASSERT(QApplication::instance() != nullptr);
    QAccessible::installFactory(roleFactory);
}

} // namespace ui
