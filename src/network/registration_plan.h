#pragma once

#include "ui/station.h"

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

namespace network {

// An aggregate connection as the station's caption names it: the partner and the port group.
struct AggregateConnection {
    ui::Station partner;
    const char* ports; // "00,01"
};

// An "elsetup" command: own port group, the partner whose address it names, the partner's group.
struct SetupCommand {
    const char* ports;
    ui::Station partner;
    const char* partnerPorts;
};

// A station's figure on the map, in map coordinates.
struct Figure {
    QRect circle; // bounding box
    std::array<QLine, 2> lines;
};

// One multiplexer of the registration page: where its block stands, what it must be told,
// and how it is drawn into the map once registered.
struct Multiplexer {
    QPoint title;
    QPoint typeBox;
    QPoint commandBox;
    const char* checkButton; // objectName
    std::array<AggregateConnection, 2> connections;
    std::array<SetupCommand, 2> setup;
    Figure figure;
    QPoint mapLabel; // page coordinates
};

// Station Г's second command names the partner's ports 0,1, and both of Д's commands start
// with ports 0,1, the first also naming А's ports 0,1: these are the lesson's answers.
// clang-format off
inline constexpr std::array<Multiplexer, 5> kMultiplexers{{
    {{8, 128}, {40, 216}, {264, 120}, "Button635",
     {{{ui::Station::B, "00,01"}, {ui::Station::D, "02,03"}}},
     {{{"0,1", ui::Station::B, "0,1"}, {"2,3", ui::Station::D, "2,3"}}},
     {QRect(QPoint(205, 20), QPoint(225, 40)), {{{205, 30, 140, 40}, {225, 30, 290, 40}}}},
     {936, 520}},
    {{8, 320}, {40, 408}, {264, 304}, "Button655",
     {{{ui::Station::A, "00,01"}, {ui::Station::V, "02,03"}}},
     {{{"0,1", ui::Station::A, "0,1"}, {"2,3", ui::Station::V, "2,3"}}},
     {QRect(QPoint(360, 80), QPoint(380, 100)), {{{370, 80, 290, 40}, {370, 100, 350, 135}}}},
     {1048, 560}},
    {{8, 504}, {40, 592}, {264, 488}, "Button659",
     {{{ui::Station::B, "02,03"}, {ui::Station::G, "00,01"}}},
     {{{"0,1", ui::Station::G, "0,1"}, {"2,3", ui::Station::B, "2,3"}}},
     {QRect(QPoint(290, 170), QPoint(310, 190)), {{{310, 180, 350, 135}, {290, 180, 215, 180}}}},
     {1016, 624}},
    {{624, 136}, {664, 224}, {888, 120}, "Button782",
     {{{ui::Station::V, "00,01"}, {ui::Station::D, "02,03"}}},
     {{{"0,1", ui::Station::V, "0,1"}, {"2,3", ui::Station::D, "0,1"}}},
     {QRect(QPoint(120, 170), QPoint(140, 190)), {{{120, 180, 80, 135}, {140, 180, 215, 180}}}},
     {864, 624}},
    {{624, 320}, {664, 408}, {888, 304}, "Button783",
     {{{ui::Station::G, "00,01"}, {ui::Station::A, "02,03"}}},
     {{{"0,1", ui::Station::A, "0,1"}, {"0,1", ui::Station::G, "2,3"}}},
     {QRect(QPoint(50, 80), QPoint(70, 100)), {{{60, 100, 80, 135}, {60, 80, 140, 40}}}},
     {832, 560}},
}};
// clang-format on

inline const Multiplexer& multiplexer(ui::Station s)
{
    return kMultiplexers[ui::stationIndex(s)];
}

// "192.168.0.20" … "192.168.0.24".
QString ipAddress(ui::Station s);

// "Соединение А-Б 00,01 4ТоР" (Cyrillic "4ТоР").
QString connectionCaption(ui::Station s, const AggregateConnection& connection);

// The four lines that register a station: its address, the host table, its two connections.
std::array<QString, 4> expectedCommands(ui::Station s);

inline const QString kExpectedType = QStringLiteral("точка-многоточка");
inline const QStringList kTypeEntries{QStringLiteral("точка-точка"), kExpectedType};

// The whole text of a type box is right.
bool judgeType(const QString& text);

// The first four lines of `boxText` (lines split at '\n'; a missing line reads as empty, later
// lines are not read) are exactly the station's commands.
bool judgeCommands(ui::Station s, const QString& boxText);

inline const QString kTypeWrong = QStringLiteral(" Неправильно ");
inline const QString kCommandsWrong =
    QStringLiteral("             Неправильно \r\r         Смотрите теорию  ");

} // namespace network
