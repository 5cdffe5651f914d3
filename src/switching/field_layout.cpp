/*
 * Works out where the panels and cells of a station's field stand from fixed pixel sizes and
 * pitches. A cell is placed from its panel's corner and the panel from the page's; cellGeometry
 * gives the two, and cellPlaces adds them up into page rectangles. Those are worked out for all
 * stations on the first call and kept.
 */
#include "switching/field_layout.h"

#include "lesson/field_cells.h"

#include <algorithm>
#include <array>

namespace switching {
namespace {

using lesson::Cell;

constexpr QSize kCellSize{32, 27};

// Rows: the timeslot header, then the four aggregate rows and the LAN row below it.
constexpr int kRowLeft = 16;
constexpr int kRowWidth = 1209;
// The rows' pitch as well as their height: row 1 starts at 56 + 33 = 89, right below row 0.
constexpr int kRowHeight = 33;
constexpr int kHeaderTop = 24;
constexpr int kFirstRowTop = 56;
constexpr int kRowCellLeft = 78;
constexpr int kRowCellPitch = 35;
constexpr int kRowCellTop = 4;

// Card panels: the port-number column, then one panel per tributary card.
constexpr int kCardTop = 296;
constexpr int kCardHeight = 321;
constexpr int kPortColumnWidth = 33;
constexpr int kCardLeft = 48;
constexpr int kCardPitch = 40;
// One pixel more than the pitch, so neighbouring panels share a column of pixels: the first covers
// 48 to 88 and the second starts at 88.
constexpr int kCardWidth = 41;
constexpr int kCardCellLeft = 8;
constexpr int kCardCellTop = 60;
constexpr int kCardCellPitch = 32;

QRect rowCell(int k)
{
    return {QPoint(kRowCellLeft + kRowCellPitch * k, kRowCellTop), kCellSize};
}

} // namespace

QRect headerRect()
{
    return {QPoint(kRowLeft, kHeaderTop), QSize(kRowWidth, kRowHeight)};
}

QRect rowRect(int index)
{
    return {QPoint(kRowLeft, kFirstRowTop + kRowHeight * index), QSize(kRowWidth, kRowHeight)};
}

QRect portColumnRect()
{
    return {QPoint(kRowLeft, kCardTop), QSize(kPortColumnWidth, kCardHeight)};
}

QRect cardRect(int k)
{
    return {QPoint(kCardLeft + kCardPitch * k, kCardTop), QSize(kCardWidth, kCardHeight)};
}

int cardCellTop(int port)
{
    return kCardCellTop + kCardCellPitch * port;
}

CellGeometry cellGeometry(const Cell& cell)
{
    if (cell.kind == Cell::Kind::Aggregate)
        return {rowRect(cell.row), rowCell(cell.index)};
    // The LAN card stands as a row under the aggregate ones, so its slot is sorted out before the
    // card panels are searched.
    if (cell.row == lesson::lanSlot(cell.station))
        return {rowRect(lesson::kAggregatePorts), rowCell(cell.index)};
    const std::vector<lesson::CardPanel> cards = lesson::cardPanels(cell.station);
    const auto card = std::find_if(cards.begin(), cards.end(),
                                   [&](const lesson::CardPanel& c) { return c.slot == cell.row; });
    // The panel's number is the card's position in cardPanels, not its slot.
    return {cardRect(static_cast<int>(card - cards.begin())),
            {QPoint(kCardCellLeft, cardCellTop(cell.index)), kCellSize}};
}

const std::vector<QRect>& cellPlaces(lesson::Station station)
{
    static const auto all = [] {
        std::array<std::vector<QRect>, lesson::kStations.size()> places;
        for (lesson::Station s : lesson::kStations)
            for (const Cell& c : lesson::fieldCells(s)) {
                const CellGeometry g = cellGeometry(c);
                // The first cell of row 0: panel corner (16, 56) plus cell corner (78, 4) gives
                // (94, 60).
                places[lesson::stationIndex(s)].push_back(g.cell.translated(g.panel.topLeft()));
            }
        return places;
    }();
    return all[lesson::stationIndex(station)];
}

} // namespace switching
