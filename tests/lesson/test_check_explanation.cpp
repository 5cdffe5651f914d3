/*
 * Checks the wording that explainCheck gives for a channel, together with the cell names it is
 * built from. A test starts from the completed plan, uses leave to put chosen connections into one
 * of the states in kUnfinished, and compares the text returned for that channel. A broken channel
 * gives a heading and then one line per break, in route order; a complete one gives a single line
 * with its stations. The table test uses hand-written texts, while the last test builds its
 * expected lines from the same state table that leave works from.
 */
#include "lesson/check_explanation.h"
#include "lesson/fake_captions.h"
#include "lesson/field_cells.h"
#include "test_main.h"

#include <QTest>

using lesson::Cell;
using lesson::ChannelCheck;
using lesson::checkChannel;
using lesson::Direction;
using lesson::explainCheck;
using lesson::Station;
using lesson::Verdict;

Q_DECLARE_METATYPE(Cell)
Q_DECLARE_METATYPE(Direction)

namespace {

// What a connection's two cells show in each state the protocol can leave it in short of
// made, and which of them a hint must name: the one the trainee acts on next.
struct Unfinished {
    // Joined into failure messages through fromLatin1, so it must stay plain ASCII.
    const char* name;
    bool sourceSelected;
    bool targetAttached;
    // True only for the attached state: there the source has been dealt with and the target is the
    // cell to act on. In the other two states the hint names the source.
    bool namesTarget;
    // UTF-8 text set directly after the cell's name, which is why it begins with a blank.
    const char* fault;
};

// The "states" column of the table below indexes this array: 0 is free, 1 selected, 2 attached. A
// new state belongs at the end, or the existing rows change their meaning.
constexpr Unfinished kUnfinished[] = {
    {"free", false, false, false, " не соединён"},
    {"selected", true, false, false, " выбран (->), соединение не закончено"},
    {"attached", true, true, true, " присоединён, соединение не закончено"},
};

// Both cells are rewritten each time, because the fields come from a completed plan and an
// untouched cell would keep its finished caption. For "attached" the source shows the selection
// mark and the target shows the source's address; for "free" both show the free caption.
void leave(FakeCaptions& fields, const lesson::Pair& pair, const Unfinished& state)
{
    fields.set(pair.source, state.sourceSelected ? lesson::kSelectedCaption : lesson::kFreeCaption);
    fields.set(pair.target,
               state.targetAttached ? lesson::cellAddress(pair.source) : lesson::kFreeCaption);
}

} // namespace

class CheckExplanationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cellsAreNamedAsInTheTheorysPlan_data();
    void cellsAreNamedAsInTheTheorysPlan();
    void aBrokenChannelNamesEachBreakAlongItsRoute_data();
    void aBrokenChannelNamesEachBreakAlongItsRoute();
    void theWholePlanGivesNoBreak();
    void oneUnfinishedConnectionIsNamedByItsStationAndCell();
};

void CheckExplanationTest::cellsAreNamedAsInTheTheorysPlan_data()
{
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<QString>("name");

    // A timeslot is named by its aggregate port and its number: aggregate(A, 0, 7) becomes port
    // "0,0" and "КИ 7".
    QTest::newRow("timeslot") << Cell::aggregate(Station::A, 0, 7)
                              << QStringLiteral("4ToP 0,0, КИ 7");
    QTest::newRow("timeslot of the last port")
        << Cell::aggregate(Station::B, 3, 29) << QStringLiteral("4ToP 0,3, КИ 29");
    QTest::newRow("8АК port") << Cell::port(Station::A, 1, 2)
                              << QStringLiteral("слот 1 «8АК», порт 2");
    QTest::newRow("two-digit slot")
        << Cell::port(Station::A, 14, 3) << QStringLiteral("слот 14 «4МБ», порт 3");
    // The card in the name depends on the station as well as the slot, so this row pins slot 2 of
    // Д as another "8АК".
    QTest::newRow("second 8АК of Д")
        << Cell::port(Station::D, 2, 1) << QStringLiteral("слот 2 «8АК», порт 1");
    // LAN ports take another form, with the card first and the slot in brackets. The slot differs
    // by station: 8 at А, 7 at Д.
    QTest::newRow("LAN at А") << Cell::port(Station::A, 8, 6)
                              << QStringLiteral("LAN (слот 8), порт 6");
    QTest::newRow("LAN at Д") << Cell::port(Station::D, 7, 3)
                              << QStringLiteral("LAN (слот 7), порт 3");
}

void CheckExplanationTest::cellsAreNamedAsInTheTheorysPlan()
{
    QFETCH(Cell, cell);
    QFETCH(QString, name);
    QCOMPARE(lesson::cellName(cell), name);
}

void CheckExplanationTest::aBrokenChannelNamesEachBreakAlongItsRoute_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("number");
    // This list and the next run in parallel: states[i] is the state given to connection
    // unfinished[i], so the two must be equally long.
    QTest::addColumn<QList<int>>("unfinished"); // connection of the route, near end first
    QTest::addColumn<QList<int>>("states");     // into kUnfinished
    QTest::addColumn<QString>("explanation");

    // The heading names the channel by its timeslot at the near station, while the first break
    // names the port there, because a free connection is reported by its source.
    QTest::newRow("every connection free")
        << Direction::AV << QStringLiteral("Прямой абонент ЦБ") << 1 << QList<int>{0, 1, 2}
        << QList<int>{0, 0, 0}
        << QStringLiteral("Канал А-В: 4ToP 0,0, КИ 1 на станции А\n"
                          "станция А: слот 1 «8АК», порт 0 не соединён\n"
                          "станция Б: 4ToP 0,0, КИ 1 не соединён\n"
                          "станция В: 4ToP 0,2, КИ 17 не соединён");
    QTest::newRow("near end selected")
        << Direction::AV << QStringLiteral("ЛВС") << 1 << QList<int>{0} << QList<int>{1}
        << QStringLiteral("Канал А-В: 4ToP 0,1, КИ 13 на станции А\n"
                          "станция А: LAN (слот 8), порт 6 выбран (->), соединение не закончено");
    // The attached state names the target: the hint points at "4ToP 0,0, КИ 13" on station В, not
    // at the selected source beside it.
    QTest::newRow("transit attached, not completed")
        << Direction::BG << QStringLiteral("ОЦК") << 5 << QList<int>{1} << QList<int>{2}
        << QStringLiteral("Канал Б-Г: 4ToP 0,2, КИ 13 на станции Б\n"
                          "станция В: 4ToP 0,0, КИ 13 присоединён, соединение не закончено");
    QTest::newRow("transit missing, both ends made")
        << Direction::AV << QStringLiteral("Прямой абонент МБ") << 1 << QList<int>{1}
        << QList<int>{0}
        << QStringLiteral("Канал А-В: 4ToP 0,1, КИ 7 на станции А\n"
                          "станция Б: 4ToP 0,1, КИ 7 не соединён");
    QTest::newRow("Б-Г far end free")
        << Direction::BG << QStringLiteral("Транзит КТЧ") << 8 << QList<int>{2} << QList<int>{0}
        << QStringLiteral("Канал Б-Г: 4ToP 0,3, КИ 8 на станции Б\n"
                          "станция Г: 4ToP 0,1, КИ 8 не соединён");
    // Two breaks in different states give two lines, the near end before the far end.
    QTest::newRow("А-Д near end selected, far end free")
        << Direction::AD << QStringLiteral("ОЦК") << 6 << QList<int>{0, 1} << QList<int>{1, 0}
        << QStringLiteral("Канал А-Д: 4ToP 0,2, КИ 17 на станции А\n"
                          "станция А: слот 7 «4С64», порт 2 выбран (->), соединение не закончено\n"
                          "станция Д: 4ToP 0,2, КИ 17 не соединён");
}

// The channel's other connections made, and those of every other channel too.
void CheckExplanationTest::aBrokenChannelNamesEachBreakAlongItsRoute()
{
    QFETCH(Direction, direction);
    QFETCH(QString, kind);
    QFETCH(int, number);
    QFETCH(QList<int>, unfinished);
    QFETCH(QList<int>, states);
    QFETCH(QString, explanation);

    const ChannelCheck& check = checkOf(direction, kind, number);
    FakeCaptions fields = FakeCaptions::completedPlan();
    // The route is kept in a variable so that the pairs passed to leave stay alive throughout the
    // loop.
    const lesson::Route route = lesson::route(check.channel);
    for (int i = 0; i < unfinished.size(); ++i)
        leave(fields, route.pairs[unfinished[i]], kUnfinished[states[i]]);
    // The verdict is tested beside the text, so the check and its explanation can't disagree about
    // whether the channel is broken.
    QCOMPARE(checkChannel(fields, check), Verdict::Red);
    QCOMPARE(explainCheck(fields, check), explanation);
}

void CheckExplanationTest::theWholePlanGivesNoBreak()
{
    // The lookup below uses at, which throws for a direction that has no entry here.
    const std::map<Direction, QString> routes{{Direction::AV, QStringLiteral("А → Б → В")},
                                              {Direction::BG, QStringLiteral("Б → В → Г")},
                                              {Direction::AD, QStringLiteral("А → Д")}};
    const FakeCaptions plan = FakeCaptions::completedPlan();
    for (const ChannelCheck& c : lesson::channelChecks()) {
        QCOMPARE(checkChannel(plan, c), Verdict::Green);
        QCOMPARE(explainCheck(plan, c),
                 routes.at(c.channel.direction) + QStringLiteral(", исправен"));
    }
}

// Every connection of the plan left unfinished in each way in turn, all others made: the
// hint names that station and the one cell to act on, and nothing else.
void CheckExplanationTest::oneUnfinishedConnectionIsNamedByItsStationAndCell()
{
    const FakeCaptions plan = FakeCaptions::completedPlan();
    // Counts the connections visited, so that the test can't pass by looping over an empty or
    // shortened list.
    int connections = 0;
    for (const ChannelCheck& c : lesson::channelChecks()) {
        const QString channelLine = QStringLiteral("Канал ") +
                                    lesson::directionName(c.channel.direction) +
                                    QStringLiteral(": ");
        for (const lesson::Pair& pair : lesson::route(c.channel)) {
            ++connections;
            for (const Unfinished& state : kUnfinished) {
                // Each state begins from a new copy of the plan, which keeps this connection the
                // only unfinished one.
                FakeCaptions fields = plan;
                leave(fields, pair, state);
                const QStringList lines = explainCheck(fields, c).split(QLatin1Char('\n'));
                const QString where =
                    nameOf(c.channel) + QLatin1Char(' ') + QString::fromLatin1(state.name);
                // Exactly two lines: the heading and one break. The check also has to precede the
                // use of lines[1], since a failed QVERIFY2 returns from the test.
                QVERIFY2(lines.size() == 2, qPrintable(where));
                QVERIFY2(lines[0].startsWith(channelLine), qPrintable(where));
                // A free or selected connection is looked up by its source, an attached one by its
                // target. For a free timeslot 1 at Б the line reads "станция Б: 4ToP 0,0, КИ 1 не
                // соединён".
                const Cell named = state.namesTarget ? pair.target : pair.source;
                QCOMPARE(lines[1], QStringLiteral("станция ") +
                                       lesson::stationLetter(named.station) + QStringLiteral(": ") +
                                       lesson::cellName(named) + QString::fromUtf8(state.fault));
            }
        }
    }
    // With three states for each of the 234 connections, 702 explanations have been compared by
    // this point.
    QCOMPARE(connections, 234);
}

TEST_MAIN_APPLESS(CheckExplanationTest)
#include "test_check_explanation.moc"
