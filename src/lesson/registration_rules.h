#pragma once

#include "lesson/station.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace lesson {

// An aggregate connection as the station's caption names it: the partner and the port group.
struct AggregateConnection {
    Station partner;
    const char* ports; // "00,01"
};

// An "elsetup" command: own port group, the partner whose address it names, the partner's group.
struct SetupCommand {
    const char* ports;
    Station partner;
    const char* partnerPorts;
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
    {{{{Station::B, "00,01"}, {Station::D, "02,03"}}},
     {{{"0,1", Station::B, "0,1"}, {"2,3", Station::D, "2,3"}}}, std::nullopt},
    {{{{Station::A, "00,01"}, {Station::V, "02,03"}}},
     {{{"0,1", Station::A, "0,1"}, {"2,3", Station::V, "2,3"}}}, std::nullopt},
    {{{{Station::B, "02,03"}, {Station::G, "00,01"}}},
     {{{"0,1", Station::G, "0,1"}, {"2,3", Station::B, "2,3"}}}, std::nullopt},
    {{{{Station::V, "00,01"}, {Station::D, "02,03"}}},
     {{{"0,1", Station::V, "0,1"}, {"2,3", Station::D, "0,1"}}}, std::nullopt},
    {{{{Station::G, "00,01"}, {Station::A, "02,03"}}},
     {{{"0,1", Station::G, "2,3"}, {"2,3", Station::A, "2,3"}}},
     std::array<SetupCommand, 2>{{{"0,1", Station::A, "0,1"}, {"0,1", Station::G, "2,3"}}}},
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
