#include "switching/cell_walk.h"

#include <cstdlib>
#include <utility>

namespace switching {
namespace {

bool inLine(const QRect& a, const QRect& b, bool horizontal)
{
    return horizontal ? a.top() <= b.bottom() && b.top() <= a.bottom()
                      : a.left() <= b.right() && b.left() <= a.right();
}

} // namespace

int walkFrom(const std::vector<QRect>& places, int from, Walk walk)
{
    const bool horizontal = walk != Walk::Up && walk != Walk::Down;
    // Home and End look for the farthest cell of the line, the arrows for the nearest.
    const bool farthest = walk == Walk::RowStart || walk == Walk::RowEnd;
    const int sign = walk == Walk::Right || walk == Walk::Down || walk == Walk::RowEnd ? 1 : -1;
    const QPoint origin = places[from].center();
    int best = from;
    std::pair<int, int> bestOffset; // along the key (negated for Home and End), across it
    for (int i = 0; i < static_cast<int>(places.size()); ++i) {
        if (!inLine(places[i], places[from], horizontal))
            continue;
        const QPoint d = places[i].center() - origin;
        const int along = sign * (horizontal ? d.x() : d.y());
        if (along <= 0)
            continue;
        const std::pair<int, int> offset{farthest ? -along : along,
                                         std::abs(horizontal ? d.y() : d.x())};
        if (best == from || offset < bestOffset) {
            best = i;
            bestOffset = offset;
        }
    }
    return best;
}

} // namespace switching
