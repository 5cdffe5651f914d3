/*
 * Works through the whole lesson in a single test, sending key presses to whichever control has
 * the focus. The pages are taken in order on one workbench, because page changes go forward from
 * where the last exercise ended. Each exercise reaches its controls by Tab, acts on them with
 * keys, and is then judged by the recorded messages and by what the page shows. Message checks
 * empty the shared record, so each compares everything shown since the one before. A watcher
 * started before the first exercise must have seen nothing by the end.
 */
#include "app/workbench.h"
#include "indication/board_checks.h"
#include "indication/indication_page.h"
#include "keyboard_support.h"
#include "lesson.h"
#include "lesson/card_catalogue.h"
#include "lesson/question_bank.h"
#include "lesson/registration_rules.h"
#include "lesson/slot_verdict.h"
#include "lesson/test_run.h"
#include "lesson/wavelength_check.h"
#include "mux/slot_box.h"
#include "network/registration_layout.h"
#include "ui/colours.h"
#include "ui/surface.h"
#include "workbench_test_main.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <map>

using keys::press;
using keys::pressUntil;
using keys::tabTo;
using lesson::Station;

namespace {

// Ctrl+PageDown until the main page `index` shows: a page change of the trainee's.
bool goToPage(TForm1& form, int index)
{
    // Goes forward, so pages have to be asked for in their tab order. The page count limits the
    // presses, and the result is false if the page never shows.
    return pressUntil(
        Qt::Key_PageDown,
        [&form, index](QWidget*) { return form.pageControl()->currentIndex() == index; },
        TForm1::PageCount, Qt::ControlModifier);
}

// Alt+Down opens the list of the focused box, the arrows go to `row`, Enter takes it.
void chooseWithKeys(QComboBox* box, int row)
{
    // A failed check in here leaves this helper alone, not the test that called it, so callers
    // must ask QTest::currentTestFailed() afterwards.
    QVERIFY(box->hasFocus());
    press(Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = box->view();
    // The list opens in a window of its own; arrows pressed before it shows could miss it.
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    QCOMPARE(QApplication::focusWidget(), list);
    // At most one of the two loops has work to do. From row 5 to row 3 the first is skipped and
    // the second presses Up twice. The item count bounds both, so a list that does not move ends
    // in the failed comparison below instead of hanging.
    for (int i = 0; i < box->count() && list->currentIndex().row() < row; ++i)
        press(Qt::Key_Down);
    for (int i = 0; i < box->count() && list->currentIndex().row() > row; ++i)
        press(Qt::Key_Up);
    QCOMPARE(list->currentIndex().row(), row);
    press(Qt::Key_Return);
    // Waits, since the list may take a few turns of the event loop to close.
    QTRY_VERIFY(!list->window()->isVisible());
    QCOMPARE(box->currentIndex(), row);
}

} // namespace

class KeyboardLessonTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every exercise of the lesson finished with keys sent to the focused control alone, and
    // each judged as the lesson says: the messages, the map, the card faces, the captions, the
    // board and the grade.
    void wholeLessonWithTheKeyboardAlone()
    {
        app::Workbench workbench;
        TForm1& form = workbench.form1;
        form.resize(1300, 800);
        reliability::MessageRecorder messages;
        QVERIFY(workbench_test::showWithAllPages(form));
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Started once the window is active; what it has seen is checked at the very end.
        keys::NoMouse noMouse;
        if (QApplication::focusWidget() == nullptr)
            QTest::keyClick(&form, Qt::Key_Tab); // the window's first key, before any focus
        QVERIFY(QApplication::focusWidget());
        // Searches start from the page's own widget, which keeps each lookup by name within that
        // page.
        const auto page = [&form](int index) { return form.pageControl()->widget(index); };

        // Network building: the ten wavelengths of the first answer, then the check.
        QCOMPARE(form.pageControl()->currentIndex(), int(TForm1::NetworkBuildingPage));
        QWidget* network = page(TForm1::NetworkBuildingPage);
        for (std::size_t i = 0; i < lesson::kLinks.size(); ++i)
            for (std::size_t k = 0; k < 2; ++k) {
                // Two edits per link, receive before transmit: i = 1 and k = 1 give Edit4 with the
                // transmit wavelength of the second link.
                auto* edit =
                    network->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(2 * i + k + 1));
                QVERIFY(tabTo(edit));
                const lesson::Link& link = lesson::kLinks[i];
                reliability::type(edit, QString::fromUtf8(k == 0 ? link.receive : link.transmit));
            }
        QVERIFY(tabTo(network->findChild<QPushButton*>(QStringLiteral("Button1"))));
        press(Qt::Key_Space);
        QCOMPARE(messages.take(), QStringList{lesson::kWavelengthsRight});

        // Registration: the right type from each list, the four commands, the check.
        QVERIFY(goToPage(form, TForm1::RegistrationPage));
        QWidget* registration = page(TForm1::RegistrationPage);
        for (Station s : lesson::kStations) {
            const int i = lesson::stationIndex(s);
            auto* type =
                registration->findChild<QComboBox*>(QStringLiteral("ComboBox%1").arg(81 + i));
            // The type comes before the commands, because the command box shows once its type is
            // chosen.
            QVERIFY(tabTo(type));
            chooseWithKeys(type, type->findText(lesson::kExpectedType));
            if (QTest::currentTestFailed())
                return;
            // A right type is accepted silently.
            QCOMPARE(messages.take(), QStringList{});
            auto* commands =
                registration->findChild<QPlainTextEdit*>(QStringLiteral("Memo%1").arg(1 + i));
            QVERIFY(tabTo(commands));
            const auto lines = lesson::expectedCommands(s);
            reliability::type(commands,
                              QStringList(lines.begin(), lines.end()).join(QLatin1Char('\n')));
            QVERIFY(tabTo(registration->findChild<QPushButton*>(
                QString::fromLatin1(network::multiplexerBlock(s).checkButton))));
            press(Qt::Key_Space);
            QCOMPARE(messages.take(), QStringList{});
            // The search also returns hidden labels, so the caption counts only if it is visible
            // as well as worded for this station.
            bool onMap = false;
            for (QLabel* label : registration->findChildren<QLabel*>())
                onMap |= label->text() == QStringLiteral("Ст. ") + lesson::stationLetter(s) &&
                         label->isVisible();
            QVERIFY2(onMap, qPrintable(lesson::stationLetter(s)));
        }

        // MUX configuration: each station's sixteen boxes from their lists, Ctrl+Tab onwards.
        QVERIFY(goToPage(form, TForm1::MuxConfigPage));
        auto* stations =
            page(TForm1::MuxConfigPage)->findChild<QTabWidget*>(QStringLiteral("PageControl2"));
        for (Station s : lesson::kStations) {
            // The first station must already show on arrival, and each later one after the
            // Ctrl+Tab that ends the round before.
            QCOMPARE(stations->currentIndex(), lesson::stationIndex(s));
            QWidget* sheet = stations->widget(lesson::stationIndex(s));
            // Boxes still to be filled. They are taken in whatever order Tab reaches them, so the
            // test does not depend on that order matching the slots.
            std::map<QWidget*, int> open; // box, slot
            for (int slot = 0; slot < lesson::kSlotCount; ++slot)
                open[sheet->findChild<QComboBox*>(
                    QStringLiteral("ComboBox%1").arg(mux::comboBoxNumber(s, slot)))] = slot;
            QStringList expected;
            int faces = 0;
            while (!open.empty()) {
                QVERIFY(pressUntil(Qt::Key_Tab, [&open](QWidget* w) { return open.count(w) > 0; }));
                auto* box = static_cast<QComboBox*>(QApplication::focusWidget());
                // The slot must be read before the erase: afterwards open[box] would add the box
                // again, with slot 0, and the loop would not end.
                const lesson::Card card = lesson::slotPlan(s)[open[box]];
                open.erase(box);
                chooseWithKeys(box, box->findText(lesson::cardName(card)));
                if (QTest::currentTestFailed())
                    return;
                // An empty slot is confirmed by a message, any other card by its face on the
                // drawing. If three of sixteen slots were planned empty, three messages and
                // thirteen faces would be due.
                if (card == lesson::Card::Empty)
                    expected << lesson::kEmptySlotRight;
                else
                    ++faces;
            }
            QCOMPARE(messages.take(), expected);
            QCOMPARE(sheet
                         ->findChild<ui::Surface*>(
                             QStringLiteral("PaintBox%1").arg(5 + lesson::stationIndex(s)))
                         ->markCount(),
                     faces);
            // The last station has no next tab to go to.
            if (s != lesson::kStations.back())
                press(Qt::Key_Tab, Qt::ControlModifier);
        }

        // Switching: every pair of the plan with the arrows, Space and Enter.
        QVERIFY(goToPage(form, TForm1::SwitchingPage));
        keys::Keyboard field{&reliability::switchingPage(form)};
        // The focus has to be on a cell before the plan can be connected with keys.
        QVERIFY(pressUntil(Qt::Key_Tab,
                           [&field](QWidget*) { return field.focusedCell().has_value(); }));
        field.connectWholePlan();
        if (QTest::currentTestFailed())
            return;

        // Indication: every check with Space, every indicator green.
        QVERIFY(goToPage(form, TForm1::IndicationPage));
        keys::pressEveryCheck();
        if (QTest::currentTestFailed())
            return;
        // Reads the indicators from a picture of the page. Their places serve directly as pixel
        // positions, which holds at a device pixel ratio of 1.
        const QImage board = page(TForm1::IndicationPage)
                                 ->findChild<indication::IndicationPage*>()
                                 ->grab()
                                 .toImage();
        for (const indication::BoardCheck& c : indication::boardChecks())
            QCOMPARE(board.pixelColor(indication::indicatorBox(c.place).center()),
                     ui::colour::Lime);

        // Knowledge test: the right answer of each question with the arrows and Space, then
        // Space on the next-question button, twenty times.
        QVERIFY(goToPage(form, TForm1::QuizPage));
        QWidget* quiz = page(TForm1::QuizPage);
        auto* question = quiz->findChild<QPlainTextEdit*>(QStringLiteral("Memo6"));
        auto* next = quiz->findChild<QPushButton*>(QStringLiteral("Button784"));
        const auto isAnswer = [](QWidget* w) { return qobject_cast<QRadioButton*>(w) != nullptr; };
        for (int asked = 0; asked < lesson::TestRun::kAsked; ++asked) {
            // The test does not know which question comes next, so it finds the shown text in the
            // bank and takes the right answer from there.
            const auto asking =
                std::find_if(lesson::kQuestionBank.begin(), lesson::kQuestionBank.end(),
                             [question](const lesson::ttst& q) {
                                 return QString::fromUtf8(q.question) == question->toPlainText();
                             });
            QVERIFY(asking != lesson::kQuestionBank.end());
            // The button numbers start after an offset of 5: rightAnswer 1 means RadioButton6.
            auto* right = quiz->findChild<QRadioButton*>(
                QStringLiteral("RadioButton%1").arg(5 + asking->rightAnswer));
            QVERIFY(pressUntil(Qt::Key_Tab, isAnswer));
            // The arrows go through the answers in their places and stop at the ends.
            const auto onRight = [right](QWidget* w) { return w == right; };
            // Tab may land on any answer. If the focus is on the middle one and the right one is
            // above, Down runs to the bottom without success and two presses of Up then reach the
            // top.
            QVERIFY(pressUntil(Qt::Key_Down, onRight, 2) || pressUntil(Qt::Key_Up, onRight, 2));
            // The arrows move the focus; Space is what picks the answer.
            press(Qt::Key_Space);
            QVERIFY(right->isChecked());
            QVERIFY(tabTo(next));
            press(Qt::Key_Space);
        }
        // The record was last emptied on the MUX page, so this single grade also proves that
        // switching, indication and the earlier questions showed no message.
        QCOMPARE(messages.take(), QStringList{lesson::gradeMessage(lesson::TestRun::kAsked, 0)});
        QVERIFY(!next->isEnabled());

        QVERIFY2(noMouse.seen.isEmpty(), qPrintable(noMouse.seen.join(QStringLiteral(", "))));
    }
};

WORKBENCH_TEST_MAIN(KeyboardLessonTest)

#include "test_keyboard_lesson.moc"
