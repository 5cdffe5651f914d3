#pragma once

#include "lesson/cell.h"

#include <QRect>

#include <vector>

// Where everything of a station's cross-connect field stands on its page, in the page's
// pixels, with no widget: the pages build from it and the arrow keys walk by it.
namespace switching {

// The header above the rows, with the timeslot numbers.
QRect headerRect();

// Row `index` of the field: 0 … 3 the aggregate ports, 4 the LAN card.
QRect rowRect(int index);

// The column of port numbers left of the card panels.
QRect portColumnRect();

// The `k`-th card panel from the left.
QRect cardRect(int k);

// The top of the cell of port `port` on a card panel, in the panel's pixels: where the port
// column writes its number too.
int cardCellTop(int port);

// A cell's panel (its row or card) on the page, and the cell on that panel.
struct CellGeometry {
    QRect panel;
    QRect cell;
};

// Where `cell` stands; the cell must be one of its station's field.
CellGeometry cellGeometry(const lesson::Cell& cell);

// The cells of the station's field in the order of lesson::fieldCells, each where it stands
// on the page.
const std::vector<QRect>& cellPlaces(lesson::Station station);

} // namespace switching
