#pragma once

#include "lesson/station.h"

#include <QLine>
#include <QPoint>
#include <QRect>

#include <array>

namespace network {

// A station's figure on the map, in map coordinates.
struct Figure {
    QRect circle; // bounding box
    std::array<QLine, 2> lines;
};

// One multiplexer's block of the registration page: where it stands, its check button, and
// how it is drawn into the map once registered.
struct MultiplexerBlock {
    QPoint title;
    QPoint typeBox;
    QPoint commandBox;
    const char* checkButton; // objectName
    Figure figure;
    QPoint mapLabel; // page coordinates
};

// clang-format off
inline constexpr std::array<MultiplexerBlock, lesson::kStations.size()> kMultiplexerBlocks{{
    {{8, 128}, {40, 216}, {264, 120}, "Button635",
     {QRect(QPoint(205, 20), QPoint(225, 40)), {{{205, 30, 140, 40}, {225, 30, 290, 40}}}},
     {936, 520}},
    {{8, 320}, {40, 408}, {264, 304}, "Button655",
     {QRect(QPoint(360, 80), QPoint(380, 100)), {{{370, 80, 290, 40}, {370, 100, 350, 135}}}},
     {1048, 560}},
    {{8, 504}, {40, 592}, {264, 488}, "Button659",
     {QRect(QPoint(290, 170), QPoint(310, 190)), {{{310, 180, 350, 135}, {290, 180, 215, 180}}}},
     {1016, 624}},
    {{624, 136}, {664, 224}, {888, 120}, "Button782",
     {QRect(QPoint(120, 170), QPoint(140, 190)), {{{120, 180, 80, 135}, {140, 180, 215, 180}}}},
     {864, 624}},
    {{624, 320}, {664, 408}, {888, 304}, "Button783",
     {QRect(QPoint(50, 80), QPoint(70, 100)), {{{60, 100, 80, 135}, {60, 80, 140, 40}}}},
     {832, 560}},
}};
// clang-format on

inline const MultiplexerBlock& multiplexerBlock(lesson::Station s)
{
    return kMultiplexerBlocks[lesson::stationIndex(s)];
}

} // namespace network
