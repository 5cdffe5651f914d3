/*
 * Tests the board's checks as data and as judges of captions. The first part compares
 * boardChecks() with a hand-written channel table. The rest fills a FakeCaptions with the captions
 * of connected, free or selected cells, hands it to checkChannel with a check and expects Green or
 * Red. A connection joins two cells, and each is expected to show the address of the other; the
 * worked examples spell this out, and a later test holds the checks against the whole
 * cross-connect plan.
 */
#include "fixtures.h"
#include "indication/board_checks.h"
#include "lesson/card_catalogue.h"

#include <QRegularExpression>
#include <QtTest>

#include <set>

using indication::BoardCheck;
using indication::boardChecks;
using indication::Half;
using indication::kSections;
using lesson::Cell;
using lesson::checkChannel;
using lesson::Direction;
using lesson::Station;
using lesson::Verdict;

// Direction and QList<Cell> travel through QTest::addColumn and QFETCH as metatypes. The macro has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Cell)
Q_DECLARE_METATYPE(QList<Cell>)
Q_DECLARE_METATYPE(Direction)

namespace {

// The channel number counts within one direction and kind, so all three are needed to name a
// channel. The reference returned points into the list of boardChecks().
const BoardCheck& checkOf(Direction d, const QString& kind, int number)
{
    for (const BoardCheck& c : boardChecks())
        if (c.channel.direction == d && lesson::connectionKindName(c.channel.kind) == kind &&
            c.channel.number == number)
            return c;
    qFatal("no such channel");
}

// A letter that belongs to no station stops the whole program rather than failing one test, since
// the table itself would be wrong.
Station stationOf(const QString& letter)
{
    for (Station s : lesson::kStations)
        if (lesson::stationLetter(s) == letter)
            return s;
    qFatal("no such station");
}

// "4АЛ slot 2 ports 0–3; slot 3 port 0" → the card name and its ports in order.
std::pair<QString, QList<std::pair<int, int>>> parsePortList(const QString& text)
{
    const QString card = text.section(QLatin1Char(' '), 0, 0);
    QList<std::pair<int, int>> ports;
    // Built once and kept for later calls. The optional "s" and the optional third group let one
    // pattern read both "port 0" and "ports 0–3".
    static const QRegularExpression run(QStringLiteral("slot (\\d+) ports? (\\d+)(?:–(\\d+))?"));
    for (auto it = run.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const int slot = m.captured(1).toInt();
        const int first = m.captured(2).toInt();
        const int last = m.captured(3).isEmpty() ? first : m.captured(3).toInt();
        // Both ends are included: "ports 5–7" gives 5, 6 and 7. Slots keep the order of the text,
        // because the caller pairs the list with the rows by index.
        for (int p = first; p <= last; ++p)
            ports.append({slot, p});
    }
    return {card, ports};
}

} // namespace

// Qt Test runs the private slots in the order declared here, and calls a slot with the suffix
// _data first to supply the rows of its namesake.
class ChannelChecksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyCheckHasItsOwnPlaceAndButton();
    void checksFollowTheChannelTable_data();
    void checksFollowTheChannelTable();
    void workedExamplesReadExactlyTheirCaptions_data();
    void workedExamplesReadExactlyTheirCaptions();
    void checksReadEachCellOfThePlanOnce();
    void untouchedFieldsGiveAllRed();
    void anIncompleteConnectionMakesItRed_data();
    void anIncompleteConnectionMakesItRed();
    void anyCellFreeOrSelectedMakesItRed();
    void checksAreIndependent();
};

void ChannelChecksTest::everyCheckHasItsOwnPlaceAndButton()
{
    std::set<std::tuple<int, Direction, int>> places;
    std::set<QString> buttons;
    for (const BoardCheck& c : boardChecks()) {
        // This has to pass before the section may index kSections in the next lines.
        QVERIFY(c.place.section >= 0 && c.place.section < int(kSections.size()));
        QCOMPARE(kSections[c.place.section].kind, c.channel.kind);
        QVERIFY(c.place.row >= 1 && c.place.row <= kSections[c.place.section].rows);
        QCOMPARE(c.place.column, c.channel.direction);
        // Section, column and row together make a place; the same row number may recur in another
        // column or section.
        QVERIFY(places.insert({c.place.section, c.place.column, c.place.row}).second);
        QVERIFY2(buttons.insert(c.buttonName).second, qPrintable(c.buttonName));
    }
    // Counted by section from the table below: 14 ЦБ, 14 Вынос, 15 and 4 ОЦК, 3 ЛВС, 20 КТЧ and 18
    // МБ make 88.
    QCOMPARE(places.size(), 88u);
}

// The near ports belong to the first station of the pair and the far ports to the second. Each
// list has to expand to exactly lastRow - firstRow + 1 entries, and so does the list of button
// numbers.
void ChannelChecksTest::checksFollowTheChannelTable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QString>("half");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("lastRow");
    QTest::addColumn<int>("aggregatePort");
    QTest::addColumn<int>("firstTimeslot");
    QTest::addColumn<QString>("nearPorts");
    QTest::addColumn<QString>("farPorts");
    QTest::addColumn<QString>("buttons");

    const auto row = [](const char* kind, const char* pair, const char* half, int firstRow,
                        int lastRow, int port, int t, const char* nearPorts, const char* farPorts,
                        const char* buttons) {
        // Kind, pair and half together give each line a name of its own in the test output.
        QTest::addRow("%s %s %s", kind, pair, half)
            << QString::fromUtf8(kind) << QString::fromUtf8(pair) << QString::fromUtf8(half)
            << firstRow << lastRow << port << t << QString::fromUtf8(nearPorts)
            << QString::fromUtf8(farPorts) << QString::fromUtf8(buttons);
    };
    // clang-format off
    row("Прямой абонент ЦБ", "А-В", "left", 1, 5, 0, 1, "8АК slot 1 ports 0–4", "8АК slot 1 ports 0–4", "613 614 615 616 634");
    row("Прямой абонент ЦБ", "Б-Г", "left", 1, 6, 2, 1, "8АК slot 1 ports 0–5", "8АК slot 1 ports 0–5", "794 793 792 791 790 789");
    // At station А this line goes on where its А-В line stopped: ports 0–4 of slot 1 there, 5–7
    // here.
    row("Прямой абонент ЦБ", "А-Д", "left", 1, 3, 2, 1, "8АК slot 1 ports 5–7", "8АК slot 1 ports 0–2", "1013 1012 1011");
    row("Вынос абонентской", "А-В", "left", 1, 5, 0, 6, "4АЛ slot 2 ports 0–3; slot 3 port 0", "8АК slot 1 ports 5–7; slot 2 ports 0–1", "636 637 638 639 644");
    row("Вынос абонентской", "Б-Г", "left", 1, 2, 2, 7, "4АЛ slot 2 ports 0–1", "8АК slot 1 ports 6–7", "788 787");
    row("Вынос абонентской", "А-Д", "left", 1, 7, 2, 4, "4АЛ slot 3 ports 1–3; slot 4 ports 0–3", "8АК slot 1 ports 3–7; slot 2 ports 0–1", "1007 1006 1005 1004 1003 1002 1001");
    row("ОЦК", "А-В", "left", 1, 5, 0, 11, "4С64 slot 5 ports 0–3; slot 6 port 0", "4С64 slot 4 ports 0–3; slot 5 port 0", "660 661 662 663 664");
    row("ОЦК", "Б-Г", "left", 1, 5, 2, 9, "4С64 slot 3 ports 0–3; slot 4 port 0", "4С64 slot 3 ports 0–3; slot 4 port 0", "781 780 779 778 665");
    row("ОЦК", "А-Д", "left", 1, 5, 2, 11, "4С64 slot 6 ports 1–3; slot 7 ports 0–1", "4С64 slot 5 ports 0–3; slot 6 port 0", "1000 999 998 997 612");
    // Continues the timeslots of the left half on the same aggregate port: 9–13 there, 14 and 15
    // here.
    row("ОЦК", "Б-Г", "right", 1, 2, 2, 14, "4С64 slot 4 ports 1–2", "4С64 slot 4 ports 1–2", "795 1014");
    row("ОЦК", "А-Д", "right", 1, 2, 2, 17, "4С64 slot 7 ports 2–3", "4С64 slot 6 ports 1–2", "1030 1031");
    row("ЛВС", "А-В", "right", 1, 1, 1, 13, "LAN slot 8 port 6", "LAN slot 6 port 1", "994");
    row("ЛВС", "Б-Г", "right", 1, 1, 3, 15, "LAN slot 5 port 3", "LAN slot 5 port 1", "1015");
    row("ЛВС", "А-Д", "right", 1, 1, 2, 31, "LAN slot 8 port 1", "LAN slot 7 port 3", "1032");
    // On А-В the right half has aggregate port 1 to itself: КТЧ takes timeslots 1–6, МБ 7–12 and
    // ЛВС 13.
    row("Транзит КТЧ", "А-В", "right", 1, 6, 1, 1, "4ТЧ slot 9 ports 0–3; slot 10 ports 0–1", "4ТЧ slot 7 ports 0–3; slot 8 ports 0–1", "993 992 991 990 989 988");
    row("Транзит КТЧ", "Б-Г", "right", 1, 8, 3, 1, "4ТЧ slot 6 ports 0–3; slot 7 ports 0–3", "4ТЧ slot 6 ports 0–3; slot 7 ports 0–3", "1016 1017 1018 1019 1020 1021 1022 1023");
    row("Транзит КТЧ", "А-Д", "right", 1, 6, 2, 19, "4ТЧ slot 10 ports 2–3; slot 11 ports 0–3", "4ТЧ slot 8 ports 0–3; slot 9 ports 0–1", "1033 1034 1035 1036 1037 1038");
    row("Прямой абонент МБ", "А-В", "right", 1, 6, 1, 7, "4МБ slot 12 ports 0–3; slot 13 ports 0–1", "4МБ slot 9 ports 0–3; slot 10 ports 0–1", "801 800 799 798 797 796");
    row("Прямой абонент МБ", "Б-Г", "right", 1, 6, 3, 9, "4МБ slot 8 ports 0–3; slot 9 ports 0–1", "4МБ slot 8 ports 0–3; slot 9 ports 0–1", "1024 1025 1026 1027 1028 1029");
    row("Прямой абонент МБ", "А-Д", "right", 1, 6, 2, 25, "4МБ slot 13 ports 2–3; slot 14 ports 0–3", "4МБ slot 10 ports 0–3; slot 11 ports 0–1", "1041 1042 1043 1044 1045 1046");
    // clang-format on
}

// Each line of the table: its checks by row, with their timeslots, ports, cards and buttons.
void ChannelChecksTest::checksFollowTheChannelTable()
{
    QFETCH(QString, kind);
    QFETCH(QString, pair);
    QFETCH(QString, half);
    QFETCH(int, firstRow);
    QFETCH(int, lastRow);
    QFETCH(int, aggregatePort);
    QFETCH(int, firstTimeslot);
    QFETCH(QString, nearPorts);
    QFETCH(QString, farPorts);
    QFETCH(QString, buttons);

    // Any text other than "left" counts as the right half.
    const Half side = half == QLatin1String("left") ? Half::Left : Half::Right;
    // Without the test on the half, the two ОЦК sections would mix, as both have a row 1 and a row
    // 2 for Б-Г and А-Д.
    std::map<int, const BoardCheck*> byRow;
    for (const BoardCheck& c : boardChecks())
        if (lesson::connectionKindName(c.channel.kind) == kind &&
            lesson::directionName(c.channel.direction) == pair &&
            kSections[c.place.section].half == side)
            byRow[c.place.row] = &c;

    const auto [nearCard, nearList] = parsePortList(nearPorts);
    const auto [farCard, farList] = parsePortList(farPorts);
    const QStringList buttonList = buttons.split(QLatin1Char(' '));
    const int rows = lastRow - firstRow + 1;
    // A missing check, or two on one row, shows up as a wrong size here, before any list is
    // indexed.
    QCOMPARE(int(byRow.size()), rows);
    QCOMPARE(nearList.size(), rows);
    QCOMPARE(farList.size(), rows);
    QCOMPARE(buttonList.size(), rows);

    const Station nearStation = stationOf(pair.left(1));
    const Station farStation = stationOf(pair.right(1));
    // For Вынос А-В, k = 4 is row 5: timeslot 6 + 4 = 10, near port 0 of slot 3, far port 1 of
    // slot 2, and Button644.
    for (int k = 0; k < rows; ++k) {
        const auto it = byRow.find(firstRow + k);
        QVERIFY(it != byRow.end());
        const BoardCheck& c = *it->second;
        QCOMPARE(c.channel.aggregatePort, aggregatePort);
        QCOMPARE(c.channel.timeslot, firstTimeslot + k);
        QCOMPARE(c.channel.origin, Cell::port(nearStation, nearList[k].first, nearList[k].second));
        QCOMPARE(c.channel.end, Cell::port(farStation, farList[k].first, farList[k].second));
        QCOMPARE(lesson::cardName(lesson::slotPlan(nearStation)[nearList[k].first]), nearCard);
        QCOMPARE(lesson::cardName(lesson::slotPlan(farStation)[farList[k].first]), farCard);
        QCOMPARE(c.buttonName, QStringLiteral("Button") + buttonList[k]);
        // Two cells for each connection: А-Д has two connections and so 4 cells, the other pairs
        // have three and so 6.
        QCOMPARE(int(c.cells.size()), pair == QStringLiteral("А-Д") ? 4 : 6);
    }
}

// Three channels written out cell by cell, independent of the plan. The two lists run in parallel:
// the caption at an index is what the cell at that index must show.
void ChannelChecksTest::workedExamplesReadExactlyTheirCaptions_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<Cell>>("cells");
    QTest::addColumn<QStringList>("captions");

    // Short names for the two cell makers. The arguments are station, port and timeslot for an
    // aggregate cell, and station, slot and port for a port cell.
    const auto agg = Cell::aggregate;
    const auto port = Cell::port;
    // At А, port 0 of slot 1 shows "00-1", the aggregate port in two digits and the timeslot,
    // while aggregate 0/1 shows "1-0" in return. The transit at Б joins 0/1 to 2/17, and В ends
    // the channel with 2/17 on its own port 1-0.
    QTest::newRow("А-В Прямой абонент ЦБ 1")
        << Direction::AV << QStringLiteral("Прямой абонент ЦБ")
        << QList<Cell>{agg(Station::A, 0, 1), port(Station::A, 1, 0), agg(Station::B, 2, 17),
                       agg(Station::B, 0, 1), port(Station::V, 1, 0), agg(Station::V, 2, 17)}
        << QStringList{QStringLiteral("1-0"),   QStringLiteral("00-1"),  QStringLiteral("00-1"),
                       QStringLiteral("02-17"), QStringLiteral("02-17"), QStringLiteral("1-0")};
    // Here the timeslot is 15 at all three stations; the transit at В changes only the aggregate
    // port, between 1 and 3.
    QTest::newRow("Б-Г ЛВС 1") << Direction::BG << QStringLiteral("ЛВС")
                               << QList<Cell>{agg(Station::B, 3, 15), port(Station::B, 5, 3),
                                              agg(Station::V, 1, 15), agg(Station::V, 3, 15),
                                              port(Station::G, 5, 1), agg(Station::G, 1, 15)}
                               << QStringList{QStringLiteral("5-3"),   QStringLiteral("03-15"),
                                              QStringLiteral("03-15"), QStringLiteral("01-15"),
                                              QStringLiteral("01-15"), QStringLiteral("5-1")};
    // With no transit, both stations use aggregate 2/1: А joins it to port 1-5 and Д to port 1-0.
    QTest::newRow("А-Д Прямой абонент ЦБ 1")
        << Direction::AD << QStringLiteral("Прямой абонент ЦБ")
        << QList<Cell>{port(Station::A, 1, 5), agg(Station::A, 2, 1), agg(Station::D, 2, 1),
                       port(Station::D, 1, 0)}
        << QStringList{QStringLiteral("02-1"), QStringLiteral("1-5"), QStringLiteral("1-0"),
                       QStringLiteral("02-1")};
}

void ChannelChecksTest::workedExamplesReadExactlyTheirCaptions()
{
    QFETCH(Direction, direction);
    QFETCH(QString, kind);
    QFETCH(QList<Cell>, cells);
    QFETCH(QStringList, captions);

    // The row names end in 1 for this number.
    const BoardCheck& check = checkOf(direction, kind, 1);
    std::map<Cell, QString> expected;
    FakeCaptions fields;
    for (int i = 0; i < cells.size(); ++i) {
        expected[cells[i]] = captions[i];
        fields.set(cells[i], captions[i]);
    }
    std::map<Cell, QString> read;
    for (const auto& e : check.cells)
        read[e.cell] = e.caption;
    // A cell listed twice in the check would collapse into one map entry and make the sizes
    // differ.
    QCOMPARE(read.size(), check.cells.size());
    // Comparing whole maps rejects an extra cell as well as a missing one, whatever order the
    // check lists them in.
    QVERIFY(read == expected);
    // These captions are the only ones set, so the verdict shows that the check needs nothing
    // else.
    QCOMPARE(checkChannel(fields, check), Verdict::Green);
}

// Every cell the plan lets the trainee connect is read by one check, for its partner's address.
void ChannelChecksTest::checksReadEachCellOfThePlanOnce()
{
    std::map<Cell, QString> plan;
    for (const lesson::Pair& p : lesson::crossConnectPlan()) {
        // Each pair is entered from both sides. A cell that took part in two connections would
        // make emplace report false.
        QVERIFY(plan.emplace(p.source, lesson::cellAddress(p.target)).second);
        QVERIFY(plan.emplace(p.target, lesson::cellAddress(p.source)).second);
    }
    std::map<Cell, QString> read;
    for (const BoardCheck& c : boardChecks())
        for (const auto& e : c.cells)
            QVERIFY2(read.emplace(e.cell, e.caption).second, "a cell read by two checks");
    // 58 channels of А-В and Б-Г with 6 cells and 30 of А-Д with 4: 348 + 120 = 468.
    QCOMPARE(read.size(), 468u);
    QVERIFY(read == plan);
}

void ChannelChecksTest::untouchedFieldsGiveAllRed()
{
    // Guards against a check that would pass on fields nobody has filled in.
    const FakeCaptions untouched;
    for (const BoardCheck& c : boardChecks())
        QCOMPARE(checkChannel(untouched, c), Verdict::Red);
}

void ChannelChecksTest::anIncompleteConnectionMakesItRed_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("connection"); // into the channel's route, near end first
    QTest::addColumn<QString>("sourceCaption");
    QTest::addColumn<QString>("targetCaption");

    const QString free = lesson::kFreeCaption;
    const QString selected = lesson::kSelectedCaption;
    // Index 1 is the middle one of three connections here, the transit.
    QTest::newRow("А-В without its transit at Б")
        << QStringLiteral("Button613") << 1 << free << free;
    QTest::newRow("Б-Г without its transit at В")
        << QStringLiteral("Button1015") << 1 << free << free;
    // А-Д has only two connections, so the same index 1 means the far end.
    QTest::newRow("А-Д without its far end") << QStringLiteral("Button1046") << 1 << free << free;
    // The selected source of a connection whose target already shows the source's address.
    QTest::newRow("А-В near end still selected")
        << QStringLiteral("Button801") << 0 << selected << QStringLiteral("12-0");
    // Button665 is row 5 of ОЦК Б-Г, so its timeslot is 9 + 4 = 13, as in "02-13". One finished
    // side does not make up for the selected one.
    QTest::newRow("Б-Г transit attached, not completed")
        << QStringLiteral("Button665") << 1 << selected << QStringLiteral("02-13");
    // Captions must match to the character: without the blank, "6-0" would be right for slot 6
    // port 0, the far end of row 5.
    QTest::newRow("А-Д far end with a trailing blank")
        << QStringLiteral("Button612") << 1 << QStringLiteral("6-0 ") << QStringLiteral("02-15");
}

// The channel complete but for one connection; the fields of all other channels complete.
void ChannelChecksTest::anIncompleteConnectionMakesItRed()
{
    QFETCH(QString, button);
    QFETCH(int, connection);
    QFETCH(QString, sourceCaption);
    QFETCH(QString, targetCaption);

    const BoardCheck& check = checkByButton(button);
    FakeCaptions fields = FakeCaptions::completedPlan();
    // Green before the change proves that the two captions set below are what turns it red.
    QCOMPARE(checkChannel(fields, check), Verdict::Green);
    // The index must lie within the route: 0 to 2 for А-В and Б-Г, 0 or 1 for А-Д.
    const lesson::Pair broken = lesson::route(check.channel).pairs[connection];
    fields.set(broken.source, sourceCaption);
    fields.set(broken.target, targetCaption);
    QCOMPARE(checkChannel(fields, check), Verdict::Red);
}

void ChannelChecksTest::anyCellFreeOrSelectedMakesItRed()
{
    for (const BoardCheck& c : boardChecks())
        for (const auto& e : c.cells)
            for (const QString& wrong : {lesson::kFreeCaption, lesson::kSelectedCaption}) {
                // Fresh fields for every case, so that exactly one caption is wrong at a time.
                // With 468 cells and two wrong captions that makes 936 cases.
                FakeCaptions fields;
                fields.connect(c.channel);
                fields.set(e.cell, wrong);
                QVERIFY2(checkChannel(fields, c) == Verdict::Red, qPrintable(c.buttonName));
            }
}

// One channel complete among incomplete ones is green; its fault alone turns it red.
void ChannelChecksTest::checksAreIndependent()
{
    // Held by reference, because the comparison of addresses below works only if both loops walk
    // the same list.
    const auto& checks = boardChecks();
    for (const BoardCheck& only : checks) {
        FakeCaptions alone;
        alone.connect(only.channel);
        // The opposite picture: the whole plan is complete except for the cells of this one check.
        // Freeing them can leave the others green only because no cell is shared between checks.
        FakeCaptions allBut = FakeCaptions::completedPlan();
        for (const auto& e : only.cells)
            allBut.set(e.cell, lesson::kFreeCaption);
        for (const BoardCheck& c : checks) {
            // Identity is decided by address, not by content.
            const bool same = &c == &only;
            QCOMPARE(checkChannel(alone, c), same ? Verdict::Green : Verdict::Red);
            QCOMPARE(checkChannel(allBut, c), same ? Verdict::Red : Verdict::Green);
        }
    }
}

// Captions come from FakeCaptions and no widget is created, so the tests run without a GUI
// application.
QTEST_GUILESS_MAIN(ChannelChecksTest)
#include "test_channel_checks.moc"
