#include "app/workbench.h"
#include "lesson/field_cells.h"
#include "switching/switching_page.h"
#include "workbench_fixture.h"
#include "workbench_test_main.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using lesson::Cell;
using lesson::Station;

Q_DECLARE_METATYPE(Cell)

namespace {

enum class Act { Click, Move };

struct Gesture {
    Act act;
    Cell cell;
};

using Gestures = std::vector<Gesture>;
using Captions = std::vector<std::pair<Cell, QString>>;

Gesture click(const Cell& c)
{
    return {Act::Click, c};
}
Gesture move(const Cell& c)
{
    return {Act::Move, c};
}

Cell agg(Station s, int port, int timeslot)
{
    return Cell::aggregate(s, port, timeslot);
}
Cell card(Station s, int slot, int port)
{
    return Cell::port(s, slot, port);
}

// The whole workbench at a size that shows every field in full, on the switching page.
struct Bench {
    app::Workbench workbench;
    switching::SwitchingPage* page = nullptr;

    Bench()
    {
        workbench.form1.resize(1300, 800);
        workbench.form1.show();
        if (!QTest::qWaitForWindowExposed(&workbench.form1))
            qFatal("main window not exposed");
        workbench.form1.selectPage(TForm1::SwitchingPage);
        page = workbench.form1.pageControl()
                   ->widget(TForm1::SwitchingPage)
                   ->findChild<switching::SwitchingPage*>();
    }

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
        QTest::mouseMove(b, b->mapToGlobal(corner) == QCursor::pos() ? QPoint(26, 21) : corner);
    }

    void act(const Gestures& gestures)
    {
        for (const Gesture& g : gestures)
            act(g);
    }

    QString text(const Cell& c) const { return page->cellButton(c)->text(); }

    // Every cell of the five fields shows "xxx" except those listed.
    bool showsOnly(const Captions& expected) const
    {
        bool ok = true;
        for (Station s : lesson::kStations)
            for (const Cell& c : lesson::fieldCells(s)) {
                QString want = lesson::kFreeCaption;
                for (const auto& [cell, caption] : expected)
                    if (cell == c)
                        want = caption;
                if (text(c) != want) {
                    qWarning() << lesson::stationLetter(s) << lesson::cellAddress(c) << "shows"
                               << text(c) << "instead of" << want;
                    ok = false;
                }
            }
        return ok;
    }
};

} // namespace

Q_DECLARE_METATYPE(Gestures)
Q_DECLARE_METATYPE(Captions)

class PageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The cells show their field model's captions, whoever changes them, and pass the gestures on.
    void cellsShowTheirModelAndFeedIt()
    {
        lesson::CrossConnectFields fields;
        switching::SwitchingPage page(fields);
        page.resize(1300, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        lesson::CrossConnectField& field = fields.field(Station::A);
        const Cell port = card(Station::A, 1, 0);
        const Cell timeslot = agg(Station::A, 0, 1);

        field.click(port);
        QCOMPARE(page.cellButton(port)->text(), QStringLiteral("->"));
        QTest::mouseClick(page.cellButton(timeslot), Qt::LeftButton);
        QCOMPARE(field.caption(timeslot), QStringLiteral("1-0"));
        QPushButton* target = page.cellButton(timeslot);
        const QPoint corner(5, 5);
        QTest::mouseMove(target,
                         target->mapToGlobal(corner) == QCursor::pos() ? QPoint(26, 21) : corner);
        QCOMPARE(field.caption(port), QStringLiteral("00-1"));
        QCOMPARE(field.completePairCount(), 1);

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
            QCOMPARE(tabs->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(11 + i));
            QCOMPARE(tabs->tabText(i), captions[i]);
        }
    }

    void everyCellStartsFree()
    {
        Bench bench;
        QVERIFY(bench.showsOnly({}));
        QCOMPARE(bench.page->findChildren<QPushButton*>().size(), 940);
    }

    // Place on the station page, font, object name and accessible name of sample cells.
    void cellLayout_data()
    {
        QTest::addColumn<Cell>("cell");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<bool>("struckOut");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("А 0,0 timeslot 1")
            << agg(Station::A, 0, 1) << QPoint(129, 60) << 9 << false << "Button2"
            << "Сетевой узел А, поток 0,0, канальный интервал 1";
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
        QPushButton* b = bench.shown(cell);
        QWidget* sheet = bench.page->pageControl()->widget(lesson::stationIndex(cell.station));
        QCOMPARE(b->mapTo(sheet, QPoint(0, 0)), pos);
        QCOMPARE(b->size(), QSize(32, 27));
        QCOMPARE(b->font().pixelSize(), fontPixels);
        QCOMPARE(b->font().strikeOut(), struckOut);
        QCOMPARE(b->objectName(), objectName);
        QCOMPARE(b->accessibleName(), accessibleName);
        QCOMPARE(b->text(), QStringLiteral("xxx"));
    }

    // Each number of the timeslot header stands over its timeslot's cell.
    void timeslotNumbersStandOverTheirCells()
    {
        const QString numbers = QStringLiteral(
            "0     1     2     3     4     5     6     7     8     9    10   11   12   13   14   "
            "15   16   17   18   19   20   21   22   23   24   25   26   27   28   29   30   31");
        Bench bench;
        QWidget* sheet = bench.page->pageControl()->widget(0);
        QLabel* header = nullptr;
        for (QLabel* l : sheet->findChildren<QLabel*>())
            if (l->text() == numbers)
                header = l;
        QVERIFY(header);
        const QFontMetricsF metrics(header->font());
        const double left =
            header->mapTo(sheet, QPoint(0, 0)).x() + header->contentsMargins().left();
        for (int t : {0, 1, 9, 10, 16, 31}) {
            const QString number = QString::number(t);
            const qsizetype at =
                numbers.indexOf(QRegularExpression(QStringLiteral("(^| )%1( |$)").arg(t))) +
                (t == 0 ? 0 : 1);
            const double centre = left + metrics.horizontalAdvance(numbers.left(at)) +
                                  metrics.horizontalAdvance(number) / 2;
            QPushButton* cell = bench.page->cellButton(agg(Station::A, 0, t));
            const double cellCentre = cell->mapTo(sheet, QPoint(0, 0)).x() + cell->width() / 2.0;
            QVERIFY2(
                qAbs(centre - cellCentre) <= 3,
                qPrintable(
                    QStringLiteral("%1 at %2, its cell at %3").arg(t).arg(centre).arg(cellCentre)));
        }
    }

    // The transitions of one pair, gesture by gesture on the real buttons.
    void pairWalksThroughItsStates_data()
    {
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
        QVERIFY(bench.showsOnly({{source, b}, {target, a}}));
    }

    // The pointer moving over an attached target completes the pair whatever buttons are
    // held, the press of a further click on it included.
    void movementWithAButtonHeldCompletes()
    {
        Bench bench;
        const Cell s = card(Station::A, 8, 6), t = agg(Station::A, 1, 13);
        bench.act({click(s), click(t), move(t), click(s)});
        QCOMPARE(bench.text(s), QStringLiteral("->"));
        QPushButton* target = bench.shown(t);
        QTest::mousePress(target, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(target, QPoint(12, 12));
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
        QTest::newRow("then the source, then the target")
            << Gestures{click(aT), click(aS), click(aT), move(aT)}
            << Captions{{aS, QStringLiteral("00-1")}, {aT, QStringLiteral("1-0")}};
        QTest::newRow("another source's target") << Gestures{click(aS), click(otherT), move(otherT)}
                                                 << Captions{{aS, QStringLiteral("->")}};
        QTest::newRow("the target of a source selected at another station")
            << Gestures{click(card(Station::B, 1, 0)), click(aT), move(aT)}
            << Captions{{card(Station::B, 1, 0), QStringLiteral("->")}};
        QTest::newRow("two sources, each completes on its own")
            << Gestures{click(aS), click(card(Station::A, 1, 1)), click(otherT), move(otherT)}
            << Captions{{aS, QStringLiteral("->")},
                        {card(Station::A, 1, 1), QStringLiteral("00-2")},
                        {otherT, QStringLiteral("1-1")}};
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
            bench.act({click(p.source), click(p.target), move(p.target)});
            expected.push_back({p.source, lesson::cellAddress(p.target)});
            expected.push_back({p.target, lesson::cellAddress(p.source)});
        }
        QVERIFY(bench.showsOnly(expected));

        QTabWidget* mainTabs = bench.workbench.form1.pageControl();
        fixture::clickTab(mainTabs, TForm1::IndicationPage);
        fixture::clickTab(mainTabs, TForm1::SwitchingPage);
        bench.page->pageControl()->setCurrentIndex(2);
        QVERIFY(bench.showsOnly(expected));
    }
};

WORKBENCH_TEST_MAIN(PageTest)

#include "test_page.moc"
