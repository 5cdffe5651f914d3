/*
 * Compares the chosen text with the planned card's name first, so the empty-slot message appears
 * only for a right choice.
 */
#include "mux/slot_verdict.h"

#include "mux/card_catalogue.h"

namespace mux {

SlotVerdict slotVerdict(ui::Station station, int slot, const QString& text)
{
    const Card expected = slotPlan(station)[slot];
    if (text != cardName(expected))
        return {false, kSlotRefusal};
    if (expected == Card::Empty)
        return {false, kEmptySlotRight};
    return {true, {}};
}

} // namespace mux
