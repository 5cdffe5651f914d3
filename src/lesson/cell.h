#pragma once

#include "lesson/station.h"

#include <QString>

#include <compare>
#include <cstdint>

namespace lesson {

// One cross-connect cell of a station's field.
struct Cell {
    enum class Kind : std::uint8_t {
        Aggregate, // a timeslot of one of the four E1 ports "0,0" … "0,3" of the 4ToP card
        Port,      // a port of a tributary card or of the LAN card
    };

    Station station;
    Kind kind;
    int row;   // aggregate port 0 … 3, or the card's slot
    int index; // timeslot 0 … 31, or the port on the card

    static constexpr Cell aggregate(Station s, int port, int timeslot)
    {
        return {s, Kind::Aggregate, port, timeslot};
    }
    static constexpr Cell port(Station s, int slot, int port)
    {
        return {s, Kind::Port, slot, port};
    }

    friend constexpr bool operator==(const Cell&, const Cell&) = default;
    friend constexpr auto operator<=>(const Cell&, const Cell&) = default;
};

// Timeslots 0 (frame alignment) and 16 (signalling) of an aggregate port carry no channel.
constexpr bool isIdleTimeslot(int timeslot)
{
    return timeslot == 0 || timeslot == 16;
}

// The text that names a cell, and so the caption its partner shows once connected:
// "0" + port digit + "-" + timeslot for an aggregate timeslot ("02-17"), slot + "-" + port
// for a card port ("1-5"). This is the only place that formats an address.
QString cellAddress(const Cell& cell);

// What a cell shows before anything is done with it, and once it is selected.
inline const QString kFreeCaption = QStringLiteral("xxx");
inline const QString kSelectedCaption = QStringLiteral("->");

// Read-only access to the captions of the five fields, for those that check them.
class CaptionSource {
public:
    virtual ~CaptionSource() = default;
    // The caption `cell` shows; empty for a cell no field has.
    virtual QString caption(const Cell& cell) const = 0;
};

} // namespace lesson
