#pragma once

#include "lesson/card_catalogue.h"
#include "lesson/field_cells.h"
#include "lesson/station.h"

#include <QString>

#include <vector>

// The lesson's tables as the theory page's generated chapters read them: the channels with
// the cross-connections of their routes, and the slot plans, in plain indices for the page's
// writer; plan_tables.cpp reads them from the lesson core.
namespace plan_tables {

inline constexpr int kStationCount = static_cast<int>(lesson::kStations.size());
inline constexpr int kSlotCount = lesson::kSlotCount;
inline constexpr int kAggregatePorts = lesson::kAggregatePorts;
inline constexpr int kTimeslots = lesson::kTimeslots;

// A cross-connect cell of one station's field.
struct Cell {
    bool timeslot; // a timeslot of an aggregate port; otherwise a card or LAN port
    int row;       // aggregate port 0…3, or the card's slot
    int index;     // timeslot 0…31, or the port on the card
};

// One cross-connection: the trainee selects the source and attaches the target.
struct Connection {
    int station; // 0 = А … 4 = Д
    Cell source;
    Cell target;
};

struct Channel {
    int direction;                 // index into directionNames()
    int kind;                      // index into kindNames()
    std::vector<Connection> route; // one per station, from the near end to the far end
};

QString stationLetter(int station);
// "А-В", "Б-Г", "А-Д".
std::vector<QString> directionNames();
// The connection kinds as the indicator board names them, in the capacity table's order.
std::vector<QString> kindNames();
// The 88 channels, grouped by direction and kind.
std::vector<Channel> channels();
// The card the slot plan puts into a slot ("4ToP", "8АК" … "пусто").
QString cardInSlot(int station, int slot);
// The cells a card in a slot has in the station's field (the LAN card: its LAN row; an empty
// slot: none).
int cardPorts(int station, int slot);
// What the partner of a connected cell shows: "02-17", "1-5".
QString address(int station, const Cell& cell);

} // namespace plan_tables
