/*
 * Tests the multiplexer page in the real workbench window. MuxBench builds and shows a fresh
 * workbench per test; choose() and type() then act on the slot boxes with mouse and key events,
 * and the results are read back as box texts, captured messages and pixels of the grabbed panel
 * image. The central rule is that a choice from the list is judged at once, while typed text is
 * not. Painted card faces last only while their tab stays in view; the texts in the boxes last
 * longer.
 */
#include "app/workbench.h"
#include "lesson/card_catalogue.h"
#include "lesson/slot_verdict.h"
#include "lesson/station.h"
#include "mux/front_panel.h"
#include "ui/colours.h"
#include "ui/surface.h"
#include "workbench_fixture.h"
#include "workbench_test_main.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using lesson::Station;

Q_DECLARE_METATYPE(lesson::Station)

namespace {

// The texts themselves are held against the lesson's wording in the rules test.
const QString kRefusal = lesson::kSlotRefusal;
// Taken from the lesson's constants, so these tests check when a message appears and not how it is
// worded.
const QString kRight = lesson::kEmptySlotRight;

// The workbench shown large enough for the whole page, on the MUX page.
struct MuxBench {
    // The order matters: the window is sized and shown before the page is selected, so layout and
    // exposure are settled when clicks and grabs begin. The result of the wait is dropped, and the
    // tests go on either way.
    MuxBench()
    {
        form1().resize(1300, 800);
        form1().show();
        static_cast<void>(QTest::qWaitForWindowExposed(&form1()));
        form1().selectPage(TForm1::MuxConfigPage);
        // The tests read every station's tab, not only the one on screen.
        form1().finishBuilding();
    }

    TForm1& form1() { return workbench.form1; }

    QTabWidget* stationTabs()
    {
        return form1().findChild<QTabWidget*>(QStringLiteral("PageControl2"));
    }

    // Finds the box by object name, numbers 1 to 80; an unknown number gives null.
    QComboBox* box(int number)
    {
        return form1().findChild<QComboBox*>(QStringLiteral("ComboBox%1").arg(number));
    }

    // The panels are numbered from 5 in station order: А is PaintBox5 and Д is PaintBox9.
    ui::Surface* panel(Station station)
    {
        return form1().findChild<ui::Surface*>(
            QStringLiteral("PaintBox%1").arg(5 + lesson::stationIndex(station)));
    }

    // Switches by a click on the tab, not by setting the index, so the page gets the same events
    // as from the trainee.
    void showStation(Station station)
    {
        fixture::clickTab(stationTabs(), lesson::stationIndex(station));
    }

    // Grabs the whole panel for one pixel. Tests that look at many points grab once and keep the
    // image.
    QColor pixel(Station station, QPoint at)
    {
        return panel(station)->grab().toImage().pixelColor(at);
    }

    // Owns the form, so widget pointers taken from a bench are valid only while that bench lives.
    app::Workbench workbench;
};

enum class Pick { Mouse, Keyboard };

// Opens the box's list and takes `entry` from it, as the trainee does.
void choose(QComboBox* box, const QString& entry, Pick pick = Pick::Mouse)
{
    box->showPopup();
    QAbstractItemView* list = box->view();
    // Events sent before the list is on screen could miss it. A failed check here leaves only this
    // helper; the calling test still runs on, already marked as failed.
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    // Exact and case-sensitive, so a look-alike or a name in another case is not taken for the
    // entry.
    const int row = box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY(row >= 0);
    const QModelIndex index = list->model()->index(row, 0);
    if (pick == Pick::Mouse) {
        // visualRect() gives viewport coordinates, so the events go to the viewport and not to the
        // list itself. The pointer is moved there before the press, as with a real mouse.
        const QPoint at = list->visualRect(index).center();
        QTest::mouseMove(list->viewport(), at);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    } else {
        // Marks the entry without taking it; the Return key then makes the choice.
        list->setCurrentIndex(index);
        QTest::keyClick(list, Qt::Key_Return);
    }
    // Waits for the popup to close while events are handled, so that the next click does not land
    // in an open list.
    QTRY_VERIFY(!list->window()->isVisible());
}

// Types `text` key by key; Cyrillic letters too, which keyClicks() cannot send.
void type(QWidget* widget, const QString& text)
{
    // Each character is sent as text with an unknown key code, which does not depend on a keyboard
    // layout knowing the letter.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Takes the left edge of a column in panel coordinates, for slots and the CPU column alike.
QPoint ledCentre(int left)
{
    return mux::cardLedBox(left).center();
}
QPoint handleCentre(int left)
{
    // Columns are 55 wide, so 27 from the left edge is the middle; the height 150 lies on the
    // card's handle.
    return {left + 27, 150};
}

} // namespace

class MuxPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stationTabsAndSlotBoxesAreInPlace()
    {
        MuxBench bench;
        QTabWidget* tabs = bench.stationTabs();
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 5);
        QCOMPARE(tabs->currentIndex(), 0);
        // Names and captions follow the station index: index 0 is TabSheet6 with PaintBox5 inside
        // it, index 4 is TabSheet10 with PaintBox9.
        for (Station station : lesson::kStations) {
            const int i = lesson::stationIndex(station);
            QCOMPARE(tabs->tabText(i), lesson::stationTabCaption(station));
            QCOMPARE(tabs->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(6 + i));
            QCOMPARE(bench.panel(station)->parentWidget(), tabs->widget(i));
            QCOMPARE(bench.panel(station)->geometry(), QRect(40, 360, 1185, 273));
        }
        // Every box stands in the bottom strip of its own slot column, empty and editable.
        for (int number = 1; number <= 80; ++number) {
            // Five stations with sixteen slots make 80 boxes. Index -1 with an empty text means
            // that nothing is chosen beforehand, not even "пусто".
            QComboBox* box = bench.box(number);
            QVERIFY2(box, qPrintable(QString::number(number)));
            QVERIFY(box->isEditable());
            QCOMPARE(box->currentText(), QString());
            QCOMPARE(box->currentIndex(), -1);
            QCOMPARE(box->size(), QSize(53, 20));
            // Tab coordinates: the panel covers 360 to 632, so a box 20 high at 610 lies in its
            // bottom strip.
            QCOMPARE(box->y(), 610);
            QCOMPARE(box->count(), 8);
            QCOMPARE(box->font().pixelSize(), 9);
            QVERIFY(box->font().bold());
        }
    }

    // Box numbers do not simply follow the slots. On А box 1 is slot 0 and box 16 is slot 15, but
    // on Б box 17 is slot 9, box 18 is slot 15 and box 32 is slot 0. Code that needs the slot
    // cannot get it by subtraction.
    void boxNumbersFollowTheirSlots_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<Station>("station");
        QTest::addColumn<int>("slot");
        QTest::newRow("ComboBox1") << 1 << Station::A << 0;
        QTest::newRow("ComboBox16") << 16 << Station::A << 15;
        QTest::newRow("ComboBox17") << 17 << Station::B << 9;
        QTest::newRow("ComboBox18") << 18 << Station::B << 15;
        QTest::newRow("ComboBox32") << 32 << Station::B << 0;
        QTest::newRow("ComboBox40") << 40 << Station::V << 8;
        QTest::newRow("ComboBox49") << 49 << Station::G << 9;
        QTest::newRow("ComboBox65") << 65 << Station::D << 9;
        QTest::newRow("ComboBox80") << 80 << Station::D << 0;
    }

    void boxNumbersFollowTheirSlots()
    {
        QFETCH(int, number);
        QFETCH(Station, station);
        QFETCH(int, slot);
        MuxBench bench;
        QComboBox* box = bench.box(number);
        QCOMPARE(box->parentWidget(), bench.stationTabs()->widget(lesson::stationIndex(station)));
        QCOMPARE(
            box->accessibleName(),
            QStringLiteral("Станция %1, слот %2").arg(lesson::stationLetter(station)).arg(slot));
        // The panel starts at x = 40 in the tab, so its column positions are shifted by that much
        // to compare with the box. A box 53 wide fits strictly inside the 55 wide column only one
        // or two pixels from its left edge.
        const int left = 40 + mux::slotColumnLeft(slot);
        QVERIFY2(box->x() > left && box->geometry().right() < left + 55,
                 qPrintable(QString::number(box->x())));
    }

    void freshPanelShowsEmptySlots_data()
    {
        QTest::addColumn<Station>("station");
        for (Station s : lesson::kStations)
            QTest::newRow(qPrintable(lesson::stationLetter(s))) << s;
    }

    void freshPanelShowsEmptySlots()
    {
        QFETCH(Station, station);
        MuxBench bench;
        bench.showStation(station);
        const QImage panel = bench.panel(station)->grab().toImage();
        // Also makes sure that one image pixel is one panel pixel; on a scaled grab the
        // coordinates below would hit other places.
        QCOMPARE(panel.size(), mux::kPanelSize);
        // The CPU column is the contrast to the slots: it is drawn as fitted from the start, with
        // a lit lamp and a dark handle, while each slot shows silver at the same two points.
        QCOMPARE(panel.pixelColor(ledCentre(mux::kCpuColumnLeft)), ui::colour::Lime);
        QCOMPARE(panel.pixelColor(handleCentre(mux::kCpuColumnLeft)), ui::colour::DkShadow3D);
        QCOMPARE(panel.pixelColor(947, 94), ui::colour::DkShadow3D);  // upper screw head
        QCOMPARE(panel.pixelColor(947, 212), ui::colour::DkShadow3D); // lower screw head
        QCOMPARE(panel.pixelColor(1004, 72), ui::colour::DkShadow3D); // alarm, unlit
        // The offset of 6 moves from the upper edge of a lamp into its lit area.
        for (int top : {97, 128, 159, 224})
            QCOMPARE(panel.pixelColor(1004, top + 6), ui::colour::Lime);
        QCOMPARE(panel.pixelColor(12, 65), ui::colour::GradientInactiveCaption);
        QCOMPARE(panel.pixelColor(20, 65), ui::colour::Black);
        QCOMPARE(panel.pixelColor(1110, 215), ui::colour::DkShadow3D); // power switch
        for (int slot = 0; slot < lesson::kSlotCount; ++slot) {
            const int left = mux::slotColumnLeft(slot);
            QCOMPARE(panel.pixelColor(ledCentre(left)), ui::colour::Silver);
            QCOMPARE(panel.pixelColor(handleCentre(left)), ui::colour::Silver);
            QCOMPARE(panel.pixelColor(left, 120), ui::colour::Black); // column's left line
        }
        QCOMPARE(panel.pixelColor(600, 245), ui::colour::Black);
        QCOMPARE(panel.pixelColor(1140, 120), ui::colour::Black);
    }

    void panelsDifferOnlyWhereTheCpuHandleMeetsItsScrews()
    {
        MuxBench bench;
        QImage images[5];
        for (Station s : lesson::kStations) {
            bench.showStation(s);
            images[lesson::stationIndex(s)] = bench.panel(s)->grab().toImage();
        }
        // Indices 1 to 3 must match А to the last pixel; Д is left out of this loop and compared
        // separately below.
        for (int i = 1; i < 4; ++i)
            QCOMPARE(images[i], images[0]);
        const QImage& a = images[0];
        const QImage& d = images[lesson::stationIndex(Station::D)];
        // The two areas around the screw heads at (947, 94) and (947, 212), the only places where
        // Д may look different.
        const QRect upper = mux::box(938, 87, 958, 103);
        const QRect lower = mux::box(938, 204, 958, 220);
        bool differs = false;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) == d.pixel(x, y))
                    continue;
                differs = true;
                QVERIFY2(upper.contains(x, y) || lower.contains(x, y),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
        // Without this the loop would also pass for identical images, and the difference itself
        // would go unchecked.
        QVERIFY(differs);
    }

    void rightCardDrawsItsFaceAtOnce_data()
    {
        QTest::addColumn<Station>("station");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("entry");
        // The enum is passed as an int, which needs no metatype declaration, and is cast back in
        // the test.
        QTest::addColumn<int>("pick");
        QTest::newRow("А_slot_0") << Station::A << 1 << 0 << "4ToP" << int(Pick::Mouse);
        QTest::newRow("А_slot_14") << Station::A << 15 << 14 << "4МБ" << int(Pick::Mouse);
        QTest::newRow("Д_lan_by_keyboard") << Station::D << 73 << 7 << "LAN" << int(Pick::Keyboard);
        QTest::newRow("Г_lan") << Station::G << 59 << 5 << "LAN" << int(Pick::Mouse);
    }

    void rightCardDrawsItsFaceAtOnce()
    {
        QFETCH(Station, station);
        QFETCH(int, number);
        QFETCH(int, slot);
        QFETCH(QString, entry);
        QFETCH(int, pick);
        MuxBench bench;
        fixture::MessageCapture messages;
        bench.showStation(station);
        const int left = mux::slotColumnLeft(slot);
        // The second round takes the same entry again, when the box already shows it. The result
        // has to be the same: no message and the face still there.
        for (int round = 0; round < 2; ++round) {
            choose(bench.box(number), entry, Pick(pick));
            QCOMPARE(messages.texts, QStringList());
            QCOMPARE(bench.box(number)->currentText(), entry);
            const QImage panel = bench.panel(station)->grab().toImage();
            QCOMPARE(panel.pixelColor(ledCentre(left)), ui::colour::Lime);
            QCOMPARE(panel.pixelColor(handleCentre(left)), ui::colour::DkShadow3D);
            QCOMPARE(panel.pixelColor(left + 27, 94), ui::colour::DkShadow3D);
            QCOMPARE(panel.pixelColor(left + 27, 212), ui::colour::DkShadow3D);
            // The neighbouring columns stay empty.
            QCOMPARE(panel.pixelColor(ledCentre(left - 55)), ui::colour::Silver);
        }
    }

    // Pins the lamps to fixed coordinates, independent of cardLedBox(), which the other tests use
    // to find them. Slot 0 and slot 14 are 14 × 55 = 770 pixels apart, as 889 and 119 show.
    void slotLedsAtTheirBoxes()
    {
        MuxBench bench;
        choose(bench.box(1), QStringLiteral("4ToP"));
        choose(bench.box(15), QStringLiteral("4МБ"));
        const QImage panel = bench.panel(Station::A)->grab().toImage();
        // Lit inside the outline of (883, 40)–(895, 52) and (113, 40)–(125, 52).
        for (QPoint p :
             {QPoint(889, 46), QPoint(886, 46), QPoint(892, 46), QPoint(119, 43), QPoint(119, 49)})
            QCOMPARE(panel.pixelColor(p), ui::colour::Lime);
        // Three pixels outside the outline on each side, so a lamp drawn too large is caught as
        // well.
        for (QPoint p : {QPoint(889, 37), QPoint(889, 55), QPoint(110, 46), QPoint(128, 46)})
            QCOMPARE(panel.pixelColor(p), ui::colour::Silver);
    }

    void wrongChoiceIsRefusedAndErasesNothing()
    {
        MuxBench bench;
        fixture::MessageCapture messages;
        QComboBox* box = bench.box(1);
        choose(box, QStringLiteral("4ToP"));
        // A wrong card after a right one: the box keeps the wrong text, yet the face of the first
        // card stays painted. Text and face may therefore differ after a refusal.
        choose(box, QStringLiteral("8АК"));
        QCOMPARE(messages.texts, QStringList{kRefusal});
        QCOMPARE(box->currentText(), QStringLiteral("8АК"));
        QCOMPARE(bench.pixel(Station::A, ledCentre(mux::slotColumnLeft(0))), ui::colour::Lime);
    }

    // Covers both answers to "пусто" and a card put where none is planned. In none of these cases
    // is a face drawn, even when the choice is right.
    void emptySlotChoices_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<Station>("station");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty_where_empty") << 16 << Station::A << 15 << "пусто" << kRight;
        QTest::newRow("empty_where_card") << 2 << Station::A << 1 << "пусто" << kRefusal;
        QTest::newRow("card_where_empty") << 23 << Station::B << 10 << "4МБ" << kRefusal;
    }

    void emptySlotChoices()
    {
        QFETCH(int, number);
        QFETCH(Station, station);
        QFETCH(int, slot);
        QFETCH(QString, entry);
        QFETCH(QString, message);
        MuxBench bench;
        fixture::MessageCapture messages;
        bench.showStation(station);
        choose(bench.box(number), entry);
        QCOMPARE(messages.texts, QStringList{message});
        QCOMPARE(bench.box(number)->currentText(), entry);
        // The mark count catches anything drawn on the panel, the pixel check just the slot's own
        // lamp.
        QCOMPARE(bench.panel(station)->markCount(), 0);
        QCOMPARE(bench.pixel(station, ledCentre(mux::slotColumnLeft(slot))), ui::colour::Silver);
    }

    void leavingTheTabDropsFacesAndKeepsTexts_data()
    {
        QTest::addColumn<bool>("leaveThePage");
        QTest::newRow("another_station") << false;
        QTest::newRow("another_page") << true;
    }

    void leavingTheTabDropsFacesAndKeepsTexts()
    {
        QFETCH(bool, leaveThePage);
        MuxBench bench;
        choose(bench.box(1), QStringLiteral("4ToP"));
        choose(bench.box(15), QStringLiteral("4МБ"));
        // Leaving by another station's tab or by another page of the main window must have the
        // same effect, so only the tab widget differs.
        QTabWidget* away = leaveThePage ? bench.form1().pageControl() : bench.stationTabs();
        const int back = away->currentIndex();
        // Picks a tab that is surely not the current one: 1 when standing on 0, else 0.
        fixture::clickTab(away, back == 0 ? 1 : 0);
        QVERIFY(!bench.panel(Station::A)->isVisible());
        fixture::clickTab(away, back);
        QVERIFY(bench.panel(Station::A)->isVisible());
        const QImage panel = bench.panel(Station::A)->grab().toImage();
        // Faces are not rebuilt from the texts on return: the slots look empty while their boxes
        // still name the cards. The CPU column belongs to the panel itself and stays lit.
        QCOMPARE(panel.pixelColor(ledCentre(mux::slotColumnLeft(0))), ui::colour::Silver);
        QCOMPARE(panel.pixelColor(ledCentre(mux::slotColumnLeft(14))), ui::colour::Silver);
        QCOMPARE(panel.pixelColor(ledCentre(mux::kCpuColumnLeft)), ui::colour::Lime);
        QCOMPARE(bench.box(1)->currentText(), QStringLiteral("4ToP"));
        QCOMPARE(bench.box(15)->currentText(), QStringLiteral("4МБ"));
    }

    // Box 9 is slot 8 of А, the LAN slot, and box 16 is its empty slot 15, so even correct text
    // must bring neither face nor praise when it is typed.
    void typedTextIsNotJudged_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("pressReturn");
        QTest::newRow("right_card_return") << 9 << "LAN"
                                           << "LAN" << true;
        QTest::newRow("right_card_focus_leaves") << 9 << "LAN"
                                                 << "LAN" << false;
        QTest::newRow("other_case_return") << 9 << "lan"
                                           << "LAN" << true;
        QTest::newRow("right_empty_return") << 16 << "пусто"
                                            << "пусто" << true;
        QTest::newRow("right_empty_focus_leaves") << 16 << "пусто"
                                                  << "пусто" << false;
        QTest::newRow("wrong_card_return") << 1 << "8АК"
                                           << "4ToP" << true;
    }

    void typedTextIsNotJudged()
    {
        QFETCH(int, number);
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        QFETCH(bool, pressReturn);
        MuxBench bench;
        fixture::MessageCapture messages;
        QComboBox* box = bench.box(number);
        // The click gives the line edit the focus, without which the later loss of focus would not
        // happen.
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        type(box, typed);
        if (pressReturn)
            QTest::keyClick(box, Qt::Key_Return);
        // Takes the focus away in every row, after Return too. Box 2 serves when box 1 is under
        // test, so the click always goes to a different box.
        QTest::mouseClick(bench.box(number == 1 ? 2 : 1)->lineEdit(), Qt::LeftButton);
        // Lets handlers that were queued run first; otherwise a late message could slip past the
        // checks below.
        QCoreApplication::processEvents();
        QCOMPARE(messages.texts, QStringList());
        QCOMPARE(bench.panel(Station::A)->markCount(), 0);

        // The next choice from the list is judged.
        choose(box, entry);
        QCOMPARE(box->currentText(), entry);
        const bool empty = entry == QStringLiteral("пусто");
        QCOMPARE(messages.texts, empty ? QStringList{kRight} : QStringList());
        // A right card leaves one mark and no message, a right "пусто" one message and no mark.
        // Most rows choose the very text typed before, so the choice must count even if the text
        // does not change.
        QCOMPARE(bench.panel(Station::A)->markCount(), empty ? 0 : 1);
    }

    // Opening the list and closing it with Escape must not leave anything behind that would judge
    // the next typed text. "LAN" is the right card for box 9, so a judgement would show as a mark.
    void listClosedWithoutChoiceJudgesNothing()
    {
        MuxBench bench;
        fixture::MessageCapture messages;
        QComboBox* box = bench.box(9);
        box->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(box->view()->window()));
        QTest::keyClick(box->view(), Qt::Key_Escape);
        // The list has to be gone before the click, or the click would go to the popup instead of
        // the line edit.
        QTRY_VERIFY(!box->view()->window()->isVisible());
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        type(box, QStringLiteral("LAN"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(messages.texts, QStringList());
        QCOMPARE(bench.panel(Station::A)->markCount(), 0);
    }
};

WORKBENCH_TEST_MAIN(MuxPageTest)

#include "test_mux_page.moc"
