#pragma once

#include "lesson/channel_plan.h"

#include <QString>

namespace lesson {

// What a cell of a field does: a source is selected and later shows its target's address,
// a target takes its source's address; any other cell ignores the trainee.
enum class Role { Inert, Source, Target };

// A cell's role, with its pair when it has one.
struct CellRole {
    Role role = Role::Inert;
    const Pair* pair = nullptr; // the pair of a source or target, from crossConnectPlan()
};

// The role of `cell` in the plan.
CellRole roleOf(const Cell& cell);

// The captions of one pair's two cells: together they are the pair's whole state.
struct PairCaptions {
    QString source;
    QString target;
    friend bool operator==(const PairCaptions&, const PairCaptions&) = default;
};

// Where a pair stands, by what its two cells show.
enum class PairState {
    Free,     // nothing made: the target shows no address
    Selected, // the source shows "->", the target nothing yet
    Attached, // the target shows the source's address, the source not yet the target's
    Complete, // each cell shows the other's address
    Foreign,  // a cell shows a caption no step of this pair gives it: another pair's
};

// The state of `pair` whose cells show `captions`.
PairState pairState(const PairCaptions& captions, const Pair& pair);
PairState pairState(const CaptionSource& captions, const Pair& pair);

// A click on the source: it shows "->", whatever it showed before.
PairCaptions select(PairCaptions captions, const Pair& pair);

// A click on the target: it takes the source's address, if the source shows exactly "->".
PairCaptions attach(PairCaptions captions, const Pair& pair);

// The pointer moving over the target: once the pair is attached, the source takes the
// target's address.
PairCaptions complete(PairCaptions captions, const Pair& pair);

} // namespace lesson
