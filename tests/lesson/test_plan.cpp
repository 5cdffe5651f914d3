/*
 * Compares the lesson's derived cross-connect plan, channel list and card fields with tables
 * written out by hand. For each station the table lines are expanded into source and target pairs,
 * checked against their own captions, and then compared with the plan's pairs for that station
 * after both have been sorted. Further tests look at the plan as a whole, count channels by kind
 * and direction, and check the card panels. The hand-written numbers support one another, so a
 * change to the plan usually has to be followed through several of these tables.
 */
#include "lesson/channel_plan.h"
#include "lesson/field_cells.h"
#include "test_main.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <set>

using lesson::Cell;
using lesson::Pair;
using lesson::Station;

// QTest::addColumn and QFETCH store these types by meta-type. The declarations must be at global
// scope and come before the first use as a column.
Q_DECLARE_METATYPE(Cell)
Q_DECLARE_METATYPE(Station)
Q_DECLARE_METATYPE(lesson::ConnectionKind)

namespace {

// One column of a line of the per-station pair tables: aggregate timeslots or card ports.
struct Cells {
    // Decides how the two numbers below are read, and therefore which address format the cell
    // gets.
    Cell::Kind kind;
    // The aggregate row for timeslots, or the card's slot number for ports.
    int row;
    // Timeslot or port numbers in connection order. Position matters, because the k-th source is
    // joined to the k-th target.
    std::vector<int> indices;
};

// Both ends are included: row(0, 1, 5) yields timeslots 1, 2, 3, 4 and 5. Equal ends give a single
// cell, and a last below first gives none.
Cells row(int port, int first, int last)
{
    Cells c{Cell::Kind::Aggregate, port, {}};
    for (int t = first; t <= last; ++t)
        c.indices.push_back(t);
    return c;
}
// For runs with a gap, such as 14, 15, 17, 18, which a first and last timeslot cannot express. The
// order of the list is kept.
Cells row(int port, std::initializer_list<int> timeslots)
{
    return {Cell::Kind::Aggregate, port, timeslots};
}
// Borrows the range filling of row and then changes the kind, so slot(3, 1, 3) means ports 1 to 3
// of the card in slot 3.
Cells slot(int slot, int first, int last)
{
    Cells c = row(slot, first, last);
    c.kind = Cell::Kind::Port;
    return c;
}

// A line of a station's table: sources, targets, and the first and last captions written
// into the targets and into the sources.
struct Line {
    // Both sides must hold the same number of cells; the table test checks this before it pairs
    // them.
    Cells sources, targets;
    // Captions cross over: a target cell shows the address of its source. For slot(1, 0, 4) joined
    // to row(0, 1, 5), the targets receive 1-0 to 1-4.
    const char* firstIntoTarget;
    const char* lastIntoTarget;
    // The opposite direction, so these two are target addresses; in the same example the sources
    // receive 00-1 to 00-5.
    const char* firstIntoSource;
    const char* lastIntoSource;
};

// clang-format off
const std::map<Station, std::vector<Line>> kStationTables{
    {Station::A, {
        {slot(1, 0, 4),   row(0, 1, 5),            "1-0",   "1-4",   "00-1",  "00-5"},
        {slot(2, 0, 3),   row(0, 6, 9),            "2-0",   "2-3",   "00-6",  "00-9"},
        {slot(3, 0, 0),   row(0, 10, 10),          "3-0",   "3-0",   "00-10", "00-10"},
        {slot(5, 0, 3),   row(0, 11, 14),          "5-0",   "5-3",   "00-11", "00-14"},
        {slot(6, 0, 0),   row(0, 15, 15),          "6-0",   "6-0",   "00-15", "00-15"},
        {slot(9, 0, 3),   row(1, 1, 4),            "9-0",   "9-3",   "01-1",  "01-4"},
        {slot(10, 0, 1),  row(1, 5, 6),            "10-0",  "10-1",  "01-5",  "01-6"},
        {slot(12, 0, 3),  row(1, 7, 10),           "12-0",  "12-3",  "01-7",  "01-10"},
        {slot(13, 0, 1),  row(1, 11, 12),          "13-0",  "13-1",  "01-11", "01-12"},
        {slot(8, 6, 6),   row(1, 13, 13),          "8-6",   "8-6",   "01-13", "01-13"},
        {slot(1, 5, 7),   row(2, 1, 3),            "1-5",   "1-7",   "02-1",  "02-3"},
        {slot(3, 1, 3),   row(2, 4, 6),            "3-1",   "3-3",   "02-4",  "02-6"},
        {slot(4, 0, 3),   row(2, 7, 10),           "4-0",   "4-3",   "02-7",  "02-10"},
        {slot(6, 1, 3),   row(2, 11, 13),          "6-1",   "6-3",   "02-11", "02-13"},
        {slot(7, 0, 3),   row(2, {14, 15, 17, 18}), "7-0",  "7-3",   "02-14", "02-18"},
        {slot(10, 2, 3),  row(2, 19, 20),          "10-2",  "10-3",  "02-19", "02-20"},
        {slot(11, 0, 3),  row(2, 21, 24),          "11-0",  "11-3",  "02-21", "02-24"},
        {slot(13, 2, 3),  row(2, 25, 26),          "13-2",  "13-3",  "02-25", "02-26"},
        {slot(14, 0, 3),  row(2, 27, 30),          "14-0",  "14-3",  "02-27", "02-30"},
        {slot(8, 1, 1),   row(2, 31, 31),          "8-1",   "8-1",   "02-31", "02-31"},
    }},
    {Station::B, {
        {slot(1, 0, 5),   row(2, 1, 6),            "1-0",   "1-5",   "02-1",  "02-6"},
        {slot(2, 0, 1),   row(2, 7, 8),            "2-0",   "2-1",   "02-7",  "02-8"},
        {slot(3, 0, 3),   row(2, 9, 12),           "3-0",   "3-3",   "02-9",  "02-12"},
        {slot(4, 0, 2),   row(2, 13, 15),          "4-0",   "4-2",   "02-13", "02-15"},
        {slot(6, 0, 3),   row(3, 1, 4),            "6-0",   "6-3",   "03-1",  "03-4"},
        {slot(7, 0, 3),   row(3, 5, 8),            "7-0",   "7-3",   "03-5",  "03-8"},
        {slot(8, 0, 3),   row(3, 9, 12),           "8-0",   "8-3",   "03-9",  "03-12"},
        {slot(9, 0, 1),   row(3, 13, 14),          "9-0",   "9-1",   "03-13", "03-14"},
        {slot(5, 3, 3),   row(3, 15, 15),          "5-3",   "5-3",   "03-15", "03-15"},
        {row(0, 1, 15),   row(2, 17, 31),          "00-1",  "00-15", "02-17", "02-31"},
        {row(1, 1, 13),   row(3, 17, 29),          "01-1",  "01-13", "03-17", "03-29"},
    }},
    {Station::V, {
        {row(2, 1, 15),   row(0, 1, 15),           "02-1",  "02-15", "00-1",  "00-15"},
        {row(3, 1, 15),   row(1, 1, 15),           "03-1",  "03-15", "01-1",  "01-15"},
        {row(2, 17, 24),  slot(1, 0, 7),           "02-17", "02-24", "1-0",   "1-7"},
        {row(2, 25, 26),  slot(2, 0, 1),           "02-25", "02-26", "2-0",   "2-1"},
        {row(2, 27, 30),  slot(4, 0, 3),           "02-27", "02-30", "4-0",   "4-3"},
        {row(2, 31, 31),  slot(5, 0, 0),           "02-31", "02-31", "5-0",   "5-0"},
        {row(3, 17, 20),  slot(7, 0, 3),           "03-17", "03-20", "7-0",   "7-3"},
        {row(3, 21, 22),  slot(8, 0, 1),           "03-21", "03-22", "8-0",   "8-1"},
        {row(3, 23, 26),  slot(9, 0, 3),           "03-23", "03-26", "9-0",   "9-3"},
        {row(3, 27, 28),  slot(10, 0, 1),          "03-27", "03-28", "10-0",  "10-1"},
        {row(3, 29, 29),  slot(6, 1, 1),           "03-29", "03-29", "6-1",   "6-1"},
    }},
    {Station::G, {
        {row(0, 1, 8),    slot(1, 0, 7),           "00-1",  "00-8",  "1-0",   "1-7"},
        {row(0, 9, 12),   slot(3, 0, 3),           "00-9",  "00-12", "3-0",   "3-3"},
        {row(0, 13, 15),  slot(4, 0, 2),           "00-13", "00-15", "4-0",   "4-2"},
        {row(1, 1, 4),    slot(6, 0, 3),           "01-1",  "01-4",  "6-0",   "6-3"},
        {row(1, 5, 8),    slot(7, 0, 3),           "01-5",  "01-8",  "7-0",   "7-3"},
        {row(1, 9, 12),   slot(8, 0, 3),           "01-9",  "01-12", "8-0",   "8-3"},
        {row(1, 13, 14),  slot(9, 0, 1),           "01-13", "01-14", "9-0",   "9-1"},
        {row(1, 15, 15),  slot(5, 1, 1),           "01-15", "01-15", "5-1",   "5-1"},
    }},
    {Station::D, {
        {row(2, 1, 8),    slot(1, 0, 7),           "02-1",  "02-8",  "1-0",   "1-7"},
        {row(2, 9, 10),   slot(2, 0, 1),           "02-9",  "02-10", "2-0",   "2-1"},
        {row(2, 11, 14),  slot(5, 0, 3),           "02-11", "02-14", "5-0",   "5-3"},
        {row(2, {15, 17, 18}), slot(6, 0, 2),      "02-15", "02-18", "6-0",   "6-2"},
        {row(2, 19, 22),  slot(8, 0, 3),           "02-19", "02-22", "8-0",   "8-3"},
        {row(2, 23, 24),  slot(9, 0, 1),           "02-23", "02-24", "9-0",   "9-1"},
        {row(2, 25, 28),  slot(10, 0, 3),          "02-25", "02-28", "10-0",  "10-3"},
        {row(2, 29, 30),  slot(11, 0, 1),          "02-29", "02-30", "11-0",  "11-1"},
        {row(2, 31, 31),  slot(7, 3, 3),           "02-31", "02-31", "7-3",   "7-3"},
    }},
};
// clang-format on

Cell cellOf(Station s, const Cells& cells, std::size_t k)
{
    // The index is not checked here, so k must be below the number of indices.
    return {s, cells.kind, cells.row, cells.indices[k]};
}

// Selects by the source's station only and keeps the plan's order. That the target lies in the
// same station is verified by planKeepsItsCellsApart.
std::vector<Pair> pairsOf(Station s)
{
    std::vector<Pair> pairs;
    for (const Pair& p : lesson::crossConnectPlan())
        if (p.source.station == s)
            pairs.push_back(p);
    return pairs;
}

using lesson::cellAddress;

bool isAggregate(const Cell& c)
{
    return c.kind == Cell::Kind::Aggregate;
}

} // namespace

// Each _data slot feeds the slot of the same name without the suffix, once per row. A failed
// QCOMPARE or QVERIFY leaves the running function at once, so later checks may depend on earlier
// ones.
class PlanTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cellAddressFollowsTheRule_data()
    {
        QTest::addColumn<Cell>("cell");
        QTest::addColumn<QString>("address");
        // Aggregate addresses put a 0 before the row number, while card addresses start with the
        // bare slot number. Row 1 timeslot 5 thus gives 01-5 and slot 1 port 5 gives 1-5, which
        // keeps the two kinds distinct. The station does not appear in the address.
        QTest::newRow("row 0,0 timeslot 1") << Cell::aggregate(Station::A, 0, 1) << "00-1";
        QTest::newRow("row 0,2 timeslot 17") << Cell::aggregate(Station::B, 2, 17) << "02-17";
        QTest::newRow("row 0,3 timeslot 29") << Cell::aggregate(Station::V, 3, 29) << "03-29";
        QTest::newRow("slot 1 port 0") << Cell::port(Station::A, 1, 0) << "1-0";
        QTest::newRow("slot 14 port 3") << Cell::port(Station::A, 14, 3) << "14-3";
        QTest::newRow("LAN slot 8 port 6") << Cell::port(Station::A, 8, 6) << "8-6";
    }
    void cellAddressFollowsTheRule()
    {
        QFETCH(Cell, cell);
        QFETCH(QString, address);
        QCOMPARE(lesson::cellAddress(cell), address);
    }

    // Each station's derived pairs are exactly the lines of its table, the k-th source
    // with the k-th target, and write the table's captions both ways. This holds the two
    // runs that step over timeslot 16 (А slot 7, Д slot 6) in their order too.
    void stationPairsMatchTheTables_data()
    {
        QTest::addColumn<Station>("station");
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("transit");
        // The pair counts are the cells summed over the station's table lines, and transit counts
        // the pairs with a timeslot on both sides. For Б the two transit lines hold 15 and 13
        // cells, which makes 28 of its 58 pairs.
        QTest::newRow("А") << Station::A << 58 << 0;
        QTest::newRow("Б") << Station::B << 58 << 28;
        QTest::newRow("В") << Station::V << 58 << 30;
        QTest::newRow("Г") << Station::G << 30 << 0;
        QTest::newRow("Д") << Station::D << 30 << 0;
    }
    void stationPairsMatchTheTables()
    {
        QFETCH(Station, station);
        QFETCH(int, pairs);
        QFETCH(int, transit);

        // Expanded from the hand-written table alone, so that an error in the plan cannot leak
        // into the expectation.
        std::vector<Pair> expected;
        for (const Line& line : kStationTables.at(station)) {
            // Has to come before the pairing loop, which indexes both sides with one k.
            QCOMPARE(line.sources.indices.size(), line.targets.indices.size());
            const std::size_t n = line.sources.indices.size();
            for (std::size_t k = 0; k < n; ++k)
                expected.push_back(
                    {cellOf(station, line.sources, k), cellOf(station, line.targets, k)});
            // Steps back over the n pairs just added. After А's second line there are 9 pairs and
            // n is 4, so this is index 5, the pair whose source is 2-0. A line without cells would
            // make the index run past the end.
            const Pair& first = expected[expected.size() - n];
            QCOMPARE(cellAddress(first.source), QString::fromUtf8(line.firstIntoTarget));
            QCOMPARE(cellAddress(expected.back().source), QString::fromUtf8(line.lastIntoTarget));
            QCOMPARE(cellAddress(first.target), QString::fromUtf8(line.firstIntoSource));
            QCOMPARE(cellAddress(expected.back().target), QString::fromUtf8(line.lastIntoSource));
        }
        // Guards the table itself: a line lost or shortened there shows up here, before the plan
        // is examined.
        QCOMPARE(static_cast<int>(expected.size()), pairs);

        std::vector<Pair> derived = pairsOf(station);
        // A pair that joins two timeslots passes through the station without ending on a card.
        QCOMPARE(static_cast<int>(std::count_if(
                     derived.begin(), derived.end(),
                     [](const Pair& p) { return isAggregate(p.source) && isAggregate(p.target); })),
                 transit);
        // Orders by source first and target second, relying on Cell's own less-than operator.
        auto byCells = [](const Pair& a, const Pair& b) {
            return std::tie(a.source, a.target) < std::tie(b.source, b.target);
        };
        // Sorting both sides makes the comparison independent of the order in which the plan is
        // generated. Pairs move as units, so a source joined to the wrong target is still found.
        std::sort(expected.begin(), expected.end(), byCells);
        std::sort(derived.begin(), derived.end(), byCells);
        // Must precede the loop, which uses the size of one vector to index the other.
        QCOMPARE(derived.size(), expected.size());
        for (std::size_t i = 0; i < derived.size(); ++i) {
            // Comparing addresses as strings lets a failure print the readable captions of both
            // cells.
            QCOMPARE(cellAddress(derived[i].source), cellAddress(expected[i].source));
            QCOMPARE(cellAddress(derived[i].target), cellAddress(expected[i].target));
        }
    }

    void planKeepsItsCellsApart()
    {
        const std::vector<Pair>& plan = lesson::crossConnectPlan();
        // The sum of the station counts above: three stations with 58 pairs and two with 30.
        QCOMPARE(plan.size(), std::size_t(234));
        // Collects sources and targets together, so a cell may not appear twice in either role,
        // nor once in each.
        std::set<Cell> used;
        for (const Pair& p : plan) {
            // A cross-connection stays inside one station; a link between stations is never a
            // pair.
            QCOMPARE(p.source.station, p.target.station);
            for (const Cell& c : {p.source, p.target}) {
                // The second member of insert's result is false for a cell already present, and
                // the message then names that cell.
                QVERIFY2(used.insert(c).second, qPrintable(cellAddress(c)));
                // Timeslots 0 and 16 must stay free in every aggregate row, which is why the
                // tables' runs step from 15 to 17. For card ports the index 0 is ordinary.
                if (isAggregate(c))
                    QVERIFY(c.index != 0 && c.index != 16);
            }
        }
    }

    // The capacity page's numbers: channels per connection kind in А-В, Б-Г, А-Д.
    void channelsPerKindMatchTheCapacityTable_data()
    {
        using K = lesson::ConnectionKind;
        QTest::addColumn<K>("kind");
        QTest::addColumn<QList<int>>("perDirection");
        // The three numbers follow the order of directions in the test's loop: А-В, Б-Г, А-Д. Over
        // all six kinds they add up to 28, 30 and 30. The first two sums equal the transit counts
        // of Б and В, and the first and third together give А's 58 pairs.
        QTest::newRow("Прямой абонент ЦБ") << K::DirectDigital << QList<int>{5, 6, 3};
        QTest::newRow("Вынос абонентской") << K::RemoteExchange << QList<int>{5, 2, 7};
        QTest::newRow("ОЦК") << K::DigitalChannel << QList<int>{5, 7, 7};
        QTest::newRow("ЛВС") << K::Lan << QList<int>{1, 1, 1};
        QTest::newRow("Транзит КТЧ") << K::TransitVoice << QList<int>{6, 8, 6};
        QTest::newRow("Прямой абонент МБ") << K::DirectLocal << QList<int>{6, 6, 6};
    }
    void channelsPerKindMatchTheCapacityTable()
    {
        using lesson::Direction;
        QFETCH(lesson::ConnectionKind, kind);
        QFETCH(QList<int>, perDirection);
        QList<int> counted;
        // This order fixes the meaning of the positions in perDirection; changing it means
        // reordering every row.
        for (Direction d : {Direction::AV, Direction::BG, Direction::AD})
            counted << static_cast<int>(std::count_if(
                lesson::channels().begin(), lesson::channels().end(),
                [&](const lesson::Channel& c) { return c.direction == d && c.kind == kind; }));
        // One comparison covers all directions, so a failure in a later one is not hidden by an
        // earlier one having been counted.
        QCOMPARE(counted, perDirection);
    }

    // The card panels follow the MUX slot plan: the same cards in the same slots.
    void fieldsFollowTheSlotPlans_data()
    {
        QTest::addColumn<Station>("station");
        QTest::addColumn<QString>("panels");
        QTest::addColumn<int>("lanSlot");
        QTest::addColumn<int>("cells");
        // The panel text runs from the highest slot down and leaves out the LAN slot: А lists 14
        // to 1 without 8. The cell totals can be cross-checked with four cells for a card named 4
        // and eight for one named 8. А's thirteen cards give 56 and leave 144 of 200; Б's eight
        // give 36 and leave 144 of 180.
        QTest::newRow("А") << Station::A
                           << "14 4МБ, 13 4МБ, 12 4МБ, 11 4ТЧ, 10 4ТЧ, 9 4ТЧ, 7 4С64, 6 4С64, "
                              "5 4С64, 4 4АЛ, 3 4АЛ, 2 4АЛ, 1 8АК"
                           << 8 << 200;
        QTest::newRow("Б") << Station::B
                           << "9 4МБ, 8 4МБ, 7 4ТЧ, 6 4ТЧ, 4 4С64, 3 4С64, 2 4АЛ, 1 8АК" << 5
                           << 180;
        QTest::newRow("В") << Station::V
                           << "10 4МБ, 9 4МБ, 8 4ТЧ, 7 4ТЧ, 5 4С64, 4 4С64, 3 4АЛ, 2 8АК, 1 8АК"
                           << 6 << 188;
        QTest::newRow("Г") << Station::G
                           << "9 4МБ, 8 4МБ, 7 4ТЧ, 6 4ТЧ, 4 4С64, 3 4С64, 2 4АЛ, 1 8АК" << 5
                           << 180;
        QTest::newRow("Д") << Station::D
                           << "11 4МБ, 10 4МБ, 9 4ТЧ, 8 4ТЧ, 6 4С64, 5 4С64, 4 4АЛ, 3 4АЛ, 2 8АК, "
                              "1 8АК"
                           << 7 << 192;
    }
    void fieldsFollowTheSlotPlans()
    {
        QFETCH(Station, station);
        QFETCH(QString, panels);
        QFETCH(int, lanSlot);
        QFETCH(int, cells);
        // Joined in the order cardPanels returns, without sorting, so the test fixes the sequence
        // of the panels as well as their slots and cards.
        QStringList shown;
        for (const lesson::CardPanel& p : lesson::cardPanels(station))
            shown << QString::number(p.slot) + QLatin1Char(' ') + lesson::cardName(p.card);
        QCOMPARE(shown.join(QStringLiteral(", ")), panels);
        QCOMPARE(lesson::lanSlot(station), lanSlot);
        QCOMPARE(static_cast<int>(lesson::fieldCells(station).size()), cells);
    }
};

// The moc output follows because the Q_OBJECT class is defined in this source file and the
// generated code needs its full definition.
TEST_MAIN_APPLESS(PlanTest)
#include "test_plan.moc"
