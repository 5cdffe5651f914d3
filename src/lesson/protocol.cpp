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
    if (captions.target == cellAddress(pair.source))
        captions.source = cellAddress(pair.target);
    return captions;
}

} // namespace lesson
