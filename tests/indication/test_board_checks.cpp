/*
 * Compares the list from boardChecks() with a table of channels written out by hand. One test
 * walks the list alone and looks for clashing places and button names; the other takes one table
 * line at a time, gathers the checks of that kind, pair and half, and compares them row by row.
 * The port lists in the table are text such as "slot 2 ports 0–3", which parsePortList expands so
 * that its k-th port belongs to the k-th row.
 */
#include "indication/board_checks.h"
#include "lesson/card_catalogue.h"
#include "test_main.h"

#include <QRegularExpression>
#include <QtTest>

#include <set>

using indication::BoardCheck;
using indication::boardChecks;
using indication::Half;
using indication::kSections;
using lesson::Cell;
using lesson::Direction;
using lesson::Station;

Q_DECLARE_METATYPE(Direction)

namespace {

// Scans the stations for the one with this letter. A letter that matches none is a mistake in the
// table and ends the program through qFatal, which does not return.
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
    // The dash is an en dash, as in the table. With a plain hyphen "0-3" would match as port 0
    // alone, and the list would come out too short.
    static const QRegularExpression run(QStringLiteral("slot (\\d+) ports? (\\d+)(?:–(\\d+))?"));
    // For "4АЛ slot 2 ports 0–3; slot 3 port 0" there are two matches, which expand to {2,0} {2,1}
    // {2,2} {2,3} and {3,0}.
    for (auto it = run.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const int slot = m.captured(1).toInt();
        const int first = m.captured(2).toInt();
        // "port 0" has no third group, so its run starts and ends at the same port.
        const int last = m.captured(3).isEmpty() ? first : m.captured(3).toInt();
        for (int p = first; p <= last; ++p)
            ports.append({slot, p});
    }
    return {card, ports};
}

} // namespace

class BoardChecksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyCheckHasItsOwnPlaceAndButton();
    void checksFollowTheChannelTable_data();
    void checksFollowTheChannelTable();
};

void BoardChecksTest::everyCheckHasItsOwnPlaceAndButton()
{
    std::set<std::tuple<int, Direction, int>> places;
    std::set<QString> buttons;
    for (const BoardCheck& c : boardChecks()) {
        // Sections count from 0 and rows from 1. A failed QVERIFY leaves the test, so the next
        // line indexes kSections only with a section in range.
        QVERIFY(c.place.section >= 0 && c.place.section < int(kSections.size()));
        QCOMPARE(kSections[c.place.section].kind, c.channel.kind);
        QVERIFY(c.place.row >= 1 && c.place.row <= indication::sectionRows(c.place.section));
        QCOMPARE(c.place.column, c.channel.direction);
        // insert reports false for a triple already in the set, so two checks on one spot fail
        // here.
        QVERIFY(places.insert({c.place.section, c.place.column, c.place.row}).second);
        QVERIFY2(buttons.insert(c.buttonName).second, qPrintable(c.buttonName));
    }
    // The row counts of the table below add up to the same 88: 28 for А-В, 30 for Б-Г and 30 for
    // А-Д.
    QCOMPARE(places.size(), 88u);
    // The board's rows per section, top to bottom on the left half, then on the right.
    QList<int> rows;
    for (int s = 0; s < int(kSections.size()); ++s)
        rows << indication::sectionRows(s);
    // A section is as tall as its longest column: the first has 5, 6 and 3 checks for the three
    // pairs, hence 6.
    QCOMPARE(rows, (QList<int>{6, 7, 5, 2, 1, 8, 6}));
}

// One data row stands for a run of neighbouring checks. Ports and buttons are listed in row order,
// and the timeslot grows by one per row from firstTimeslot.
void BoardChecksTest::checksFollowTheChannelTable_data()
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
        // The half belongs in the name because ОЦК occurs on both halves for Б-Г and А-Д.
        QTest::addRow("%s %s %s", kind, pair, half)
            << QString::fromUtf8(kind) << QString::fromUtf8(pair) << QString::fromUtf8(half)
            << firstRow << lastRow << port << t << QString::fromUtf8(nearPorts)
            << QString::fromUtf8(farPorts) << QString::fromUtf8(buttons);
    };
    // clang-format off
    row("Прямой абонент ЦБ", "А-В", "left", 1, 5, 0, 1, "8АК slot 1 ports 0–4", "8АК slot 1 ports 0–4", "613 614 615 616 634");
    row("Прямой абонент ЦБ", "Б-Г", "left", 1, 6, 2, 1, "8АК slot 1 ports 0–5", "8АК slot 1 ports 0–5", "794 793 792 791 790 789");
    row("Прямой абонент ЦБ", "А-Д", "left", 1, 3, 2, 1, "8АК slot 1 ports 5–7", "8АК slot 1 ports 0–2", "1013 1012 1011");
    row("Вынос абонентской", "А-В", "left", 1, 5, 0, 6, "4АЛ slot 2 ports 0–3; slot 3 port 0", "8АК slot 1 ports 5–7; slot 2 ports 0–1", "636 637 638 639 644");
    row("Вынос абонентской", "Б-Г", "left", 1, 2, 2, 7, "4АЛ slot 2 ports 0–1", "8АК slot 1 ports 6–7", "788 787");
    row("Вынос абонентской", "А-Д", "left", 1, 7, 2, 4, "4АЛ slot 3 ports 1–3; slot 4 ports 0–3", "8АК slot 1 ports 3–7; slot 2 ports 0–1", "1007 1006 1005 1004 1003 1002 1001");
    row("ОЦК", "А-В", "left", 1, 5, 0, 11, "4С64 slot 5 ports 0–3; slot 6 port 0", "4С64 slot 4 ports 0–3; slot 5 port 0", "660 661 662 663 664");
    row("ОЦК", "Б-Г", "left", 1, 5, 2, 9, "4С64 slot 3 ports 0–3; slot 4 port 0", "4С64 slot 3 ports 0–3; slot 4 port 0", "781 780 779 778 665");
    row("ОЦК", "А-Д", "left", 1, 5, 2, 11, "4С64 slot 6 ports 1–3; slot 7 ports 0–1", "4С64 slot 5 ports 0–3; slot 6 port 0", "1000 999 998 997 612");
    row("ОЦК", "Б-Г", "right", 1, 2, 2, 14, "4С64 slot 4 ports 1–2", "4С64 slot 4 ports 1–2", "795 1014");
    // А-Д uses aggregate port 2 on both halves: timeslots 1–15 on the left and 17–31 on the right,
    // with 16 left out.
    row("ОЦК", "А-Д", "right", 1, 2, 2, 17, "4С64 slot 7 ports 2–3", "4С64 slot 6 ports 1–2", "1030 1031");
    row("ЛВС", "А-В", "right", 1, 1, 1, 13, "LAN slot 8 port 6", "LAN slot 6 port 1", "994");
    row("ЛВС", "Б-Г", "right", 1, 1, 3, 15, "LAN slot 5 port 3", "LAN slot 5 port 1", "1015");
    row("ЛВС", "А-Д", "right", 1, 1, 2, 31, "LAN slot 8 port 1", "LAN slot 7 port 3", "1032");
    row("Транзит КТЧ", "А-В", "right", 1, 6, 1, 1, "4ТЧ slot 9 ports 0–3; slot 10 ports 0–1", "4ТЧ slot 7 ports 0–3; slot 8 ports 0–1", "993 992 991 990 989 988");
    row("Транзит КТЧ", "Б-Г", "right", 1, 8, 3, 1, "4ТЧ slot 6 ports 0–3; slot 7 ports 0–3", "4ТЧ slot 6 ports 0–3; slot 7 ports 0–3", "1016 1017 1018 1019 1020 1021 1022 1023");
    row("Транзит КТЧ", "А-Д", "right", 1, 6, 2, 19, "4ТЧ slot 10 ports 2–3; slot 11 ports 0–3", "4ТЧ slot 8 ports 0–3; slot 9 ports 0–1", "1033 1034 1035 1036 1037 1038");
    row("Прямой абонент МБ", "А-В", "right", 1, 6, 1, 7, "4МБ slot 12 ports 0–3; slot 13 ports 0–1", "4МБ slot 9 ports 0–3; slot 10 ports 0–1", "801 800 799 798 797 796");
    row("Прямой абонент МБ", "Б-Г", "right", 1, 6, 3, 9, "4МБ slot 8 ports 0–3; slot 9 ports 0–1", "4МБ slot 8 ports 0–3; slot 9 ports 0–1", "1024 1025 1026 1027 1028 1029");
    row("Прямой абонент МБ", "А-Д", "right", 1, 6, 2, 25, "4МБ slot 13 ports 2–3; slot 14 ports 0–3", "4МБ slot 10 ports 0–3; slot 11 ports 0–1", "1041 1042 1043 1044 1045 1046");
    // clang-format on
}

// Each line of the table: its checks by row, with their timeslots, ports, cards and buttons.
void BoardChecksTest::checksFollowTheChannelTable()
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

    const Half side = half == QLatin1String("left") ? Half::Left : Half::Right;
    // Keyed by row, so the order of boardChecks() does not matter. The pointers are used after the
    // loop, which requires the list to outlive the call.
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
    // Two checks on one row would overwrite each other and make the map too small. The sizes are
    // settled before the loop below indexes the lists by k.
    QCOMPARE(int(byRow.size()), rows);
    QCOMPARE(nearList.size(), rows);
    QCOMPARE(farList.size(), rows);
    QCOMPARE(buttonList.size(), rows);

    // "А-Д" gives А as the near station and Д as the far one.
    const Station nearStation = stationOf(pair.left(1));
    const Station farStation = stationOf(pair.right(1));
    // With ОЦК Б-Г on the right, k = 1 means row 2, timeslot 14 + 1 = 15, slot 4 port 2 at both
    // ends and Button1014.
    for (int k = 0; k < rows; ++k) {
        const auto it = byRow.find(firstRow + k);
        QVERIFY(it != byRow.end());
        const BoardCheck& c = *it->second;
        QCOMPARE(c.channel.aggregatePort, aggregatePort);
        QCOMPARE(c.channel.timeslot, firstTimeslot + k);
        QCOMPARE(c.channel.origin, Cell::port(nearStation, nearList[k].first, nearList[k].second));
        QCOMPARE(c.channel.end, Cell::port(farStation, farList[k].first, farList[k].second));
        // The slot number from the table indexes the station's slot plan directly, which ties the
        // card name to the slot that holds the port.
        QCOMPARE(lesson::cardName(lesson::slotPlan(nearStation)[nearList[k].first]), nearCard);
        QCOMPARE(lesson::cardName(lesson::slotPlan(farStation)[farList[k].first]), farCard);
        QCOMPARE(c.buttonName, QStringLiteral("Button") + buttonList[k]);
        // А-Д is connected at its two ends only; the other pairs have a transit connection in
        // between.
        QCOMPARE(c.route.count, pair == QStringLiteral("А-Д") ? 2 : 3);
    }
}

TEST_MAIN_GUILESS(BoardChecksTest)
#include "test_board_checks.moc"
