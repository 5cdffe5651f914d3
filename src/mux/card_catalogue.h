#pragma once

#include "ui/station.h"

#include <QString>

#include <array>

namespace mux {

// The entries of every slot box, in catalogue order.
enum class Card { AK8, AL4, S64x4, Lan, TCh4, MB4, ToP4, Empty };

inline constexpr std::array<Card, 8> kCatalogue{Card::AK8,  Card::AL4, Card::S64x4, Card::Lan,
                                                Card::TCh4, Card::MB4, Card::ToP4,  Card::Empty};

// The entry's text: Cyrillic letters, except "LAN" and "4ToP", which are Latin.
QString cardName(Card card);

inline constexpr int kSlotCount = 16;

using SlotPlan = std::array<Card, kSlotCount>;

// The expected entry of every slot of a station, slot 0 first.
const SlotPlan& slotPlan(ui::Station station);

// The slot that holds the station's LAN card.
int lanSlot(ui::Station station);

}  // namespace mux
