#pragma once

#include "lesson/station.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace lesson {

// The two aggregate ports of one link: 0,0 and 0,1, or 0,2 and 0,3.
struct PortGroup {
    int first;
};

inline constexpr PortGroup kPorts01{0};
inline constexpr PortGroup kPorts23{2};

// The group as a station's caption writes it: "00,01".
QString captionPorts(PortGroup group);

// The group as a command writes it: "0,1".
QString commandPorts(PortGroup group);

// An aggregate connection as the station's caption names it: the partner and the port group.
struct AggregateConnection {
    Station partner;
    PortGroup ports;
};

// An "elsetup" command: own port group, the partner whose address it names, the partner's group.
struct SetupCommand {
    PortGroup ports;
    Station partner;
    PortGroup partnerPorts;
};

// What registers one multiplexer: its two aggregate connections and its two setup commands.
struct Registration {
    std::array<AggregateConnection, 2> connections;
    // One command per link, as its captions name the port groups at both ends; own group
    // 0,1 first.
    std::array<SetupCommand, 2> setup;
    // A second pair of set-up lines that registers the station as well, since lab handouts
    // print it: Д's older lines, which name А's group 0,1 (it faces Б) and Д's group 0,1 twice.
    std::optional<std::array<SetupCommand, 2>> olderSetup;
};

// Station Г's second command names the partner's ports 0,1: the link Г-Д ends on Д's group 0,1.
// clang-format off
inline constexpr std::array<Registration, kStations.size()> kRegistrations{{
    {{{{Station::B, kPorts01}, {Station::D, kPorts23}}},
     {{{kPorts01, Station::B, kPorts01}, {kPorts23, Station::D, kPorts23}}}, std::nullopt},
    {{{{Station::A, kPorts01}, {Station::V, kPorts23}}},
     {{{kPorts01, Station::A, kPorts01}, {kPorts23, Station::V, kPorts23}}}, std::nullopt},
    {{{{Station::B, kPorts23}, {Station::G, kPorts01}}},
     {{{kPorts01, Station::G, kPorts01}, {kPorts23, Station::B, kPorts23}}}, std::nullopt},
    {{{{Station::V, kPorts01}, {Station::D, kPorts23}}},
     {{{kPorts01, Station::V, kPorts01}, {kPorts23, Station::D, kPorts01}}}, std::nullopt},
    {{{{Station::G, kPorts01}, {Station::A, kPorts23}}},
     {{{kPorts01, Station::G, kPorts23}, {kPorts23, Station::A, kPorts23}}},
     std::array<SetupCommand, 2>{{{kPorts01, Station::A, kPorts01}, {kPorts01, Station::G, kPorts23}}}},
}};
// clang-format on

// The registration of station `s`.
inline const Registration& registration(Station s)
{
    return kRegistrations[stationIndex(s)];
}

// "192.168.0.20" … "192.168.0.24".
QString ipAddress(Station s);

// "Соединение А-Б 00,01 4ТоР" (Cyrillic "4ТоР").
QString connectionCaption(Station s, const AggregateConnection& connection);

// The four lines that register a station: its address, the host table, its two connections.
std::array<QString, 4> expectedCommands(Station s);

// Every set of four lines that registers the station: its commands, then those with its
// older set-up lines, if it has them.
std::vector<std::array<QString, 4>> acceptedCommands(Station s);

// The connection types a type box offers, and the right one.
inline const QString kExpectedType = QStringLiteral("точка-многоточка");
inline const QStringList kTypeEntries{QStringLiteral("точка-точка"), kExpectedType};

// The whole text of a type box is right.
bool judgeType(const QString& text);

// The first four lines of `boxText` (lines split at '\n'; a missing line reads as empty, later
// lines are not read) are exactly one set of the station's accepted commands.
bool judgeCommands(Station s, const QString& boxText);

// The page's answers to a wrong type and to wrong commands.
inline const QString kTypeWrong = QStringLiteral(" Неправильно ");
inline const QString kCommandsWrong =
    QStringLiteral("             Неправильно \r\r         Смотрите теорию  ");

} // namespace lesson
