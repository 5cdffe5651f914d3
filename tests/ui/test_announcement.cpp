#include "test_main.h"
#include "ui/announcement.h"

#include <QAccessible>
#include <QPushButton>
#include <QtTest>

namespace {

// The notes of `window` that a screen reader meets as shown, by their texts.
QStringList shownNotes(QWidget& window)
{
    QStringList texts;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(child);
        if (a != nullptr && a->role() == QAccessible::Notification && child->isVisible())
            texts << a->text(QAccessible::Name);
    }
    return texts;
}

// A window with a focused button, as a page has when a result comes.
struct Page {
    Page()
    {
        window.resize(120, 60);
        button.setGeometry(10, 10, 80, 30);
        window.show();
        QApplication::setActiveWindow(&window);
        button.setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
    QPushButton button{QStringLiteral("Проверить"), &window};
};

} // namespace

class AnnouncementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aTextIsShownAsANotificationThatDrawsNothingAndLeavesTheFocus()
    {
        Page page;
        const QImage before = page.window.grab().toImage();
        ui::announce(&page.button, QStringLiteral("неисправен"));
        QTRY_COMPARE(shownNotes(page.window), QStringList{QStringLiteral("неисправен")});
        QVERIFY(page.button.hasFocus());
        QCOMPARE(page.window.grab().toImage(), before);
        // Nothing of the pointer's is taken either.
        QCOMPARE(page.window.childAt(0, 0), nullptr);
    }

    void textsOfOneTurnAreSaidTogetherInOrder()
    {
        Page page;
        ui::announce(&page.button, QStringLiteral("->"));
        ui::announce(&page.button, QStringLiteral("00-1"));
        QTRY_COMPARE(shownNotes(page.window), QStringList{QStringLiteral("->\n00-1")});
    }

    // A screen reader behind on its events reads each note's text when it comes to it.
    void aNoteKeepsItsTextWhileThreeLaterOnesAreSaid()
    {
        Page page;
        const auto sayInTurn = [&](const QString& text) {
            ui::announce(&page.button, text);
            QTRY_VERIFY(shownNotes(page.window).contains(text));
        };
        for (const char* text : {"1", "2", "3", "4"})
            sayInTurn(QString::fromLatin1(text));
        QCOMPARE(shownNotes(page.window).size(), 4);
        QVERIFY(shownNotes(page.window).contains(QStringLiteral("1")));
        sayInTurn(QStringLiteral("5"));
        QCOMPARE(shownNotes(page.window).size(), 4);
        QVERIFY(!shownNotes(page.window).contains(QStringLiteral("1")));
    }
};

TEST_MAIN_WIDGETS(AnnouncementTest)
#include "test_announcement.moc"
