/*
 * Exercises the model of a station's cross-connect field through the gestures it accepts: click,
 * pointerOver and enter. A pair goes from free to connected in three steps: a click on its source,
 * a click on its target, then the pointer over the target. The tests follow these steps in the two
 * captions, in completePairCount and in the captionChanged signals. CrossConnectFields holds a
 * field for each station, and a gesture or question about another station's cell has no effect on
 * a field.
 */
#include "lesson/cross_connect_field.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using lesson::Cell;
using lesson::CrossConnectField;
using lesson::CrossConnectFields;
using lesson::Station;

Q_DECLARE_METATYPE(lesson::Cell)

namespace {

// The result refers into the plan itself, so nothing is copied. The search result is dereferenced
// without a test against end, so the station must be the source station of at least one pair.
const lesson::Pair& firstPairOf(Station s)
{
    const auto& plan = lesson::crossConnectPlan();
    return *std::find_if(plan.begin(), plan.end(),
                         [s](const lesson::Pair& p) { return p.source.station == s; });
}

// The states of one pair, each reached by the mouse's gestures on the model.
enum class PairState { Free, Selected, Attached, Connected };

// Each state is reached by passing through the ones before it, so the early returns stop the
// sequence at the right step. The pair must be free when this is called.
void bringTo(CrossConnectField& field, const lesson::Pair& pair, PairState state)
{
    if (state == PairState::Free)
        return;
    field.click(pair.source);
    if (state == PairState::Selected)
        return;
    field.click(pair.target);
    if (state == PairState::Connected)
        field.pointerOver(pair.target);
}

} // namespace

// Stands outside the unnamed namespace because the macro specializes a template of Qt's and works
// only at global scope.
Q_DECLARE_METATYPE(PairState)

class CrossConnectFieldTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyCellStartsFreeAndOnlyFieldCellsHaveCaptions()
    {
        const CrossConnectFields fields;
        for (Station s : lesson::kStations) {
            const auto cells = lesson::fieldCells(s);
            QVERIFY(std::all_of(cells.begin(), cells.end(), [&fields](const Cell& c) {
                return fields.caption(c) == lesson::kFreeCaption;
            }));
            QCOMPARE(fields.field(s).completePairCount(), 0);
        }
        // Station В has no card in slot 11; a field never answers for another station.
        QVERIFY(fields.caption(Cell::port(Station::V, 11, 0)).isNull());
        // A null caption means that the field has no such cell. A cell that it has but that is not
        // connected gives kFreeCaption instead.
        QVERIFY(fields.field(Station::A).caption(Cell::aggregate(Station::B, 0, 1)).isNull());
    }

    // The worked example of station А, with the change signal of each step.
    void gesturesWriteThePairsCaptionsAndTellEachChange()
    {
        CrossConnectField field(Station::A);
        QSignalSpy changes(&field, &CrossConnectField::captionChanged);
        const Cell port = Cell::port(Station::A, 1, 0);
        const Cell timeslot = Cell::aggregate(Station::A, 0, 1);

        // With no source selected, neither hovering over a target nor clicking it changes a
        // caption.
        field.pointerOver(timeslot);
        field.click(timeslot);
        QCOMPARE(changes.count(), 0);

        field.click(port);
        QCOMPARE(field.caption(port), QStringLiteral("->"));
        field.click(timeslot);
        QCOMPARE(field.caption(timeslot), QStringLiteral("1-0"));
        // After the second click the target already shows "1-0", but the source still shows "->",
        // so the pair doesn't count yet.
        QCOMPARE(field.completePairCount(), 0);
        field.pointerOver(timeslot);
        QCOMPARE(field.caption(port), QStringLiteral("00-1"));
        QCOMPARE(field.completePairCount(), 1);

        // Three changes for three steps: the port when selected, the timeslot when attached, and
        // the port again when its mark gives way to "00-1".
        QCOMPARE(changes.count(), 3);
        QCOMPARE(changes.at(0).at(0).value<Cell>(), port);
        QCOMPARE(changes.at(1).at(0).value<Cell>(), timeslot);
        QCOMPARE(changes.at(2).at(0).value<Cell>(), port);

        // A click on the connected source shows "->" again until the pointer next comes by.
        field.click(port);
        // The target keeps the port's address, so the pair falls back to attached, not to free,
        // and the pointer alone completes it again with no second click on the target.
        QCOMPARE(field.completePairCount(), 0);
        field.pointerOver(timeslot);
        QCOMPARE(field.completePairCount(), 1);
    }

    void inertAndForeignCellsChangeNothing_data()
    {
        QTest::addColumn<Cell>("cell");
        // These four rows are cells that do belong to the field yet react to nothing; the last row
        // is a working cell, but of station Б, offered to the field of А.
        QTest::newRow("idle_timeslot_16") << Cell::aggregate(Station::A, 2, 16);
        QTest::newRow("row_03_of_A") << Cell::aggregate(Station::A, 3, 5);
        QTest::newRow("unpaired_row_00_of_B") << Cell::aggregate(Station::B, 0, 20);
        QTest::newRow("unpaired_row_01_of_B") << Cell::aggregate(Station::B, 1, 31);
        QTest::newRow("cell_of_another_station") << firstPairOf(Station::B).source;
    }

    void inertAndForeignCellsChangeNothing()
    {
        QFETCH(Cell, cell);
        CrossConnectField field(Station::A);
        // Only the field's own cells have a caption to compare; the foreign cell would give a null
        // string.
        if (cell.station == Station::A)
            QCOMPARE(field.caption(cell), lesson::kFreeCaption);
        QSignalSpy changes(&field, &CrossConnectField::captionChanged);
        field.click(cell);
        field.pointerOver(cell);
        QCOMPARE(changes.count(), 0);
    }

    // Enter is the pointer's step on an attached target and a click everywhere else.
    void enterCompletesAnAttachedTargetAndClicksElsewhere_data()
    {
        QTest::addColumn<PairState>("from");
        QTest::addColumn<bool>("onTarget");
        QTest::addColumn<PairState>("to");
        using S = PairState;
        // The eight rows are complete: four starting states, with Enter on either the source or
        // the target.
        QTest::newRow("free, enter S") << S::Free << false << S::Selected;
        // Enter on the target of a free pair acts as a click there, and a target can't be attached
        // before a source is selected.
        QTest::newRow("free, enter T") << S::Free << true << S::Free;
        QTest::newRow("selected, enter S") << S::Selected << false << S::Selected;
        QTest::newRow("selected, enter T") << S::Selected << true << S::Attached;
        QTest::newRow("attached, enter S") << S::Attached << false << S::Attached;
        QTest::newRow("attached, enter T") << S::Attached << true << S::Connected;
        // Acting as a click, Enter on a connected source puts "->" back while the target keeps its
        // address, which is the attached state.
        QTest::newRow("connected, enter S") << S::Connected << false << S::Attached;
        QTest::newRow("connected, enter T") << S::Connected << true << S::Connected;
    }
    void enterCompletesAnAttachedTargetAndClicksElsewhere()
    {
        QFETCH(PairState, from);
        QFETCH(bool, onTarget);
        QFETCH(PairState, to);
        const lesson::Pair& pair = firstPairOf(Station::B);
        // The second field is brought to the expected state with the mouse and serves as the
        // standard, so the test needs no caption written out.
        CrossConnectField byEnter(Station::B), byMouse(Station::B);
        bringTo(byEnter, pair, from);
        bringTo(byMouse, pair, to);
        byEnter.enter(onTarget ? pair.target : pair.source);
        QCOMPARE(byEnter.caption(pair.source), byMouse.caption(pair.source));
        QCOMPARE(byEnter.caption(pair.target), byMouse.caption(pair.target));
    }

    void enterOnInertAndForeignCellsChangesNothing()
    {
        CrossConnectField field(Station::A);
        QSignalSpy changes(&field, &CrossConnectField::captionChanged);
        // Two inert cells of А, then both ends of a pair of Б, so that neither a foreign source
        // nor a foreign target gets through.
        for (const Cell& cell :
             {Cell::aggregate(Station::A, 0, 16), Cell::aggregate(Station::A, 3, 5),
              firstPairOf(Station::B).source, firstPairOf(Station::B).target})
            field.enter(cell);
        QCOMPARE(changes.count(), 0);
    }

    void completingTheWholePlanCountsEveryPairOfEachStation()
    {
        CrossConnectFields fields;
        for (const lesson::Pair& p : lesson::crossConnectPlan()) {
            // The field is picked by the source's station, and the target is clicked in that same
            // field: both ends of a pair lie at one station.
            CrossConnectField& field = fields.field(p.source.station);
            field.click(p.source);
            field.click(p.target);
            field.pointerOver(p.target);
        }
        // The lesson's 234 connections, by station.
        QList<int> complete;
        // Counts are collected in the order of kStations, from А to Д. The expected figures add up
        // to the plan: 3 × 58 + 2 × 30 = 234.
        for (Station s : lesson::kStations)
            complete << fields.field(s).completePairCount();
        QCOMPARE(complete, (QList<int>{58, 58, 58, 30, 30}));
    }
};

TEST_MAIN_GUILESS(CrossConnectFieldTest)
#include "test_cross_connect_field.moc"
