/*
 * Translates the lesson core's stations, cells and channels into plain indices and text, and back
 * again where the core has to be asked. Stations travel as positions in kStations, and directions
 * and kinds as their enum values. Nothing is stored: each call reads the core's tables anew.
 */
#include "plan_tables.h"

#include "lesson/card_catalogue.h"
#include "lesson/channel_plan.h"
#include "lesson/field_cells.h"

namespace plan_tables {
namespace {

// The index is not checked, so callers must keep it within 0…kStationCount - 1.
lesson::Station stationAt(int station)
{
    return lesson::kStations[static_cast<std::size_t>(station)];
}

Cell fromCell(const lesson::Cell& c)
{
    return {c.kind == lesson::Cell::Kind::Aggregate, c.row, c.index};
}

} // namespace

QString stationLetter(int station)
{
    return lesson::stationLetter(stationAt(station));
}

// Channel::direction is the enum's value used as an index into this list, so kDirections must keep
// the enum's order; kindNames() and Channel::kind depend on each other in the same way.
std::vector<QString> directionNames()
{
    std::vector<QString> names;
    for (lesson::Direction d : lesson::kDirections)
        names.push_back(lesson::directionName(d));
    return names;
}

std::vector<QString> kindNames()
{
    std::vector<QString> names;
    for (lesson::ConnectionKind kind : lesson::kConnectionKinds)
        names.push_back(lesson::connectionKindName(kind));
    return names;
}

std::vector<Channel> channels()
{
    std::vector<Channel> result;
    for (const lesson::Channel& c : lesson::channels()) {
        // The route starts empty and is filled below with one connection for each pair, in the
        // order the core gives them. The station is taken from the source cell alone.
        Channel channel{static_cast<int>(c.direction), static_cast<int>(c.kind), {}};
        for (const lesson::Pair& p : lesson::route(c))
            channel.route.push_back(
                {lesson::stationIndex(p.source.station), fromCell(p.source), fromCell(p.target)});
        result.push_back(channel);
    }
    return result;
}

QString cardInSlot(int station, int slot)
{
    return lesson::cardName(lesson::slotPlan(stationAt(station))[static_cast<std::size_t>(slot)]);
}

int cardPorts(int station, int slot)
{
    // The LAN slot is answered first, from its own constant; other slots are looked up among the
    // card panels, and a slot without a panel has 0 ports.
    if (slot == lesson::lanSlot(stationAt(station)))
        return lesson::kLanPorts;
    for (const lesson::CardPanel& panel : lesson::cardPanels(stationAt(station)))
        if (panel.slot == slot)
            return panel.ports;
    return 0;
}

// Reverses fromCell: the plain cell does not hold its station, so it has to be passed in to
// rebuild the core's cell.
QString address(int station, const Cell& cell)
{
    const lesson::Station s = stationAt(station);
    return lesson::cellAddress(cell.timeslot ? lesson::Cell::aggregate(s, cell.row, cell.index)
                                             : lesson::Cell::port(s, cell.row, cell.index));
}

} // namespace plan_tables
