#include "lesson/card_catalogue.h"

#include <algorithm>

namespace lesson {
namespace {

// How many cards of each tributary type a station holds, in catalogue order.
struct CardCounts {
    int ak8, al4, s64x4, lan, tch4, mb4;
};

constexpr std::array<CardCounts, 5> kCounts{{
    {1, 3, 3, 1, 3, 3}, // А
    {1, 1, 2, 1, 2, 2}, // Б
    {2, 1, 2, 1, 2, 2}, // В
    {1, 1, 2, 1, 2, 2}, // Г
    {2, 2, 2, 1, 2, 2}, // Д
}};

// Slot 0 holds the aggregate card; from slot 1 up the tributary cards follow in catalogue
// order, each as often as the station holds it; the slots above them stay empty.
constexpr SlotPlan planFromCounts(const CardCounts& c)
{
    SlotPlan plan{};
    plan.fill(Card::Empty);
    plan[0] = Card::ToP4;
    int slot = 1;
    const std::array<std::pair<Card, int>, 6> runs{{{Card::AK8, c.ak8},
                                                    {Card::AL4, c.al4},
                                                    {Card::S64x4, c.s64x4},
                                                    {Card::Lan, c.lan},
                                                    {Card::TCh4, c.tch4},
                                                    {Card::MB4, c.mb4}}};
    for (const auto& [card, count] : runs)
        for (int i = 0; i < count; ++i)
            plan[slot++] = card;
    return plan;
}

constexpr std::array<SlotPlan, 5> kPlans{planFromCounts(kCounts[0]), planFromCounts(kCounts[1]),
                                         planFromCounts(kCounts[2]), planFromCounts(kCounts[3]),
                                         planFromCounts(kCounts[4])};

} // namespace

QString cardName(Card card)
{
    switch (card) {
    case Card::AK8: return QStringLiteral("8АК");
    case Card::AL4: return QStringLiteral("4АЛ");
    case Card::S64x4: return QStringLiteral("4С64");
    case Card::Lan: return QStringLiteral("LAN");
    case Card::TCh4: return QStringLiteral("4ТЧ");
    case Card::MB4: return QStringLiteral("4МБ");
    case Card::ToP4: return QStringLiteral("4ToP");
    case Card::Empty: return QStringLiteral("пусто");
    }
    return {};
}

const SlotPlan& slotPlan(Station station)
{
    return kPlans[stationIndex(station)];
}

int lanSlot(Station station)
{
    const SlotPlan& plan = slotPlan(station);
    for (int s = 0; s < kSlotCount; ++s)
        if (plan[s] == Card::Lan)
            return s;
    return -1;
}

int cardCount(Station station, Card card)
{
    const SlotPlan& plan = slotPlan(station);
    return static_cast<int>(std::count(plan.begin(), plan.end(), card));
}

} // namespace lesson
