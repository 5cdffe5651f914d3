#include "lesson/slot_verdict.h"

#include "lesson/card_catalogue.h"

namespace lesson {

SlotVerdict slotVerdict(Station station, int slot, const QString& text)
{
    const Card expected = slotPlan(station)[slot];
    if (text != cardName(expected))
        return {false, kSlotRefusal};
    if (expected == Card::Empty)
        return {false, kEmptySlotRight};
    return {true, {}};
}

} // namespace lesson
