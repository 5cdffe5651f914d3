/*
 * Presents a button to assistive tools with its fixed place as the name and its changing caption
 * as the description. The first button constructed registers the factory through which Qt then
 * obtains this interface.
 */
#include "ui/state_button.h"

#include <QAccessibleWidget>

namespace ui {
namespace {

class StateButton : public QAccessibleWidget {
public:
    explicit StateButton(StateCaptionButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return button()->text();
        if (t == QAccessible::Name)
            return button()->placeName();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        // Goes through `click()`, so a press from a screen reader emits the button's usual signals
        // and does nothing while it is disabled.
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because the factory makes this interface only for a `StateCaptionButton`.
    StateCaptionButton* button() const { return static_cast<StateCaptionButton*>(widget()); }
};

QAccessibleInterface* stateButtonFactory(const QString&, QObject* object)
{
    // Null for other objects leaves them to Qt's remaining factories.
    auto* button = qobject_cast<StateCaptionButton*>(object);
    return button == nullptr ? nullptr : new StateButton(button);
}

} // namespace

StateCaptionButton::StateCaptionButton(QWidget* parent) : CachedButton(QString(), parent)
{
    // A static local is initialised once, however many buttons are made.
    static const bool installed = [] {
        QAccessible::installFactory(stateButtonFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QString StateCaptionButton::placeName() const
{
    return accessibleName();
}

} // namespace ui
