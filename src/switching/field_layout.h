#pragma once

#include "mux/card_catalogue.h"
#include "switching/cell.h"

#include <vector>

namespace switching {

inline constexpr int kAggregatePorts = 4;
inline constexpr int kTimeslots = 32;
inline constexpr int kLanPorts = 16;

// One tributary card of a station's field, with as many cells as the card has ports.
struct CardPanel {
    int slot;
    mux::Card card;
    int ports;
};

// The tributary cards of the station's slot plan, left to right (descending slot).
std::vector<CardPanel> cardPanels(ui::Station station);

// Every cell of the station's field: the four aggregate rows, the LAN row, then the card
// panels left to right, each top to bottom.
std::vector<Cell> fieldCells(ui::Station station);

} // namespace switching
