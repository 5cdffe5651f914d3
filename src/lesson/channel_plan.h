#pragma once

#include "lesson/cell.h"

#include <array>
#include <vector>

namespace lesson {

// The three directions the channels run in across the ring.
enum class Direction { AV, BG, AD };

// In the order of the columns of the capacity table and the indicator board.
inline constexpr std::array<Direction, 3> kDirections{Direction::AV, Direction::BG, Direction::AD};

// "А-В", "Б-Г", "А-Д".
QString directionName(Direction direction);

// The six connection kinds, in the order the capacity table and the indicator board list them.
enum class ConnectionKind {
    DirectDigital,
    RemoteExchange,
    DigitalChannel,
    Lan,
    TransitVoice,
    DirectLocal
};

inline constexpr std::array<ConnectionKind, 6> kConnectionKinds{
    ConnectionKind::DirectDigital, ConnectionKind::RemoteExchange, ConnectionKind::DigitalChannel,
    ConnectionKind::Lan,           ConnectionKind::TransitVoice,   ConnectionKind::DirectLocal};

// "Прямой абонент ЦБ", "Вынос абонентской", "ОЦК", "ЛВС", "Транзит КТЧ", "Прямой абонент МБ".
QString connectionKindName(ConnectionKind kind);

// One end-to-end channel.
struct Channel {
    Direction direction;
    ConnectionKind kind;
    int number;        // 1 … among the channels of its direction and kind
    Cell origin;       // the card or LAN port at the near end
    int aggregatePort; // the near end's aggregate port on the first link
    int timeslot;      // the channel's timeslot on the first link
    Cell end;          // the card or LAN port at the far end
};

// The 88 channels of the lesson, grouped by direction and kind.
const std::vector<Channel>& channels();

// How many channels of `kind` run in `direction`.
int channelCount(Direction direction, ConnectionKind kind);

// One connection of the plan: the trainee selects the source and attaches the target.
struct Pair {
    Cell source;
    Cell target;
    friend constexpr bool operator==(const Pair&, const Pair&) = default;
};

// The connections a channel needs, one per station it passes, from the near end to the far end.
// Along the channel each pair runs from the cell where the channel enters the station (or its
// origin port) to the cell where it leaves (or its end port).
struct Route {
    std::array<Pair, 3> pairs;
    int count;
    const Pair* begin() const { return pairs.data(); }
    const Pair* end() const { return pairs.data() + count; }
};

// The connections of `channel`.
Route route(const Channel& channel);

// The 234 pairs of the five fields: the routes of all channels.
const std::vector<Pair>& crossConnectPlan();

// Some pair of the plan has `cell` at one of its ends.
bool inPlan(const Cell& cell);

} // namespace lesson
