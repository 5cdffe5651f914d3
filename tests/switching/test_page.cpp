/*
 * Drives the cells of the switching page with mouse and keys and checks their captions, layout,
 * focus and accessible texts. Mouse tests hand lists of gestures to Bench, which brings the cell's
 * station tab to the front and sends the event to the real button; showsOnly then compares the
 * cells of all five fields with a short list of exceptions. Keyboard tests first wait for an
 * active window, enter a field, walk to a cell and only then press a key. Each test run builds its
 * own page or workbench, so no connection carries over from one table row to the next.
 */
#include "app/tform3.h"
#include "app/workbench.h"
#include "indication/board_checks.h"
#include "indication/indication_page.h"
#include "keyboard_support.h"
#include "lesson/field_cells.h"
#include "switching/cell_walk.h"
#include "switching/switching_page.h"
#include "ui/colours.h"
#include "workbench_fixture.h"
#include "workbench_test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <map>
#include <optional>

using lesson::Cell;
using lesson::Station;

// Needed before Cell can be a column type of a test table. The macro specialises a Qt template, so
// it must stand outside any namespace, as must those for the tables' other types below.
Q_DECLARE_METATYPE(Cell)

namespace {

enum class Act { Click, Move };

// Names a cell and not a button, so the test tables can be filled before any page exists.
struct Gesture {
    Act act;
    Cell cell;
};

using Gestures = std::vector<Gesture>;
using Captions = std::vector<std::pair<Cell, QString>>;

// Only makes the record; the mouse event is sent when Bench::act gets it.
Gesture click(const Cell& c)
{
    return {Act::Click, c};
}
Gesture move(const Cell& c)
{
    return {Act::Move, c};
}

// The port comes first, then the timeslot: agg(Station::A, 0, 1) is the cell with the address
// 00-1.
Cell agg(Station s, int port, int timeslot)
{
    return Cell::aggregate(s, port, timeslot);
}
// The slot comes first, then the port: card(Station::A, 1, 0) is the cell with the address 1-0.
Cell card(Station s, int slot, int port)
{
    return Cell::port(s, slot, port);
}

// Every cell of the page's five fields shows "xxx" except those listed.
bool showsOnly(const switching::SwitchingPage* page, const Captions& expected)
{
    // A mismatch does not end the search, so one failing run lists all the wrong cells with what
    // they show and what was wanted.
    bool ok = true;
    for (Station s : lesson::kStations)
        for (const Cell& c : lesson::fieldCells(s)) {
            // If a cell is listed twice the later entry wins. An entry whose cell is in none of
            // the fields is never compared, so a wrong address in the expected list would pass
            // unnoticed.
            QString want = lesson::kFreeCaption;
            for (const auto& [cell, caption] : expected)
                if (cell == c)
                    want = caption;
            const QString text = page->cellButton(c)->text();
            if (text != want) {
                qWarning() << lesson::stationLetter(s) << lesson::cellAddress(c) << "shows" << text
                           << "instead of" << want;
                ok = false;
            }
        }
    return ok;
}

// The whole workbench at a size that shows every field in full, on the switching page.
struct Bench {
    app::Workbench workbench;
    switching::SwitchingPage* page = nullptr;

    // Leaves the page ready for gestures, with all five fields built. A failed QVERIFY would only
    // return from the constructor and let the test go on with a half-made bench, so qFatal ends
    // the whole run instead.
    Bench()
    {
        workbench.form1.resize(1300, 800);
        workbench.form1.show();
        if (!QTest::qWaitForWindowExposed(&workbench.form1))
            qFatal("main window not exposed");
        workbench.form1.selectPage(TForm1::SwitchingPage);
        // The tests read every station's field, not only the one on screen.
        workbench.form1.finishBuilding();
        // Looked up only after the pages are built. The pointer belongs to the workbench and is
        // valid as long as the bench.
        page = workbench.form1.pageControl()
                   ->widget(TForm1::SwitchingPage)
                   ->findChild<switching::SwitchingPage*>();
    }

    // Selects the station's tab before handing out the button, so that the mouse events go to a
    // widget on screen. Tests that only read a caption use text(), which leaves the tab as it is.
    QPushButton* shown(const Cell& c)
    {
        page->pageControl()->setCurrentIndex(lesson::stationIndex(c.station));
        return page->cellButton(c);
    }

    void act(const Gesture& g)
    {
        QPushButton* b = shown(g.cell);
        if (g.act == Act::Click) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
        // The pointer has to go somewhere new for a movement to happen.
        const QPoint corner(5, 5);
        // The two points lie five pixels in from opposite corners of a 32 by 27 cell: (5, 5) and,
        // from 31 - 5 and 26 - 5, (26, 21). If the pointer is already at the first, the second is
        // used, so two moves in a row over one cell are both real movements.
        QTest::mouseMove(b, b->mapToGlobal(corner) == QCursor::pos() ? QPoint(26, 21) : corner);
    }

    // Plays the gestures in order on the same bench, so each meets the state left by those before
    // it.
    void act(const Gestures& gestures)
    {
        for (const Gesture& g : gestures)
            act(g);
    }

    QString text(const Cell& c) const { return page->cellButton(c)->text(); }

    // Every cell of the five fields shows "xxx" except those listed.
    bool showsOnly(const Captions& expected) const { return ::showsOnly(page, expected); }
};

using keys::Keyboard;
using keys::kWalkKeys;
using keys::NoMouse;
using keys::press;
using keys::pressEveryCheck;
using keys::pressUntil;

// The keys of the protocol table. The focus walks to the pair's source or target with the
// arrows; then a key is pressed there, or the focus leaves and comes back without a key.
enum class Key {
    Space,
    Enter,
    HeldEnter,         // a repeat of Enter, as a key held down since elsewhere gives
    TabAwayAndBack,    // Tab out of the field, Shift+Tab back
    StationsRound,     // Ctrl+Tab round all five stations
    PageAwayAndBack,   // another page of the main window and back
    WindowAwayAndBack, // another window active, then the main window again
};

// The cell to walk to before the key acts: the pair's target if onTarget is set, otherwise its
// source.
struct KeyStep {
    Key key;
    bool onTarget;
};
using KeySteps = std::vector<KeyStep>;

// What the pair's two cells show, by the states of the protocol.
enum class PairState { Free, Selected, Attached, Connected };

} // namespace

Q_DECLARE_METATYPE(Gestures)
Q_DECLARE_METATYPE(Captions)
Q_DECLARE_METATYPE(KeySteps)
Q_DECLARE_METATYPE(PairState)

class PageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The cells show their field model's captions, whoever changes them, and pass the gestures on.
    void cellsShowTheirModelAndFeedIt()
    {
        // Declared before the page, so it is destroyed after it and outlives the widgets that show
        // its captions.
        lesson::CrossConnectFields fields;
        switching::SwitchingPage page(fields);
        page.resize(1300, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        lesson::CrossConnectField& field = fields.field(Station::A);
        const Cell port = card(Station::A, 1, 0);
        const Cell timeslot = agg(Station::A, 0, 1);

        // This click goes to the model with no widget involved, and the button must follow. The
        // next one goes to the button, and the model must follow.
        field.click(port);
        QCOMPARE(page.cellButton(port)->text(), QStringLiteral("->"));
        QTest::mouseClick(page.cellButton(timeslot), Qt::LeftButton);
        QCOMPARE(field.caption(timeslot), QStringLiteral("1-0"));
        QPushButton* target = page.cellButton(timeslot);
        const QPoint corner(5, 5);
        QTest::mouseMove(target,
                         target->mapToGlobal(corner) == QCursor::pos() ? QPoint(26, 21) : corner);
        QCOMPARE(field.caption(port), QStringLiteral("00-1"));
        // The movement over the attached target gave the source its partner's address, which makes
        // exactly one complete pair.
        QCOMPARE(field.completePairCount(), 1);

        // The two sides are compared cell by cell over all stations, so a caption put on the wrong
        // button would show as well.
        for (Station s : lesson::kStations)
            for (const Cell& c : lesson::fieldCells(s))
                QCOMPARE(page.cellButton(c)->text(), fields.caption(c));
    }

    void stationTabsInOrderFirstShown()
    {
        Bench bench;
        QTabWidget* tabs = bench.page->pageControl();
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->objectName(), QStringLiteral("PageControl3"));
        const QStringList captions{
            QStringLiteral("Сетевой узел А"), QStringLiteral("Сетевая станция Б"),
            QStringLiteral("Сетевая станция В"), QStringLiteral("Сетевая станция Г"),
            QStringLiteral("Сетевая станция Д")};
        QCOMPARE(tabs->count(), captions.size());
        for (int i = 0; i < tabs->count(); ++i) {
            // The sheets are numbered from 11 in station order: index 0 is TabSheet11 and index 4
            // is TabSheet15.
            QCOMPARE(tabs->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(11 + i));
            QCOMPARE(tabs->tabText(i), captions[i]);
        }
    }

    void everyCellStartsFree()
    {
        Bench bench;
        QVERIFY(bench.showsOnly({}));
        // Counts the push buttons anywhere on the page, so a cell too many fails as surely as a
        // missing one.
        QCOMPARE(bench.page->findChildren<QPushButton*>().size(), 940);
    }

    // Place on the station page, font, object name and accessible name of sample cells.
    void cellLayout_data()
    {
        // The places follow a grid. A timeslot cell stands at x = 94 + 35 × timeslot and y = 60 +
        // 33 × port, so timeslot 16 of stream 0,2 is at 94 + 560 = 654 and 60 + 66 = 126. The LAN
        // row continues it at y = 192. Card ports go down in steps of 32 from 356, so port 7 is at
        // 580.
        QTest::addColumn<Cell>("cell");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<bool>("struckOut");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("А 0,0 timeslot 1")
            << agg(Station::A, 0, 1) << QPoint(129, 60) << 9 << false << "Button2"
            << "Сетевой узел А, поток 0,0, канальный интервал 1";
        // Timeslots 0 and 16 are the struck-out ones among the samples.
        QTest::newRow("А 0,0 timeslot 0")
            << agg(Station::A, 0, 0) << QPoint(94, 60) << 9 << true << "CellA_00-0"
            << "Сетевой узел А, поток 0,0, канальный интервал 0";
        QTest::newRow("А 0,2 timeslot 16")
            << agg(Station::A, 2, 16) << QPoint(654, 126) << 11 << true << "CellA_02-16"
            << "Сетевой узел А, поток 0,2, канальный интервал 16";
        QTest::newRow("А 0,2 timeslot 31")
            << agg(Station::A, 2, 31) << QPoint(1179, 126) << 9 << false << "CellA_02-31"
            << "Сетевой узел А, поток 0,2, канальный интервал 31";
        QTest::newRow("А 0,3 timeslot 5")
            << agg(Station::A, 3, 5) << QPoint(269, 159) << 11 << false << "CellA_03-5"
            << "Сетевой узел А, поток 0,3, канальный интервал 5";
        QTest::newRow("А LAN port 15")
            << card(Station::A, 8, 15) << QPoint(619, 192) << 11 << false << "CellA_8-15"
            << "Сетевой узел А, слот 8, LAN, порт 15";
        // Some cells have a numbered button name, as here and in the first row; the other samples
        // are named after their station and address.
        QTest::newRow("А slot 1 port 0")
            << card(Station::A, 1, 0) << QPoint(536, 356) << 11 << false << "Button197"
            << "Сетевой узел А, слот 1, 8АК, порт 0";
        QTest::newRow("А slot 14 port 3")
            << card(Station::A, 14, 3) << QPoint(56, 452) << 11 << false << "CellA_14-3"
            << "Сетевой узел А, слот 14, 4МБ, порт 3";
        QTest::newRow("Б 0,1 timeslot 16")
            << agg(Station::B, 1, 16) << QPoint(654, 93) << 11 << true << "CellB_01-16"
            << "Сетевая станция Б, поток 0,1, канальный интервал 16";
        QTest::newRow("В slot 3 port 0")
            << card(Station::V, 3, 0) << QPoint(296, 356) << 11 << false << "CellV_3-0"
            << "Сетевая станция В, слот 3, 4АЛ, порт 0";
        QTest::newRow("Д slot 1 port 7")
            << card(Station::D, 1, 7) << QPoint(416, 580) << 11 << false << "CellD_1-7"
            << "Сетевая станция Д, слот 1, 8АК, порт 7";
    }
    void cellLayout()
    {
        QFETCH(Cell, cell);
        QFETCH(QPoint, pos);
        QFETCH(int, fontPixels);
        QFETCH(bool, struckOut);
        QFETCH(QString, objectName);
        QFETCH(QString, accessibleName);
        Bench bench;
        // shown() selects the station's tab first. The place is then measured from that tab's
        // sheet, so the tab bar and the frame round the sheets do not enter into it.
        QPushButton* b = bench.shown(cell);
        QWidget* sheet = bench.page->pageControl()->widget(lesson::stationIndex(cell.station));
        QCOMPARE(b->mapTo(sheet, QPoint(0, 0)), pos);
        QCOMPARE(b->size(), QSize(32, 27));
        QCOMPARE(b->font().pixelSize(), fontPixels);
        QCOMPARE(b->font().strikeOut(), struckOut);
        QCOMPARE(b->objectName(), objectName);
        QCOMPARE(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name), accessibleName);
        QCOMPARE(b->text(), QStringLiteral("xxx"));
    }

    // Each number of the timeslot header stands over its timeslot's cell.
    void timeslotNumbersStandOverTheirCells()
    {
        // The header is a single label in which runs of spaces do the placing, so both the spacing
        // and the font decide where a number falls.
        const QString numbers = QStringLiteral(
            "0     1     2     3     4     5     6     7     8     9    10   11   12   13   14   "
            "15   16   17   18   19   20   21   22   23   24   25   26   27   28   29   30   31");
        Bench bench;
        QWidget* sheet = bench.page->pageControl()->widget(0);
        QLabel* header = nullptr;
        for (QLabel* l : sheet->findChildren<QLabel*>())
            if (l->text() == numbers)
                header = l;
        // The label is found by its exact text, so any change to the header, even of one space,
        // fails here before anything is measured.
        QVERIFY(header);
        const QFontMetricsF metrics(header->font());
        const double left =
            header->mapTo(sheet, QPoint(0, 0)).x() + header->contentsMargins().left();
        for (int t = 0; t < lesson::kTimeslots; ++t) {
            const QString number = QString::number(t);
            // The number must have a space or an end of the text on both sides, or 1 would also be
            // found in 10. The match begins at the space before the number, so one is added: for 1
            // the match starts at 5 and the digit is at 6. The 0 matches at the very start and
            // needs no shift.
            const qsizetype at =
                numbers.indexOf(QRegularExpression(QStringLiteral("(^| )%1( |$)").arg(t))) +
                (t == 0 ? 0 : 1);
            // The centre is the label's text edge, plus the width of all the text before the
            // number, plus half the number's own width.
            const double centre = left + metrics.horizontalAdvance(numbers.left(at)) +
                                  metrics.horizontalAdvance(number) / 2;
            QPushButton* cell = bench.page->cellButton(agg(Station::A, 0, t));
            const double cellCentre = cell->mapTo(sheet, QPoint(0, 0)).x() + cell->width() / 2.0;
            // Three pixels of difference are allowed, because spaces cannot place a number
            // exactly.
            QVERIFY2(
                qAbs(centre - cellCentre) <= 3,
                qPrintable(
                    QStringLiteral("%1 at %2, its cell at %3").arg(t).arg(centre).arg(cellCentre)));
        }
    }

    // The transitions of one pair, gesture by gesture on the real buttons.
    void pairWalksThroughItsStates_data()
    {
        // Column a is the source's address, which the target comes to show; column b is the
        // target's, which the source comes to show.
        QTest::addColumn<Cell>("source");
        QTest::addColumn<Cell>("target");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("А tributary") << card(Station::A, 1, 0) << agg(Station::A, 0, 1) << "1-0"
                                     << "00-1";
        QTest::newRow("Б transit") << agg(Station::B, 0, 1) << agg(Station::B, 2, 17) << "00-1"
                                   << "02-17";
        QTest::newRow("В transit") << agg(Station::V, 3, 15) << agg(Station::V, 1, 15) << "03-15"
                                   << "01-15";
        QTest::newRow("Д end") << agg(Station::D, 2, 31) << card(Station::D, 7, 3) << "02-31"
                               << "7-3";
    }
    void pairWalksThroughItsStates()
    {
        QFETCH(Cell, source);
        QFETCH(Cell, target);
        QFETCH(QString, a);
        QFETCH(QString, b);
        const QString free = QStringLiteral("xxx");
        const QString selected = QStringLiteral("->");
        struct Step {
            Gesture gesture;
            QString source, target;
        };
        // The first two steps show that a target does nothing before its source is selected.
        // Clicking the source gives the arrow, clicking the target attaches it, and only a
        // movement over it gives the source its address. A click on a connected source brings the
        // arrow back while the target keeps its caption, and one more movement connects the pair
        // again.
        const std::vector<Step> walk{
            {click(target), free, free},
            {move(target), free, free},
            {click(source), selected, free},
            {click(source), selected, free},
            {move(target), selected, free},
            {click(target), selected, a},
            {click(source), selected, a},
            {click(target), selected, a},
            {move(target), b, a},
            {click(target), b, a},
            {move(target), b, a},
            {click(source), selected, a},
            {move(target), b, a},
        };
        // One bench serves the whole walk, since each step starts from the state the last one
        // left.
        Bench bench;
        int n = 0;
        for (const Step& step : walk) {
            bench.act(step.gesture);
            ++n;
            QVERIFY2(bench.text(source) == step.source && bench.text(target) == step.target,
                     qPrintable(QStringLiteral("step %1: %2 / %3")
                                    .arg(n)
                                    .arg(bench.text(source), bench.text(target))));
        }
        // Besides the pair itself, no cell of any station may have changed on the way.
        QVERIFY(bench.showsOnly({{source, b}, {target, a}}));
    }

    // The pointer moving over an attached target completes the pair whatever buttons are
    // held, the press of a further click on it included.
    void movementWithAButtonHeldCompletes()
    {
        Bench bench;
        const Cell s = card(Station::A, 8, 6), t = agg(Station::A, 1, 13);
        // The pair is connected and its source clicked again. It is then attached but not
        // complete, with the pointer away from the target.
        bench.act({click(s), click(t), move(t), click(s)});
        QCOMPARE(bench.text(s), QStringLiteral("->"));
        QPushButton* target = bench.shown(t);
        QTest::mousePress(target, Qt::LeftButton, {}, QPoint(10, 10));
        // The press was at (10, 10), so this is a true movement of two pixels with the button
        // still down.
        QTest::mouseMove(target, QPoint(12, 12));
        // Checked before the release, so the completion can only come from the movement and not
        // from the finished click.
        QCOMPARE(bench.text(s), QStringLiteral("01-13"));
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(12, 12));
        QVERIFY(bench.showsOnly({{s, QStringLiteral("01-13")}, {t, QStringLiteral("8-6")}}));
    }

    // Gestures that do not fit the plan change nothing.
    void gesturesOutsideThePlanAreIgnored_data()
    {
        QTest::addColumn<Gestures>("gestures");
        QTest::addColumn<Captions>("captions");
        const Cell aS = card(Station::A, 1, 0), aT = agg(Station::A, 0, 1);
        const Cell otherT = agg(Station::A, 0, 2); // the target of А slot 1 port 1
        QTest::newRow("target clicked before its source")
            << Gestures{click(aT), move(aT)} << Captions{};
        // The early click on the target leaves no trace: the pair still needs its source, then its
        // target, then a movement.
        QTest::newRow("then the source, then the target")
            << Gestures{click(aT), click(aS), click(aT), move(aT)}
            << Captions{{aS, QStringLiteral("00-1")}, {aT, QStringLiteral("1-0")}};
        // A wrong target neither takes the address nor clears the selection, so the source goes on
        // waiting for its own.
        QTest::newRow("another source's target") << Gestures{click(aS), click(otherT), move(otherT)}
                                                 << Captions{{aS, QStringLiteral("->")}};
        QTest::newRow("the target of a source selected at another station")
            << Gestures{click(card(Station::B, 1, 0)), click(aT), move(aT)}
            << Captions{{card(Station::B, 1, 0), QStringLiteral("->")}};
        // Two sources can be selected at once. The target belongs to 1-1 and completes only that
        // one, while 1-0 keeps its arrow.
        QTest::newRow("two sources, each completes on its own")
            << Gestures{click(aS), click(card(Station::A, 1, 1)), click(otherT), move(otherT)}
            << Captions{{aS, QStringLiteral("->")},
                        {card(Station::A, 1, 1), QStringLiteral("00-2")},
                        {otherT, QStringLiteral("1-1")}};
        // Cells outside the plan, taken from all five stations. Each is clicked and then moved
        // over twice, and the second move goes to another point of the cell.
        Gestures inert;
        for (const Cell& c :
             {agg(Station::A, 0, 0), agg(Station::A, 2, 16), agg(Station::A, 3, 5),
              agg(Station::B, 0, 16), agg(Station::B, 0, 17), agg(Station::B, 1, 31),
              agg(Station::V, 2, 0), agg(Station::V, 0, 20), card(Station::V, 3, 0),
              card(Station::V, 3, 3), card(Station::V, 6, 0), card(Station::G, 2, 1),
              agg(Station::G, 2, 5), agg(Station::D, 0, 1), agg(Station::D, 1, 15),
              agg(Station::D, 3, 9), card(Station::D, 4, 0), card(Station::D, 6, 3)}) {
            inert.push_back(click(c));
            inert.push_back(move(c));
            inert.push_back(move(c));
        }
        QTest::newRow("inert cells") << inert << Captions{};
    }
    void gesturesOutsideThePlanAreIgnored()
    {
        QFETCH(Gestures, gestures);
        QFETCH(Captions, captions);
        Bench bench;
        bench.act(gestures);
        QVERIFY(bench.showsOnly(captions));
    }

    // The whole plan through the widgets: every paired cell ends showing its partner, all
    // others stay free, and nothing is lost by leaving the page and coming back.
    void completingThePlanConnectsEveryPair()
    {
        Bench bench;
        Captions expected;
        for (const lesson::Pair& p : lesson::crossConnectPlan()) {
            // The order matters: the target accepts its click only after the source is selected,
            // and the movement completes only an attached target.
            bench.act({click(p.source), click(p.target), move(p.target)});
            expected.push_back({p.source, lesson::cellAddress(p.target)});
            expected.push_back({p.target, lesson::cellAddress(p.source)});
        }
        QVERIFY(bench.showsOnly(expected));

        QTabWidget* mainTabs = bench.workbench.form1.pageControl();
        // Leaves by a click on the real tab, as a trainee would, so that whatever the window does
        // on a page change has happened before the second comparison.
        fixture::clickTab(mainTabs, TForm1::IndicationPage);
        fixture::clickTab(mainTabs, TForm1::SwitchingPage);
        // The station tab is changed too, to the third, and the captions of all fields are then
        // read again.
        bench.page->pageControl()->setCurrentIndex(2);
        QVERIFY(bench.showsOnly(expected));
    }

    // The protocol by keys: Space is a click, Enter completes an attached target and is a
    // click elsewhere, and focus that comes back without a key completes nothing.
    void keysMoveThePairBetweenStates_data()
    {
        QTest::addColumn<Cell>("source");
        QTest::addColumn<Cell>("target");
        QTest::addColumn<KeySteps>("steps");
        QTest::addColumn<PairState>("state");
        using S = PairState;
        const KeyStep spaceS{Key::Space, false}, spaceT{Key::Space, true};
        const KeyStep enterS{Key::Enter, false}, enterT{Key::Enter, true};
        const KeySteps connect{spaceS, spaceT, enterT};
        // Takes the steps by value and returns the longer copy, so connect can serve several rows
        // without growing from one to the next.
        const auto then = [](KeySteps steps, std::initializer_list<KeyStep> more) {
            steps.insert(steps.end(), more);
            return steps;
        };
        const auto attachedThen = [&](Key key) { return then({spaceS, spaceT}, {{key, true}}); };
        struct Row {
            const char* name;
            KeySteps steps;
            PairState state;
        };
        // Enter has two meanings on a target. In "enter S, enter T" the target is not yet
        // attached, so Enter acts as a click and attaches it; a further Enter completes the pair.
        // Space is a click in each state, so repeating it leaves the pair attached.
        const std::vector<Row> rows{
            {"space S", {spaceS}, S::Selected},
            {"space T before S", {spaceT}, S::Free},
            {"enter T before S", {enterT}, S::Free},
            {"enter T before S, then space S", {enterT, spaceS}, S::Selected},
            {"space S, space T: Space never completes", {spaceS, spaceT}, S::Attached},
            {"space S, space T, space T", {spaceS, spaceT, spaceT}, S::Attached},
            {"space S, space T, enter T", connect, S::Connected},
            {"enter S, enter T: a click on a target not yet attached",
             {enterS, enterT},
             S::Attached},
            {"enter S, enter T, enter T", {enterS, enterT, enterT}, S::Connected},
            {"enter S twice", {enterS, enterS}, S::Selected},
            {"connected, space S", then(connect, {spaceS}), S::Attached},
            {"connected, enter S", then(connect, {enterS}), S::Attached},
            {"connected, space S, enter T", then(connect, {spaceS, enterT}), S::Connected},
            {"connected, enter T, space T", then(connect, {enterT, spaceT}), S::Connected},
            {"attached, a held Enter arrives", attachedThen(Key::HeldEnter), S::Attached},
            {"attached, Tab away and back", attachedThen(Key::TabAwayAndBack), S::Attached},
            {"attached, round the stations", attachedThen(Key::StationsRound), S::Attached},
            {"attached, another page and back", attachedThen(Key::PageAwayAndBack), S::Attached},
            {"attached, another window and back", attachedThen(Key::WindowAwayAndBack),
             S::Attached},
            {"attached, round the stations, then enter T",
             then(attachedThen(Key::StationsRound), {enterT}), S::Connected},
        };
        const std::array<std::tuple<const char*, Cell, Cell>, 3> pairs{{
            {"А tributary", card(Station::A, 1, 0), agg(Station::A, 0, 1)},
            {"Б transit", agg(Station::B, 0, 1), agg(Station::B, 2, 17)},
            {"Д end", agg(Station::D, 2, 31), card(Station::D, 7, 3)},
        }};
        // Each row runs on each of the three pairs, giving 20 × 3 = 60 runs. The pair's name goes
        // into the row's name, since the steps alone would not tell them apart.
        for (const auto& [pairName, source, target] : pairs)
            for (const Row& row : rows)
                QTest::addRow("%s: %s", pairName, row.name)
                    << source << target << row.steps << row.state;
    }
    void keysMoveThePairBetweenStates()
    {
        QFETCH(Cell, source);
        QFETCH(Cell, target);
        QFETCH(KeySteps, steps);
        QFETCH(PairState, state);
        Bench bench;
        TForm1& form1 = bench.workbench.form1;
        // No widget has the keyboard focus in an inactive window, so the walk must not begin
        // before the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&form1));
        Keyboard keys{bench.page};
        keys.enterField(source.station);
        for (const KeyStep& step : steps) {
            const Cell& cell = step.onTarget ? target : source;
            // Walking is part of each step, also when the cell already has the focus. The arrows
            // it uses must leave the captions alone, or the final comparison would fail.
            QVERIFY(keys.walkTo(cell));
            switch (step.key) {
            case Key::Space: press(Qt::Key_Space); break;
            case Key::Enter: press(Qt::Key_Return); break;
            case Key::HeldEnter:
                // Built by hand because the last argument marks the events as automatic repeats,
                // which an ordinary simulated key press is not. They go straight to the focused
                // cell, which must not take them for an Enter of its own.
                for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    QKeyEvent repeat(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                                     true);
                    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
                }
                break;
            case Key::TabAwayAndBack:
                press(Qt::Key_Tab);
                // Makes sure that the focus really left the field; otherwise the way back would
                // prove nothing.
                QVERIFY(!keys.focusedCell());
                press(Qt::Key_Backtab, Qt::ShiftModifier);
                break;
            case Key::StationsRound:
                // As many steps as there are stations bring the tabs round to the one they started
                // from.
                for (std::size_t i = 0; i < lesson::kStations.size(); ++i)
                    press(Qt::Key_Tab, Qt::ControlModifier);
                break;
            case Key::PageAwayAndBack:
                fixture::clickTab(form1.pageControl(), TForm1::IndicationPage);
                QVERIFY(!keys.focusedCell());
                fixture::clickTab(form1.pageControl(), TForm1::SwitchingPage);
                break;
            case Key::WindowAwayAndBack:
                bench.workbench.form3.show();
                // Waits for each change of active window, since activation arrives through the
                // event loop and not at once.
                QVERIFY(QTest::qWaitForWindowActive(&bench.workbench.form3));
                form1.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&form1));
                break;
            }
            // The focus is back where it was, and only a key of its own acts there.
            QCOMPARE(keys.focusedCell(), std::optional<Cell>(cell));
        }
        const QString a = lesson::cellAddress(source), b = lesson::cellAddress(target);
        const QString selected = QStringLiteral("->");
        // A target shows its source's address from the attached state on; the source shows the
        // arrow until the pair is connected.
        const std::map<PairState, Captions> shown{
            {PairState::Free, {}},
            {PairState::Selected, {{source, selected}}},
            {PairState::Attached, {{source, selected}, {target, a}}},
            {PairState::Connected, {{source, b}, {target, a}}},
        };
        QVERIFY(bench.showsOnly(shown.at(state)));
    }

    // A field is one stop of the Tab order: Tab leaves it, Shift+Tab comes back to the cell
    // that had the focus last; each station's field keeps its own.
    void eachFieldIsOneTabStop()
    {
        Bench bench;
        QVERIFY(QTest::qWaitForWindowActive(&bench.workbench.form1));
        Keyboard keys{bench.page};
        QTabBar* stations = bench.page->pageControl()->tabBar();
        keys.enterField(Station::B);
        // A field entered for the first time puts the focus on its first cell, timeslot 0 of
        // stream 0,0.
        QCOMPARE(keys.focusedCell(), std::optional<Cell>(agg(Station::B, 0, 0)));
        QVERIFY(keys.walkTo(card(Station::B, 4, 2)));
        press(Qt::Key_Tab);
        QVERIFY(!keys.focusedCell());
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(keys.focusedCell(), std::optional<Cell>(card(Station::B, 4, 2)));
        // A second Shift+Tab from the remembered cell goes past the whole field to the station
        // tabs. If the cells were separate stops, it would land on a neighbour.
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), stations);

        press(Qt::Key_Right);
        QCOMPARE(bench.page->pageControl()->currentIndex(), lesson::stationIndex(Station::V));
        press(Qt::Key_Tab);
        // This station has not been entered yet, so the focus starts at its first cell and not at
        // the place remembered for the other one.
        QCOMPARE(keys.focusedCell(), std::optional<Cell>(agg(Station::V, 0, 0)));
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        press(Qt::Key_Left);
        press(Qt::Key_Tab);
        // Back at the first station, its remembered cell is still in force although another field
        // had the focus in between.
        QCOMPARE(keys.focusedCell(), std::optional<Cell>(card(Station::B, 4, 2)));
    }

    void walkKeyOnTheField_data()
    {
        QTest::addColumn<Cell>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<Cell>("to");
        const Station A = Station::A;
        QTest::newRow("А right along row 0,0")
            << agg(A, 0, 5) << int(Qt::Key_Right) << agg(A, 0, 6);
        QTest::newRow("А left from timeslot 0 stays")
            << agg(A, 0, 0) << int(Qt::Key_Left) << agg(A, 0, 0);
        QTest::newRow("А up from row 0,0 stays") << agg(A, 0, 7) << int(Qt::Key_Up) << agg(A, 0, 7);
        QTest::newRow("А down to row 0,1") << agg(A, 0, 7) << int(Qt::Key_Down) << agg(A, 1, 7);
        QTest::newRow("А down from row 0,3 to the LAN row")
            << agg(A, 3, 15) << int(Qt::Key_Down) << card(A, 8, 15);
        // The LAN row ends at port 15, so there is nothing straight below timeslot 16 and the
        // focus stays.
        QTest::newRow("А down from row 0,3 beyond the LAN row stays")
            << agg(A, 3, 16) << int(Qt::Key_Down) << agg(A, 3, 16);
        QTest::newRow("А up from the LAN row") << card(A, 8, 3) << int(Qt::Key_Up) << agg(A, 3, 3);
        QTest::newRow("А down from the LAN row to the card below")
            << card(A, 8, 0) << int(Qt::Key_Down) << card(A, 13, 0);
        QTest::newRow("А up from a card to the LAN row")
            << card(A, 13, 0) << int(Qt::Key_Up) << card(A, 8, 0);
        // This card stands at x = 56 and its cells are 32 wide, so they end at 88. The LAN row
        // begins at 94, which leaves no overlap to walk up through.
        QTest::newRow("А up from the leftmost card: nothing straight above")
            << card(A, 14, 0) << int(Qt::Key_Up) << card(A, 14, 0);
        QTest::newRow("А right across the cards")
            << card(A, 2, 1) << int(Qt::Key_Right) << card(A, 1, 1);
        QTest::newRow("А right from the last card stays")
            << card(A, 1, 6) << int(Qt::Key_Right) << card(A, 1, 6);
        QTest::newRow("А down the 8АК") << card(A, 1, 6) << int(Qt::Key_Down) << card(A, 1, 7);
        QTest::newRow("А down from a 4АЛ's last port stays")
            << card(A, 2, 3) << int(Qt::Key_Down) << card(A, 2, 3);
        // The card of slot 14 stands farthest left and that of slot 1 farthest right, so Home
        // leads from the low slot number to the high one.
        QTest::newRow("А home in a card row")
            << card(A, 1, 2) << int(Qt::Key_Home) << card(A, 14, 2);
        QTest::newRow("А end in a card row") << card(A, 14, 2) << int(Qt::Key_End) << card(A, 1, 2);
        // No other card reaches down to port 5, so the row consists of this cell alone and Home
        // has nowhere to go.
        QTest::newRow("А home on a port only the 8АК has")
            << card(A, 1, 5) << int(Qt::Key_Home) << card(A, 1, 5);
        QTest::newRow("Б home in row 0,2")
            << agg(Station::B, 2, 20) << int(Qt::Key_Home) << agg(Station::B, 2, 0);
        QTest::newRow("В end in the LAN row")
            << card(Station::V, 6, 3) << int(Qt::Key_End) << card(Station::V, 6, 15);
        QTest::newRow("Д end in row 0,3")
            << agg(Station::D, 3, 3) << int(Qt::Key_End) << agg(Station::D, 3, 31);
        QTest::newRow("Д down from LAN port 15: no card below")
            << card(Station::D, 7, 15) << int(Qt::Key_Down) << card(Station::D, 7, 15);
    }
    void walkKeyOnTheField()
    {
        QFETCH(Cell, from);
        QFETCH(int, key);
        QFETCH(Cell, to);
        Bench bench;
        QVERIFY(QTest::qWaitForWindowActive(&bench.workbench.form1));
        Keyboard keys{bench.page};
        keys.enterField(from.station);
        QVERIFY(keys.walkTo(from));
        // The column holds the key as an int, which is turned back into the enum here.
        press(Qt::Key(key));
        QCOMPARE(keys.focusedCell(), std::optional<Cell>(to));
        // Walking must leave all captions free: the keys that move the focus are not gestures of
        // the exercise.
        QVERIFY(bench.showsOnly({}));
    }

    // From every cell each walking key lands on a cell of the same field, and the keys
    // together reach every cell of every field from its first.
    void walkingKeysReachEveryCellOfEveryField()
    {
        Bench bench;
        QVERIFY(QTest::qWaitForWindowActive(&bench.workbench.form1));
        Keyboard keys{bench.page};
        for (Station s : lesson::kStations) {
            keys.enterField(s);
            const std::vector<Cell> cells = lesson::fieldCells(s);
            // A breadth-first search over the indices of the station's cells. It starts from index
            // 0 and follows the walking keys as its edges.
            QSet<int> reached{0};
            std::deque<int> queue{0};
            while (!queue.empty()) {
                const int at = queue.front();
                queue.pop_front();
                for (Qt::Key key : kWalkKeys) {
                    // The focus is set directly, so each key is tried from exactly this cell,
                    // wherever the previous key had moved it. The field was entered above, so its
                    // tab is the one on screen.
                    bench.page->cellButton(cells[at])->setFocus(Qt::TabFocusReason);
                    press(key);
                    const std::optional<Cell> to = keys.focusedCell();
                    QVERIFY(to && to->station == s);
                    const int i = int(std::find(cells.begin(), cells.end(), *to) - cells.begin());
                    // A cell joins the queue only when first reached, so the search ends even
                    // though the keys lead back and forth.
                    if (!reached.contains(i)) {
                        reached.insert(i);
                        queue.push_back(i);
                    }
                }
            }
            // The set holds no duplicates, so equal sizes mean that no cell is out of reach of the
            // keys.
            QCOMPARE(reached.size(), qsizetype(cells.size()));
        }
        QVERIFY(bench.showsOnly({}));
    }

    // The cell's accessible description reads its caption as the keys change it.
    void descriptionFollowsTheKeys()
    {
        Bench bench;
        QVERIFY(QTest::qWaitForWindowActive(&bench.workbench.form1));
        Keyboard keys{bench.page};
        const Cell source = card(Station::A, 1, 0), target = agg(Station::A, 0, 1);
        // Asks the accessible interface anew at each call, so the text is the one a screen reader
        // would get at that moment.
        const auto description = [&bench](const Cell& c) {
            return QAccessible::queryAccessibleInterface(bench.page->cellButton(c))
                ->text(QAccessible::Description);
        };
        keys.enterField(Station::A);
        QVERIFY(keys.walkTo(source));
        press(Qt::Key_Space);
        QCOMPARE(description(source), QStringLiteral("->"));
        QVERIFY(keys.walkTo(target));
        press(Qt::Key_Space);
        QCOMPARE(description(target), QStringLiteral("1-0"));
        press(Qt::Key_Return);
        // Enter was pressed on the target, yet the source's description must change, as it is the
        // source's caption that completing the pair alters.
        QCOMPARE(description(source), QStringLiteral("00-1"));
    }

    // A cell reached by key wears a frame; clicked, or once the focus has left, it looks as
    // it always has.
    void cellReachedByKeyShowsItsFocus()
    {
        Bench bench;
        QVERIFY(QTest::qWaitForWindowActive(&bench.workbench.form1));
        Keyboard keys{bench.page};
        const Cell cell = agg(Station::A, 1, 1);
        QPushButton* button = bench.page->cellButton(cell);
        // Taken before any key is pressed, as the look to which the cell must return.
        const QImage before = button->grab().toImage();
        const QColor frame = button->palette().color(QPalette::Highlight);
        // The middle of each side, one pixel in from the edge of the 32 by 27 cell: left, top,
        // right and bottom.
        const std::array<QPoint, 4> edges{QPoint(1, 13), QPoint(16, 1), QPoint(30, 13),
                                          QPoint(16, 25)};

        keys.enterField(Station::A);
        QVERIFY(keys.walkTo(cell));
        const QImage framed = button->grab().toImage();
        for (QPoint p : edges)
            QCOMPARE(framed.pixelColor(p), frame);

        press(Qt::Key_Right);
        // The whole picture is compared, so no remnant of the frame may stay once the focus has
        // moved on.
        QCOMPARE(button->grab().toImage(), before);

        QTest::mouseClick(button, Qt::LeftButton);
        // The click does give the cell the focus, so the missing frame depends on how the focus
        // came and not on its absence.
        QVERIFY(button->hasFocus());
        const QImage clicked = button->grab().toImage();
        for (QPoint p : edges)
            QVERIFY(clicked.pixelColor(p) != frame);
    }

    // The whole exercise and its checks without a mouse: the trainee tabs to the page set,
    // picks the switching page with the arrows, makes all 234 connections with the keys on
    // the cells, then presses every check of the indication page with Space.
    void everyConnectionAndCheckWithTheKeyboardAlone()
    {
        app::Workbench workbench;
        TForm1& form1 = workbench.form1;
        form1.resize(1300, 800);
        QVERIFY(workbench_test::showWithAllPages(form1));
        QVERIFY(QTest::qWaitForWindowActive(&form1));
        // Put in place before the first key; what it has noted is examined at the very end.
        NoMouse noMouse;
        QTabBar* pages = form1.pageControl()->tabBar();
        const auto onPages = [pages](QWidget* w) { return w == pages; };
        // Makes a condition that looks at the current page and ignores the focused widget. The
        // page number is captured by value, because the condition is used after this call has
        // returned.
        const auto showing = [&form1](int page) {
            return [&form1, page](QWidget*) { return form1.pageControl()->currentIndex() == page; };
        };
        // With no widget focused, the first Tab has to go to the window itself.
        if (QApplication::focusWidget() == nullptr)
            QTest::keyClick(&form1, Qt::Key_Tab);
        QVERIFY(pressUntil(Qt::Key_Tab, onPages));
        QVERIFY(pressUntil(Qt::Key_Right, showing(TForm1::SwitchingPage), TForm1::PageCount));

        auto* page = form1.pageControl()
                         ->widget(TForm1::SwitchingPage)
                         ->findChild<switching::SwitchingPage*>();
        Keyboard keys{page};
        // Tab is pressed until some cell has the focus, so the test does not depend on how many
        // stops lie before the field.
        QVERIFY(
            pressUntil(Qt::Key_Tab, [&keys](QWidget*) { return keys.focusedCell().has_value(); }));
        keys.connectWholePlan();
        // A failed check inside a helper returns only from the helper, so the test has to stop
        // itself before comparing a half-made plan.
        if (QTest::currentTestFailed())
            return;
        Captions expected;
        for (const lesson::Pair& p : lesson::crossConnectPlan()) {
            expected.push_back({p.source, lesson::cellAddress(p.target)});
            expected.push_back({p.target, lesson::cellAddress(p.source)});
        }
        // Calls the free function, as this test has no Bench and reaches the page entirely by
        // keys.
        QVERIFY(showsOnly(page, expected));

        // Tabbing on from the last cell leads round to the page tabs again, so the way to the next
        // page needs no mouse either.
        QVERIFY(pressUntil(Qt::Key_Tab, onPages));
        QVERIFY(pressUntil(Qt::Key_Right, showing(TForm1::IndicationPage), TForm1::PageCount));
        pressEveryCheck();
        if (QTest::currentTestFailed())
            return;
        // The page is grabbed once, after all checks have been pressed, so an indicator that a
        // later check put out would be noticed too.
        const QImage board = form1.findChild<indication::IndicationPage*>()->grab().toImage();
        // Each check's indicator is judged by the colour at the centre of its box, which must be
        // lime for a right connection plan.
        for (const indication::BoardCheck& c : indication::boardChecks())
            QCOMPARE(board.pixelColor(indication::indicatorBox(c.place).center()),
                     ui::colour::Lime);
        // Any mouse event noted on the way fails the test and is named in the message.
        QVERIFY2(noMouse.seen.isEmpty(), qPrintable(noMouse.seen.join(QStringLiteral(", "))));
    }
};

WORKBENCH_TEST_MAIN(PageTest)

#include "test_page.moc"
