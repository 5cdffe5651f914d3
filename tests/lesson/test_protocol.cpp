/*
 * Drives the caption functions of one source and target pair through tables of input and expected
 * result. One table sends a gesture through apply(), which picks select(), attach() or complete(),
 * and compares the two captions that come back; the other hands captions to pairState() and
 * compares the state. The pair's whole state lies in its two texts, so each row starts from plain
 * values and the rows do not depend on their order.
 */
#include "lesson/protocol.h"
#include "test_main.h"

#include <QTest>

using lesson::Cell;
using lesson::PairCaptions;
using lesson::Station;

namespace {

enum class Gesture { ClickSource, ClickTarget, PointerOverTarget };

// А's tributary pair slot 1 port 0 → row 0,0 timeslot 1: a = "1-0", b = "00-1".
const lesson::Pair kPair{Cell::port(Station::A, 1, 0), Cell::aggregate(Station::A, 0, 1)};

// The four stages in working order: "xxx" is a free cell, the arrow marks a selected source, then
// the target takes the source's address "1-0", and last the source takes the target's address
// "00-1".
const PairCaptions kFree{QStringLiteral("xxx"), QStringLiteral("xxx")};
const PairCaptions kSelected{QStringLiteral("->"), QStringLiteral("xxx")};
const PairCaptions kAttached{QStringLiteral("->"), QStringLiteral("1-0")};
const PairCaptions kConnected{QStringLiteral("00-1"), QStringLiteral("1-0")};

// Maps a gesture to the function that answers it, always for kPair. The input is left alone; the
// result is a new value.
PairCaptions apply(Gesture g, const PairCaptions& c)
{
    switch (g) {
    case Gesture::ClickSource: return lesson::select(c, kPair);
    case Gesture::ClickTarget: return lesson::attach(c, kPair);
    case Gesture::PointerOverTarget: return lesson::complete(c, kPair);
    }
    // Reached only by a value outside the enumerators; the captions then come back unchanged.
    return c;
}

} // namespace

// Table columns store their values by metatype. The macro specialises a template of Qt's, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(PairCaptions)
Q_DECLARE_METATYPE(Gesture)
Q_DECLARE_METATYPE(lesson::PairState)

class ProtocolTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The states and transitions of one pair.
    void gestureMovesThePairBetweenStates_data()
    {
        QTest::addColumn<PairCaptions>("from");
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<PairCaptions>("to");
        using G = Gesture;
        QTest::newRow("free, click S") << kFree << G::ClickSource << kSelected;
        // attach() needs the arrow at the source: with "xxx" there, a click on the target changes
        // nothing.
        QTest::newRow("free, click T") << kFree << G::ClickTarget << kFree;
        QTest::newRow("free, pointer over T") << kFree << G::PointerOverTarget << kFree;
        QTest::newRow("selected, click S") << kSelected << G::ClickSource << kSelected;
        QTest::newRow("selected, click T") << kSelected << G::ClickTarget << kAttached;
        QTest::newRow("selected, pointer over T") << kSelected << G::PointerOverTarget << kSelected;
        QTest::newRow("attached, pointer over T")
            << kAttached << G::PointerOverTarget << kConnected;
        QTest::newRow("attached, click S") << kAttached << G::ClickSource << kAttached;
        QTest::newRow("attached, click T") << kAttached << G::ClickTarget << kAttached;
        // Selecting again takes back just the last step: the source goes from "00-1" to the arrow
        // while the target keeps "1-0", which is kAttached.
        QTest::newRow("connected, click S") << kConnected << G::ClickSource << kAttached;
        QTest::newRow("connected, click T") << kConnected << G::ClickTarget << kConnected;
        QTest::newRow("connected, pointer over T")
            << kConnected << G::PointerOverTarget << kConnected;
        // Whole texts, exactly: a caption that merely resembles the expected one does nothing.
        QTest::newRow("source shows \"-> \", click T")
            << PairCaptions{QStringLiteral("-> "), QStringLiteral("xxx")} << G::ClickTarget
            << PairCaptions{QStringLiteral("-> "), QStringLiteral("xxx")};
        QTest::newRow("target shows \"1-00\", pointer over T")
            << PairCaptions{QStringLiteral("->"), QStringLiteral("1-00")} << G::PointerOverTarget
            << PairCaptions{QStringLiteral("->"), QStringLiteral("1-00")};
    }
    void gestureMovesThePairBetweenStates()
    {
        QFETCH(PairCaptions, from);
        QFETCH(Gesture, gesture);
        QFETCH(PairCaptions, to);
        const PairCaptions after = apply(gesture, from);
        // Compared one caption at a time, so a failure shows which end is off.
        QCOMPARE(after.source, to.source);
        QCOMPARE(after.target, to.target);
    }

    // What the field counts, the check lights and the explanation names, from the captions.
    void captionsTellThePairsState_data()
    {
        QTest::addColumn<PairCaptions>("captions");
        QTest::addColumn<lesson::PairState>("state");
        using S = lesson::PairState;
        const auto pair = [](const char* source, const char* target) {
            return PairCaptions{QString::fromUtf8(source), QString::fromUtf8(target)};
        };
        QTest::newRow("free") << kFree << S::Free;
        QTest::newRow("selected") << kSelected << S::Selected;
        QTest::newRow("attached") << kAttached << S::Attached;
        QTest::newRow("complete") << kConnected << S::Complete;
        // The source's address at the target is enough for Attached, even beside a free source.
        // The row below has an address at the source only and counts as Free.
        QTest::newRow("attached, source free") << pair("xxx", "1-0") << S::Attached;
        QTest::newRow("source's address, target free") << pair("00-1", "xxx") << S::Free;
        // Captions the pair's own steps never give.
        QTest::newRow("source shows another address") << pair("00-2", "1-0") << S::Foreign;
        QTest::newRow("target shows another address") << pair("00-1", "1-1") << S::Foreign;
        QTest::newRow("target selected") << pair("->", "->") << S::Foreign;
        QTest::newRow("addresses swapped") << pair("1-0", "00-1") << S::Foreign;
        QTest::newRow("trailing blank") << pair("00-1 ", "1-0") << S::Foreign;
    }
    void captionsTellThePairsState()
    {
        QFETCH(PairCaptions, captions);
        QFETCH(lesson::PairState, state);
        QCOMPARE(lesson::pairState(captions, kPair), state);
    }
};

TEST_MAIN_APPLESS(ProtocolTest)
#include "test_protocol.moc"
