#include "mux/slot_verdict.h"

#include "mux/card_catalogue.h"

namespace mux {

SlotVerdict slotVerdict(ui::Station station, int slot, const QString& text)
{
    const Card expected = slotPlan(station)[slot];
    if (text != cardName(expected))
        return {false,
                QStringLiteral("             Неправильно !\r\r         Смотрите рисунок!  ")};
    if (expected == Card::Empty)
        return {false, QStringLiteral("      Правильно !")};
    return {true, {}};
}

} // namespace mux
