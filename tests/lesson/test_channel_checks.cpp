/*
 * Checks the verdict that checkChannel gives on one channel from the captions shown in the
 * cross-connect fields. A test fills a FakeCaptions through set, connect or completedPlan, takes a
 * ChannelCheck from checkOf or channelChecks, and compares the result with Green or Red. The
 * worked examples pin the exact cells and texts that a check reads. The later tests go over the
 * whole plan, breaking one connection or one channel at a time, to show that a fault reaches its
 * own check and no other.
 */
#include "lesson/channel_check.h"
#include "lesson/fake_captions.h"
#include "lesson/field_cells.h"
#include "test_main.h"

#include <QTest>

#include <algorithm>
#include <map>

using lesson::Cell;
using lesson::ChannelCheck;
using lesson::checkChannel;
using lesson::Direction;
using lesson::Station;
using lesson::Verdict;

// Test columns carry their values in QVariant, so the lesson's own types are declared to Qt's
// meta-type system before the columns use them.
Q_DECLARE_METATYPE(Cell)
Q_DECLARE_METATYPE(QList<Cell>)
Q_DECLARE_METATYPE(Direction)

class ChannelChecksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot named like a test plus "_data" first, to fill the table, then calls the
    // test once for each row. Renaming one of the two without the other cuts the test off from its
    // rows.
    void workedExamplesReadExactlyTheirCaptions_data();
    void workedExamplesReadExactlyTheirCaptions();
    void eachConnectionOfThePlanIsReadByOneCheck();
    void untouchedFieldsGiveAllRed();
    void anIncompleteConnectionMakesItRed_data();
    void anIncompleteConnectionMakesItRed();
    void anyCellFreeOrSelectedMakesItRed();
    void checksAreIndependent();
};

void ChannelChecksTest::workedExamplesReadExactlyTheirCaptions_data()
{
    // The rows below stream their values in the order in which these columns are added, and QFETCH
    // later finds a column by its name and type.
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<Cell>>("cells");
    QTest::addColumn<QStringList>("captions");

    const auto agg = Cell::aggregate;
    const auto port = Cell::port;
    // Cells stand in twos, a connection's two ends side by side, and captions[i] belongs to
    // cells[i]. The two ends show each other's address: the timeslot aggregate(A, 0, 1) reads
    // "1-0", for slot 1, port 0, and that port reads "00-1", for port 0, timeslot 1.
    QTest::newRow("А-В Прямой абонент ЦБ 1")
        << Direction::AV << QStringLiteral("Прямой абонент ЦБ")
        << QList<Cell>{agg(Station::A, 0, 1), port(Station::A, 1, 0), agg(Station::B, 2, 17),
                       agg(Station::B, 0, 1), port(Station::V, 1, 0), agg(Station::V, 2, 17)}
        << QStringList{QStringLiteral("1-0"),   QStringLiteral("00-1"),  QStringLiteral("00-1"),
                       QStringLiteral("02-17"), QStringLiteral("02-17"), QStringLiteral("1-0")};
    QTest::newRow("Б-Г ЛВС 1") << Direction::BG << QStringLiteral("ЛВС")
                               << QList<Cell>{agg(Station::B, 3, 15), port(Station::B, 5, 3),
                                              agg(Station::V, 1, 15), agg(Station::V, 3, 15),
                                              port(Station::G, 5, 1), agg(Station::G, 1, 15)}
                               << QStringList{QStringLiteral("5-3"),   QStringLiteral("03-15"),
                                              QStringLiteral("03-15"), QStringLiteral("01-15"),
                                              QStringLiteral("01-15"), QStringLiteral("5-1")};
    // А-Д has no transit station, so this route has two connections and four cells, where the rows
    // above have three and six.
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

    // Number 1 is fixed here, so a row added to the table must describe the first channel of its
    // kind and direction.
    const ChannelCheck& check = checkOf(direction, kind, 1);
    std::map<Cell, QString> expected;
    FakeCaptions fields;
    for (int i = 0; i < cells.size(); ++i) {
        expected[cells[i]] = captions[i];
        fields.set(cells[i], captions[i]);
    }
    // Nothing but the listed cells has been set, so Green here shows that the check needs no other
    // field.
    QCOMPARE(checkChannel(fields, check), Verdict::Green);
    // Each of these cells is read: any of them free makes the channel red.
    for (const Cell& c : cells) {
        // The copy is made afresh for each cell, so exactly one cell is free at a time and an
        // earlier change can't be what turns the check red.
        FakeCaptions one = fields;
        one.set(c, lesson::kFreeCaption);
        QVERIFY2(checkChannel(one, check) == Verdict::Red, qPrintable(lesson::cellName(c)));
    }
    // And no other: the check's connections are these cells, each showing the other's address.
    std::map<Cell, QString> read;
    // Both directions go in, since a connection is read at its source and at its target.
    for (const lesson::Pair& p : check.route) {
        read[p.source] = lesson::cellAddress(p.target);
        read[p.target] = lesson::cellAddress(p.source);
    }
    // Comparing whole maps catches a missing cell, an extra cell and a wrong address alike,
    // whatever the order of the route.
    QVERIFY(read == expected);
}

// On the completed plan, any one connection left unfinished turns exactly one check red: the
// 88 checks read the 234 connections, none twice and none left out.
void ChannelChecksTest::eachConnectionOfThePlanIsReadByOneCheck()
{
    const auto& checks = lesson::channelChecks();
    QCOMPARE(checks.size(), 88u);
    QCOMPARE(lesson::crossConnectPlan().size(), 234u);
    for (const lesson::Pair& p : lesson::crossConnectPlan()) {
        // A completed plan is built for each connection, so the one left selected is the only
        // fault in it.
        FakeCaptions fields = FakeCaptions::completedPlan();
        fields.set(p.source, lesson::kSelectedCaption);
        // A count of 0 would mean that no check reads this connection, and 2 that two channels
        // share it.
        const auto red = std::count_if(checks.begin(), checks.end(), [&](const ChannelCheck& c) {
            return checkChannel(fields, c) == Verdict::Red;
        });
        QVERIFY2(red == 1, qPrintable(lesson::cellName(p.source)));
    }
}

void ChannelChecksTest::untouchedFieldsGiveAllRed()
{
    const FakeCaptions untouched;
    for (const ChannelCheck& c : lesson::channelChecks())
        QCOMPARE(checkChannel(untouched, c), Verdict::Red);
}

void ChannelChecksTest::anIncompleteConnectionMakesItRed_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("connection"); // into the channel's route, near end first
    QTest::addColumn<QString>("sourceCaption");
    QTest::addColumn<QString>("targetCaption");

    const QString free = lesson::kFreeCaption;
    const QString selected = lesson::kSelectedCaption;
    // Route index 1 is the middle connection for А-В and Б-Г, which have three. For А-Д, which has
    // two, the same index is the far end.
    QTest::newRow("А-В without its transit at Б")
        << Direction::AV << QStringLiteral("Прямой абонент ЦБ") << 1 << 1 << free << free;
    QTest::newRow("Б-Г without its transit at В")
        << Direction::BG << QStringLiteral("ЛВС") << 1 << 1 << free << free;
    QTest::newRow("А-Д without its far end")
        << Direction::AD << QStringLiteral("Прямой абонент МБ") << 6 << 1 << free << free;
    // The selected source of a connection whose target already shows the source's address.
    QTest::newRow("А-В near end still selected")
        << Direction::AV << QStringLiteral("Прямой абонент МБ") << 1 << 0 << selected
        << QStringLiteral("12-0");
    // The target already holds its source's address, "02-13", yet the source still shows the
    // selection mark, so the connection is only half made.
    QTest::newRow("Б-Г transit attached, not completed")
        << Direction::BG << QStringLiteral("ОЦК") << 5 << 1 << selected << QStringLiteral("02-13");
    // Captions are matched exactly: one blank after "6-0" is enough to keep the channel red.
    QTest::newRow("А-Д far end with a trailing blank")
        << Direction::AD << QStringLiteral("ОЦК") << 5 << 1 << QStringLiteral("6-0 ")
        << QStringLiteral("02-15");
}

// The channel complete but for one connection; the fields of all other channels complete.
void ChannelChecksTest::anIncompleteConnectionMakesItRed()
{
    QFETCH(Direction, direction);
    QFETCH(QString, kind);
    QFETCH(int, number);
    QFETCH(int, connection);
    QFETCH(QString, sourceCaption);
    QFETCH(QString, targetCaption);

    const ChannelCheck& check = checkOf(direction, kind, number);
    FakeCaptions fields = FakeCaptions::completedPlan();
    // Green before the damage proves that the two captions written below are what turns the check
    // red.
    QCOMPARE(checkChannel(fields, check), Verdict::Green);
    // The pair is copied, because the route returned here is a temporary that is gone after this
    // statement.
    const lesson::Pair broken = lesson::route(check.channel).pairs[connection];
    fields.set(broken.source, sourceCaption);
    fields.set(broken.target, targetCaption);
    QCOMPARE(checkChannel(fields, check), Verdict::Red);
}

void ChannelChecksTest::anyCellFreeOrSelectedMakesItRed()
{
    // The 234 connections, with two cells each and two wrong captions for each cell, make 936
    // verdicts.
    for (const ChannelCheck& c : lesson::channelChecks())
        for (const lesson::Pair& p : c.route)
            for (const Cell& cell : {p.source, p.target})
                for (const QString& wrong : {lesson::kFreeCaption, lesson::kSelectedCaption}) {
                    // Only this channel is connected, and anew for each wrong caption, so the cell
                    // under test is the one fault on its route.
                    FakeCaptions fields;
                    fields.connect(c.channel);
                    fields.set(cell, wrong);
                    QVERIFY2(checkChannel(fields, c) == Verdict::Red,
                             qPrintable(nameOf(c.channel)));
                }
}

// One channel complete among incomplete ones is green; its fault alone turns it red.
void ChannelChecksTest::checksAreIndependent()
{
    const auto& checks = lesson::channelChecks();
    for (const ChannelCheck& only : checks) {
        // The two field sets are opposites: "alone" has just this channel made, "allBut" has the
        // whole plan except this channel.
        FakeCaptions alone;
        alone.connect(only.channel);
        FakeCaptions allBut = FakeCaptions::completedPlan();
        for (const lesson::Pair& p : only.route) {
            allBut.set(p.source, lesson::kFreeCaption);
            allBut.set(p.target, lesson::kFreeCaption);
        }
        for (const ChannelCheck& c : checks) {
            // Identity is by address. Both loops must therefore walk the same container by
            // reference; iterating over copies would never find a match.
            const bool same = &c == &only;
            QCOMPARE(checkChannel(alone, c), same ? Verdict::Green : Verdict::Red);
            QCOMPARE(checkChannel(allBut, c), same ? Verdict::Red : Verdict::Green);
        }
    }
}

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included below, after
// the class.
TEST_MAIN_APPLESS(ChannelChecksTest)
#include "test_channel_checks.moc"
