/*
 * Drives the workbench with simulated keys and checks where the focus goes, which page is current,
 * and what text, marks or message boxes result. Each test builds its own Bench, which shows the
 * main window, waits for it to become active and then finds controls by object name. A test opens
 * a page before it calls focusByKeyboard(), since a widget on a page that is not shown cannot hold
 * the focus. The _data functions supply the pages, control names and expected results, which the
 * test of the same name fetches row by row.
 */
#include "app/workbench.h"
#include "ui/surface.h"
#include "workbench_test_main.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// The workbench shown whole and active, the texts of its message boxes collected.
struct Bench {
    // Focus is only given to a widget of an active window, so the constructor waits for
    // activation. Both results are dropped here; a window that did not become active shows up
    // later, when focusByKeyboard() fails its check.
    Bench()
    {
        form1().resize(1300, 800);
        static_cast<void>(workbench_test::showWithAllPages(form1()));
        static_cast<void>(QTest::qWaitForWindowActive(&form1()));
    }
    TForm1& form1() { return workbench.form1; }

    // Searches all descendants of the main window, at any depth, and gives null when no object has
    // both this name and this type. Most callers use the result unchecked, so a renamed control
    // crashes its test instead of failing it.
    template <typename T = QWidget> T* find(const QString& name)
    {
        return workbench.form1.findChild<T*>(name);
    }

    // A page change of the trainee's, as a tab click is.
    void openPage(int page) { form1().pageControl()->setCurrentIndex(page); }

    QString testCounter() { return find<QLabel>(QStringLiteral("Label40"))->text(); }

    // First, so that it outlives the workbench and the boxes its closing may show.
    fixture::MessageCapture messages;
    app::Workbench workbench;
};

// QVERIFY returns from this helper only: when the focus is refused the test is marked as failed,
// but its body still runs on.
void focusByKeyboard(QWidget* w)
{
    w->window()->setAttribute(Qt::WA_KeyboardFocusChange); // as a press of Tab marks it
    w->setFocus(Qt::TabFocusReason);
    QVERIFY(w->hasFocus());
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tabLeavesTheTextBoxes_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::newRow("commands of А") << int(TForm1::RegistrationPage) << QStringLiteral("Memo1");
        QTest::newRow("commands of Д") << int(TForm1::RegistrationPage) << QStringLiteral("Memo5");
        QTest::newRow("question") << int(TForm1::QuizPage) << QStringLiteral("Memo6");
    }

    // Types into the box, leaves it with Tab and comes back with Backtab. The boxes are editable,
    // and a plain text edit by default takes Tab as a character, so both the focus and the text
    // are checked.
    void tabLeavesTheTextBoxes()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        Bench bench;
        bench.openPage(page);
        // The command boxes of the registration page show only once a connection type is right,
        // and a hidden box could not take the focus.
        for (QComboBox* type :
             bench.form1().pageControl()->widget(page)->findChildren<QComboBox*>())
            type->setCurrentText(QStringLiteral("точка-многоточка"));
        auto* edit = bench.find<QPlainTextEdit>(box);
        focusByKeyboard(edit);
        QTest::keyClicks(edit, QStringLiteral("x"));
        // Taken after the typing, so that the comparison below fails if Tab puts a character into
        // the text.
        const QString typed = edit->toPlainText();
        QVERIFY(typed.contains(QLatin1Char('x'))); // still editable
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(!edit->hasFocus());
        QCOMPARE(edit->toPlainText(), typed);
        // Sent to whichever control Tab reached, so the way back starts from there and must end in
        // the same box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(edit->hasFocus());
    }

    // From any control, also inside a station page set and in a text box, as a tab click.
    void pageKeysChangeTheMainPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("wavelength edit, next")
            << int(TForm1::NetworkBuildingPage) << QStringLiteral("Edit1") << int(Qt::Key_PageDown)
            << int(TForm1::RegistrationPage);
        QTest::newRow("type box, previous")
            << int(TForm1::RegistrationPage) << QStringLiteral("ComboBox81") << int(Qt::Key_PageUp)
            << int(TForm1::NetworkBuildingPage);
        QTest::newRow("slot box of a station tab, next")
            << int(TForm1::MuxConfigPage) << QStringLiteral("ComboBox1") << int(Qt::Key_PageDown)
            << int(TForm1::SwitchingPage);
        QTest::newRow("station tabs, previous")
            << int(TForm1::SwitchingPage) << QStringLiteral("PageControl3") << int(Qt::Key_PageUp)
            << int(TForm1::MuxConfigPage);
        QTest::newRow("check button, next")
            << int(TForm1::IndicationPage) << QStringLiteral("Button613") << int(Qt::Key_PageDown)
            << int(TForm1::QuizPage);
        QTest::newRow("question box, next, round to the start")
            << int(TForm1::QuizPage) << QStringLiteral("Memo6") << int(Qt::Key_PageDown)
            << int(TForm1::StartPage);
        QTest::newRow("start page, previous, round to the test")
            << int(TForm1::StartPage) << QStringLiteral("Button785") << int(Qt::Key_PageUp)
            << int(TForm1::QuizPage);
    }

    // Follows the question counter to tell a page change that starts a new test run from one that
    // merely switches the tab. The counter is first moved past question 1, then Ctrl with a page
    // key must bring the expected page and put the counter back to 1.
    void pageKeysChangeTheMainPage()
    {
        QFETCH(int, page);
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, expected);
        Bench bench;
        bench.openPage(TForm1::QuizPage);
        QTest::mouseClick(bench.find(QStringLiteral("Button784")), Qt::LeftButton);
        QCOMPARE(bench.testCounter(), QStringLiteral("Вопрос 2 из 20"));
        // In the question box row the quiz page is already current, so this changes nothing and
        // the counter stays at question 2. In the other rows it is a real page change.
        bench.openPage(page);
        QWidget* w = bench.find(control);
        focusByKeyboard(w);
        if (page != TForm1::QuizPage) {
            // The run of the test page, answered on behind this one.
            QTest::mouseClick(bench.find(QStringLiteral("Button784")), Qt::LeftButton);
        }
        // Without this check the last comparison would prove nothing, as a counter that already
        // stood at question 1 would pass it without a new run.
        const QString before = bench.testCounter();
        QVERIFY(before != QStringLiteral("Вопрос 1 из 20"));
        // The key goes to the focused control itself, so the test also fails if that control, such
        // as a combo box or a text box, keeps the key for its own use.
        QTest::keyClick(w, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(bench.form1().pageControl()->currentIndex(), expected);
        QCOMPARE(bench.testCounter(), QStringLiteral("Вопрос 1 из 20")); // a new run
    }

    // The slot box lies inside the station tabs, which lie inside the main page tabs, and both
    // could take Ctrl+Tab. The inner set must take it, going from station 0 to 1, and the outer
    // set must not move.
    void ctrlTabChangesTheStationOnly()
    {
        Bench bench;
        bench.openPage(TForm1::MuxConfigPage);
        auto* stations = bench.find<QTabWidget>(QStringLiteral("PageControl2"));
        QWidget* box = bench.find(QStringLiteral("ComboBox1"));
        focusByKeyboard(box);
        QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(stations->currentIndex(), 1);
        QCOMPARE(bench.form1().pageControl()->currentIndex(), int(TForm1::MuxConfigPage));
    }

    void escapeClosesASideWindowAndKeepsItsTexts_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("questionnaire") << 2;
        QTest::newRow("goal of work") << 3;
    }

    // Opens the side window with Space on its button, closes it with Escape and opens it again, to
    // show that closing only hides it and what was typed is still there.
    void escapeClosesASideWindowAndKeepsItsTexts()
    {
        QFETCH(int, window);
        Bench bench;
        // The window column follows the member names: 2 stands for form2, the questionnaire, and
        // any other value for form3.
        QWidget* side =
            window == 2 ? static_cast<QWidget*>(&bench.workbench.form2) : &bench.workbench.form3;
        QWidget* button =
            bench.find(window == 2 ? QStringLiteral("Button786") : QStringLiteral("Button785"));
        bench.form1().selectPage(TForm1::StartPage);
        focusByKeyboard(button);
        QTest::keyClick(button, Qt::Key_Space);
        QVERIFY(QTest::qWaitForWindowActive(side));
        // Null in a window without such a field; the text is then neither typed nor compared, and
        // only the closing and reopening are tested.
        auto* surname = side->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        if (surname)
            QTest::keyClicks(surname, QStringLiteral("Ivanov"));
        // Goes to the control that has the focus, which exists because the window was waited for
        // until active.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!side->isVisible());
        QTest::keyClick(button, Qt::Key_Space);
        QVERIFY(QTest::qWaitForWindowActive(side));
        if (surname)
            QCOMPARE(surname->text(), QStringLiteral("Ivanov"));
    }

    // Only an entry taken from the opened list is judged; the arrows on a closed box only
    // step its text.
    void slotBoxJudgesOnlyTheOpenedList_data()
    {
        QTest::addColumn<bool>("openList");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("faces");
        QTest::addColumn<int>("messages");
        QTest::newRow("list, right card") << true << QStringLiteral("4ToP") << 1 << 0;
        QTest::newRow("list, wrong card") << true << QStringLiteral("LAN") << 0 << 1;
        QTest::newRow("closed, right card") << false << QStringLiteral("4ToP") << 0 << 0;
        QTest::newRow("closed, wrong card") << false << QStringLiteral("LAN") << 0 << 0;
    }

    // Reaches the same entry in two ways and compares what follows. Taken from the opened list,
    // the right card 4ToP gives one mark on the panel and no message, and the wrong card LAN gives
    // no mark and one message. Stepped to on the closed box, both give neither.
    void slotBoxJudgesOnlyTheOpenedList()
    {
        QFETCH(bool, openList);
        QFETCH(QString, entry);
        QFETCH(int, faces);
        QFETCH(int, messages);
        Bench bench;
        bench.openPage(TForm1::MuxConfigPage);
        auto* box = bench.find<QComboBox>(QStringLiteral("ComboBox1")); // А, slot 0
        auto* panel = bench.find<ui::Surface>(QStringLiteral("PaintBox5"));
        focusByKeyboard(box);
        // An entry that is not in the box gives -1; the loops below then do not step, and a later
        // comparison fails.
        const int row = box->findText(entry);
        if (openList) {
            // Alt+Down opens the list of a combo box, where Down alone would step its text.
            QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
            QAbstractItemView* list = box->view();
            QVERIFY(QTest::qWaitForWindowExposed(list->window()));
            while (list->currentIndex().row() < row)
                QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(list->currentIndex().row(), row);
            QTest::keyClick(list, Qt::Key_Return);
            // The list may close a little after the key is handled, so this polls instead of
            // checking once.
            QTRY_VERIFY(!list->window()->isVisible());
        } else {
            while (box->currentIndex() < row)
                QTest::keyClick(box, Qt::Key_Down);
        }
        QCOMPARE(box->currentText(), entry);
        // A Surface ignores marks while it is hidden, so this count means something only because
        // the page was opened first.
        QCOMPARE(panel->markCount(), faces);
        QCOMPARE(bench.messages.texts.size(), messages);
    }

    // The control that has the keyboard focus shows it, on the teal test page too.
    void focusIsVisible_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::newRow("start: goal") << int(TForm1::StartPage) << QStringLiteral("Button785");
        QTest::newRow("network: edit")
            << int(TForm1::NetworkBuildingPage) << QStringLiteral("Edit1");
        QTest::newRow("network: station")
            << int(TForm1::NetworkBuildingPage) << QStringLiteral("RadioButton1");
        QTest::newRow("registration: type")
            << int(TForm1::RegistrationPage) << QStringLiteral("ComboBox81");
        QTest::newRow("mux: slot box") << int(TForm1::MuxConfigPage) << QStringLiteral("ComboBox1");
        QTest::newRow("indication: check")
            << int(TForm1::IndicationPage) << QStringLiteral("Button613");
        QTest::newRow("quiz: answer") << int(TForm1::QuizPage) << QStringLiteral("RadioButton6");
        QTest::newRow("quiz: next") << int(TForm1::QuizPage) << QStringLiteral("Button784");
    }

    // Grabs the control without and with the focus and counts the pixels that differ.
    void focusIsVisible()
    {
        QFETCH(int, page);
        QFETCH(QString, control);
        Bench bench;
        bench.openPage(page);
        QWidget* w = bench.find(control);
        // Takes the focus away from the control first; one that already had it would give two
        // equal pictures.
        bench.form1().pageControl()->tabBar()->setFocus(Qt::TabFocusReason);
        const QImage plain = w->grab().toImage();
        focusByKeyboard(w);
        const QImage focused = w->grab().toImage();
        int changed = 0;
        // For a control 25 pixels high more than 50 pixels must differ; a caret one pixel wide
        // changes at most about 25, so it does not pass for a focus frame.
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                changed += plain.pixel(x, y) != focused.pixel(x, y);
        // A frame, not a caret: more than a line of the control's height.
        QVERIFY2(changed > 2 * w->height(), qPrintable(QString::number(changed)));
    }
};

WORKBENCH_TEST_MAIN(KeyboardTest)

#include "test_keyboard.moc"
