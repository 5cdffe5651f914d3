#pragma once

#include "lesson/station.h"

#include <QString>

#include <array>

namespace lesson {

// The entries of every slot box, in catalogue order.
enum class Card { AK8, AL4, S64x4, Lan, TCh4, MB4, ToP4, Empty };

inline constexpr std::array<Card, 8> kCatalogue{Card::AK8,  Card::AL4, Card::S64x4, Card::Lan,
                                                Card::TCh4, Card::MB4, Card::ToP4,  Card::Empty};

// The entry's text: Cyrillic letters, except "LAN" and "4ToP", which are Latin.
QString cardName(Card card);

// The ports of a tributary card: eight on an "8АК", four on the others.
constexpr int cardPorts(Card card)
{
    return card == Card::AK8 ? 8 : 4;
}

// The card slots of a multiplexer, numbered 0 … 15 from right to left.
inline constexpr int kSlotCount = 16;

// The lettering of the two fixed blocks beside the slots: the CPU card and the power supply.
inline const QString kCpuCardName = QStringLiteral("ЦП 91");
inline const QString kPowerSupplyName = QStringLiteral("БП220");

// One expected entry per slot, slot 0 first.
using SlotPlan = std::array<Card, kSlotCount>;

// The expected entry of every slot of a station, slot 0 first.
const SlotPlan& slotPlan(Station station);

// The slot that holds the station's LAN card.
int lanSlot(Station station);

// How many cards of `card` the station's slot plan holds.
int cardCount(Station station, Card card);

} // namespace lesson
