/*
 * Finds the cell that an arrow, Home or End leads to by comparing the rectangles of a field's
 * cells. The search over bare rectangles does the geometry; the one over cells turns a cell into
 * its index, runs that search and turns the answer back into a cell. A key that leads nowhere
 * gives back the starting cell.
 */
#include "switching/cell_walk.h"

#include "lesson/field_cells.h"
#include "switching/field_layout.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace switching {
namespace {

// Both ends count: QRect's bottom and right are the last pixels inside, so one shared pixel is
// enough.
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
        // Positive in the key's direction, so the test below drops the cells behind and `from`
        // itself.
        const int along = sign * (horizontal ? d.x() : d.y());
        if (along <= 0)
            continue;
        // Pairs compare the distance along the key first. For End, cells 35 and 70 pixels away
        // give -35 and -70, and the smaller, -70, wins.
        const std::pair<int, int> offset{farthest ? -along : along,
                                         std::abs(horizontal ? d.y() : d.x())};
        // `from` never gets here, so `best == from` means that nothing is found yet; a full tie
        // keeps the earlier cell.
        if (best == from || offset < bestOffset) {
            best = i;
            bestOffset = offset;
        }
    }
    return best;
}

lesson::Cell walkFrom(const lesson::Cell& from, Walk walk)
{
    static const auto fields = [] {
        std::array<std::vector<lesson::Cell>, lesson::kStations.size()> cells;
        for (lesson::Station s : lesson::kStations)
            cells[lesson::stationIndex(s)] = lesson::fieldCells(s);
        return cells;
    }();
    const std::vector<lesson::Cell>& cells = fields[lesson::stationIndex(from.station)];
    const auto at = std::find(cells.begin(), cells.end(), from);
    if (at == cells.end())
        return from;
    // One index serves both lists because cellPlaces keeps the order of fieldCells.
    return cells[walkFrom(cellPlaces(from.station), static_cast<int>(at - cells.begin()), walk)];
}

} // namespace switching
