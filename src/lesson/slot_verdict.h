#pragma once

#include "lesson/station.h"

#include <QString>

namespace lesson {

// What the page does about an entry chosen in the slot box of (station, slot).
struct SlotVerdict {
    bool drawFace = false; // the right card: its face goes onto the front panel
    QString message;       // shown in a message box when not empty
};

// The page's two answers: a wrong choice, and the right "пусто" in an empty slot.
inline const QString kSlotRefusal =
    QStringLiteral("             Неправильно !\r\r         Смотрите рисунок!  ");
inline const QString kEmptySlotRight = QStringLiteral("      Правильно !");

// `text` is the slot plan's entry for (station, slot): exactly, case-sensitively, untrimmed.
bool slotRight(Station station, int slot, const QString& text);

// Judges `text` against the station's slot plan, as slotRight() does.
SlotVerdict slotVerdict(Station station, int slot, const QString& text);

} // namespace lesson
