#include "switching/field_layout.h"

namespace switching {

std::vector<CardPanel> cardPanels(ui::Station station)
{
    const mux::SlotPlan& plan = mux::slotPlan(station);
    std::vector<CardPanel> panels;
    for (int slot = mux::kSlotCount - 1; slot >= 0; --slot) {
        const mux::Card card = plan[slot];
        if (card == mux::Card::Lan || card == mux::Card::ToP4 || card == mux::Card::Empty)
            continue;
        panels.push_back({slot, card, card == mux::Card::AK8 ? 8 : 4});
    }
    return panels;
}

std::vector<Cell> fieldCells(ui::Station station)
{
    std::vector<Cell> cells;
    for (int port = 0; port < kAggregatePorts; ++port)
        for (int t = 0; t < kTimeslots; ++t)
            cells.push_back(Cell::aggregate(station, port, t));
    const int lan = mux::lanSlot(station);
    for (int i = 0; i < kLanPorts; ++i)
        cells.push_back(Cell::port(station, lan, i));
    for (const CardPanel& panel : cardPanels(station))
        for (int i = 0; i < panel.ports; ++i)
            cells.push_back(Cell::port(station, panel.slot, i));
    return cells;
}

} // namespace switching
