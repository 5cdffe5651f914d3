#include "ui/state_button.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

namespace ui {
namespace {

const char* const kCaptionIsState = "ui_captionIsState";

class StateButton : public QAccessibleWidget {
public:
    explicit StateButton(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return button()->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* stateButtonFactory(const QString&, QObject* object)
{
    if (object == nullptr || !object->property(kCaptionIsState).toBool())
        return nullptr;
    return new StateButton(static_cast<QAbstractButton*>(object));
}

} // namespace

void announceCaptionAsState(QAbstractButton* button)
{
    static const bool installed = [] {
        QAccessible::installFactory(stateButtonFactory);
        return true;
    }();
    Q_UNUSED(installed);
    button->setProperty(kCaptionIsState, true);
    // Qt makes a button's interface as soon as the button is built and given its caption;
    // drop that one, so that the next query comes to the factory.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(button);
    if (made != nullptr && dynamic_cast<StateButton*>(made) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace ui
