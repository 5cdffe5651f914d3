/*
 * Compares a chosen entry with the card name planned for its slot; slotVerdict refuses wrong
 * entries first, so its later steps see only right ones.
 */
#include "lesson/slot_verdict.h"

#include "lesson/card_catalogue.h"

namespace lesson {

bool slotRight(Station station, int slot, const QString& text)
{
    return text == cardName(slotPlan(station)[slot]);
}

SlotVerdict slotVerdict(Station station, int slot, const QString& text)
{
    if (!slotRight(station, slot, text))
        return {false, kSlotRefusal};
    if (slotPlan(station)[slot] == Card::Empty)
        return {false, kEmptySlotRight};
    return {true, {}};
}

} // namespace lesson
