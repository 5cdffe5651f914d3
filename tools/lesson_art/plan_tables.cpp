#include "plan_tables.h"

#include "mux/card_catalogue.h"
#include "switching/channel_plan.h"
#include "switching/field_layout.h"

namespace plan_tables {
namespace {

ui::Station stationAt(int station)
{
    return ui::kStations[static_cast<std::size_t>(station)];
}

Cell fromCell(const switching::Cell& c)
{
    return {c.kind == switching::Cell::Kind::Aggregate, c.row, c.index};
}

} // namespace

QString stationLetter(int station)
{
    return ui::stationLetter(stationAt(station));
}

std::vector<QString> directionNames()
{
    using switching::Direction;
    std::vector<QString> names;
    for (Direction d : {Direction::AV, Direction::BG, Direction::AD})
        names.push_back(switching::directionName(d));
    return names;
}

std::vector<QString> kindNames()
{
    std::vector<QString> names;
    for (switching::ConnectionKind kind : switching::kConnectionKinds)
        names.push_back(switching::connectionKindName(kind));
    return names;
}

std::vector<Channel> channels()
{
    std::vector<Channel> result;
    for (const switching::Channel& c : switching::channels()) {
        Channel channel{static_cast<int>(c.direction), static_cast<int>(c.kind), {}};
        for (const switching::Pair& p : switching::route(c))
            channel.route.push_back(
                {ui::stationIndex(p.source.station), fromCell(p.source), fromCell(p.target)});
        result.push_back(channel);
    }
    return result;
}

QString cardInSlot(int station, int slot)
{
    return mux::cardName(mux::slotPlan(stationAt(station))[static_cast<std::size_t>(slot)]);
}

int cardPorts(int station, int slot)
{
    if (slot == mux::lanSlot(stationAt(station)))
        return switching::kLanPorts;
    for (const switching::CardPanel& panel : switching::cardPanels(stationAt(station)))
        if (panel.slot == slot)
            return panel.ports;
    return 0;
}

QString address(int station, const Cell& cell)
{
    const ui::Station s = stationAt(station);
    return switching::cellAddress(cell.timeslot
                                      ? switching::Cell::aggregate(s, cell.row, cell.index)
                                      : switching::Cell::port(s, cell.row, cell.index));
}

} // namespace plan_tables
