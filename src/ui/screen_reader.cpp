#include "ui/screen_reader.h"

#include "ui/accessible_text_view.h"

#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextEdit>

#include <memory>
#include <vector>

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
    if (className == QLatin1String("QTextBrowser"))
        return new AccessibleTextView(static_cast<QTextBrowser*>(widget));
    return nullptr;
}

bool hasCaret(const QObject* object)
{
    return qobject_cast<const QLineEdit*>(object) || qobject_cast<const QTextEdit*>(object) ||
           qobject_cast<const QPlainTextEdit*>(object) ||
           qobject_cast<const QAbstractSpinBox*>(object);
}

// The text box taking the focus, from its focus-in event to Qt's focus event for it, and
// what it told of its caret and selection meanwhile.
struct Arrival {
    QObject* box = nullptr;
    std::vector<std::unique_ptr<QAccessibleEvent>> held;
};

Arrival& arrival()
{
    static Arrival a;
    return a;
}

bool isCaretNews(const QAccessibleEvent* event)
{
    return event->type() == QAccessible::TextCaretMoved ||
           event->type() == QAccessible::TextSelectionChanged;
}

// A text the program sets moves the caret of a box that the focus may reach a moment later;
// a screen reader behind on its events then takes that news for the focus, and is silent.
// Only the focused box's caret is the trainee's (a combo box's edit: the box is focused).
bool caretOfUnfocusedBox(const QAccessibleEvent* event)
{
    if (!isCaretNews(event) || !hasCaret(event->object()))
        return false;
    const auto* box = static_cast<const QWidget*>(event->object());
    return !box->hasFocus() && !(box->parentWidget() && box->parentWidget()->hasFocus());
}

int buildsOffScreen = 0;

bool offScreen(const QObject* object)
{
    return object != nullptr && object->isWidgetType() &&
           !static_cast<const QWidget*>(object)->isVisible();
}

void deliver(QAccessibleEvent* event)
{
    // Qt's bridge takes the events only while no handler is installed.
    const QAccessible::UpdateHandler ours = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(ours);
}

void tellFocusFirst(QAccessibleEvent* event)
{
    if ((buildsOffScreen > 0 && offScreen(event->object())) || caretOfUnfocusedBox(event))
        return;
    if (AccessibleTextView* view = AccessibleTextView::of(event->object());
        view != nullptr && !view->translate(event))
        return;
    Arrival& a = arrival();
    if (a.box == nullptr || event->object() != a.box) {
        deliver(event);
        return;
    }
    switch (event->type()) {
    case QAccessible::TextCaretMoved:
        a.held.push_back(std::make_unique<QAccessibleTextCursorEvent>(
            a.box, static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition()));
        return;
    case QAccessible::TextSelectionChanged: {
        const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        auto copy = std::make_unique<QAccessibleTextSelectionEvent>(
            a.box, selection->selectionStart(), selection->selectionEnd());
        copy->setCursorPosition(selection->cursorPosition());
        a.held.push_back(std::move(copy));
        return;
    }
    case QAccessible::Focus: {
        deliver(event);
        std::vector<std::unique_ptr<QAccessibleEvent>> held = std::move(a.held);
        a = {};
        for (const auto& later : held)
            deliver(later.get());
        return;
    }
    default: deliver(event);
    }
}

class FocusWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt tells of the focus only while a screen reader listens.
        if (event->type() == QEvent::FocusIn && QAccessible::isActive() && hasCaret(watched)) {
            arrival() = {};
            arrival().box = watched;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void serveScreenReaders()
{
    Q_ASSERT(QApplication::instance() != nullptr);
    QAccessible::installFactory(roleFactory);
    // The workbench's one filter on the whole application: Qt has no hook that comes before a
    // widget handles its own focus-in (QApplication::focusChanged comes after it), and the
    // events a widget sends as it takes the focus must be held from the start.
    qApp->installEventFilter(new FocusWatch(qApp));
    QAccessible::installUpdateHandler(tellFocusFirst);
}

void forgetUnheardInterface(QObject* object)
{
    if (QAccessible::isActive())
        return;
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        // Qt's cache keeps its watch for the end of a widget whose interface it dropped; a
        // widget just made has no other.
        QObject::disconnect(object, &QObject::destroyed, nullptr, nullptr);
    }
}

BuildingOffScreen::BuildingOffScreen()
{
    ++buildsOffScreen;
}

BuildingOffScreen::~BuildingOffScreen()
{
    --buildsOffScreen;
}

} // namespace ui
