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
    // Asked of every object at every class of its line: the type first, which is cheap.
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (button == nullptr || !button->property(kCaptionIsState).toBool())
        return nullptr;
    return new StateButton(button);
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
}

} // namespace ui
