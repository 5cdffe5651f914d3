#pragma once

#include "lesson/card_catalogue.h"
#include "lesson/cell.h"

#include <vector>

namespace lesson {

// A field's aggregate rows "0,0" … "0,3", their timeslots, and the cells of its LAN row.
inline constexpr int kAggregatePorts = 4;
inline constexpr int kTimeslots = 32;
inline constexpr int kLanPorts = 16;

// A place for every cell a field can have: the aggregate rows, then 16 ports per slot.
inline constexpr int kCellPlaces = kAggregatePorts * kTimeslots + kSlotCount * kLanPorts;

// The place of `cell` within its station's field, 0 … kCellPlaces - 1, or -1 for a row or
// index no field has.
constexpr int cellPlace(const Cell& cell)
{
    if (cell.row < 0 || cell.index < 0)
        return -1;
    if (cell.kind == Cell::Kind::Aggregate)
        return cell.row < kAggregatePorts && cell.index < kTimeslots
                   ? cell.row * kTimeslots + cell.index
                   : -1;
    return cell.row < kSlotCount && cell.index < kLanPorts
               ? kAggregatePorts * kTimeslots + cell.row * kLanPorts + cell.index
               : -1;
}

// Station А's rows 0,0 and 0,2 carry card addresses such as "14-3", longer than those of
// the other rows, and show them in a smaller font; so do the idle timeslots of row 0,0.
constexpr bool showsLongAddresses(const Cell& cell)
{
    return cell.kind == Cell::Kind::Aggregate && cell.station == Station::A &&
           (cell.row == 0 || (cell.row == 2 && !isIdleTimeslot(cell.index)));
}

// The cells a card has in a field: the LAN card its whole LAN row.
constexpr int fieldPorts(Card card)
{
    return card == Card::Lan ? kLanPorts : cardPorts(card);
}

// One tributary card of a station's field, with as many cells as the card has ports.
struct CardPanel {
    int slot;
    Card card;
    int ports;
};

// The tributary cards of the station's slot plan, left to right (descending slot).
std::vector<CardPanel> cardPanels(Station station);

// Every cell of the station's field: the four aggregate rows, the LAN row, then the card
// panels left to right, each top to bottom.
std::vector<Cell> fieldCells(Station station);

// An aggregate port as the field's rows name it: "0,2".
QString aggregatePortName(int port);

// The card that holds the port `cell` (a card or LAN port) by the station's slot plan.
Card cardOf(const Cell& cell);

// A cell as the theory's plan names it, so that the trainee can look it up there:
// "4ToP 0,2, КИ 17", "слот 1 «8АК», порт 0", "LAN (слот 8), порт 6".
QString cellName(const Cell& cell);

// The row or card that `cell` belongs to, in the same form: "4ToP 0,2", "слот 1 «8АК»",
// "LAN (слот 8)".
QString cellRowName(const Cell& cell);

// Several cells of the row of `first` in the same form, their indices written as `indices`
// ("1–15", "0, 2"): "4ToP 0,2, КИ 1–15", "слот 1 «8АК», порты 0–3".
QString cellsName(const Cell& first, const QString& indices, bool several);

} // namespace lesson
