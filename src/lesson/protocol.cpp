#include "lesson/protocol.h"

#include <map>

namespace lesson {

CellRole roleOf(const Cell& cell)
{
    static const std::map<Cell, CellRole> roles = [] {
        std::map<Cell, CellRole> m;
        for (const Pair& p : crossConnectPlan()) {
            m[p.source] = {Role::Source, &p};
            m[p.target] = {Role::Target, &p};
        }
        return m;
    }();
    const auto it = roles.find(cell);
    return it == roles.end() ? CellRole{} : it->second;
}

namespace {

// What one cell of a pair shows, against the pair.
enum class Shows { Free, Selected, Partner, Other };

Shows shows(const QString& caption, const Cell& partner)
{
    if (caption == kFreeCaption)
        return Shows::Free;
    if (caption == kSelectedCaption)
        return Shows::Selected;
    return caption == cellAddress(partner) ? Shows::Partner : Shows::Other;
}

// By what the source shows (rows) and the target (columns), in the order of Shows. A target
// is never selected, so "->" on it is as foreign as another pair's address. With the target
// free nothing is made, whatever address the source shows.
using S = PairState;
// clang-format off
constexpr PairState kStates[4][4]{
    //             Free         Selected    Partner      Other
    /* Free     */ {S::Free,     S::Foreign, S::Attached, S::Foreign},
    /* Selected */ {S::Selected, S::Foreign, S::Attached, S::Foreign},
    /* Partner  */ {S::Free,     S::Foreign, S::Complete, S::Foreign},
    /* Other    */ {S::Foreign,  S::Foreign, S::Foreign,  S::Foreign},
};
// clang-format on

} // namespace

PairState pairState(const PairCaptions& captions, const Pair& pair)
{
    return kStates[static_cast<int>(shows(captions.source, pair.target))]
                  [static_cast<int>(shows(captions.target, pair.source))];
}

PairState pairState(const CaptionSource& captions, const Pair& pair)
{
    return pairState({captions.caption(pair.source), captions.caption(pair.target)}, pair);
}

PairCaptions select(PairCaptions captions, const Pair&)
{
    captions.source = kSelectedCaption;
    return captions;
}

PairCaptions attach(PairCaptions captions, const Pair& pair)
{
    if (captions.source == kSelectedCaption)
        captions.target = cellAddress(pair.source);
    return captions;
}

PairCaptions complete(PairCaptions captions, const Pair& pair)
{
    if (pairState(captions, pair) == PairState::Attached)
        captions.source = cellAddress(pair.target);
    return captions;
}

} // namespace lesson
