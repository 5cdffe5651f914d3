#pragma once

#include "lesson/card_catalogue.h"
#include "lesson/cell.h"

#include <vector>

namespace lesson {

// A field's aggregate rows "0,0" … "0,3", their timeslots, and the cells of its LAN row.
inline constexpr int kAggregatePorts = 4;
inline constexpr int kTimeslots = 32;
inline constexpr int kLanPorts = 16;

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

// A cell as the theory's plan names it, so that the trainee can look it up there:
// "4ToP 0,2, КИ 17", "слот 1 «8АК», порт 0", "LAN (слот 8), порт 6".
QString cellName(const Cell& cell);

} // namespace lesson
