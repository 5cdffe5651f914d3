#pragma once

#include "lesson/station.h"

#include <QRect>
#include <QSize>

class QPainter;

namespace mux {

// A multiplexer's front panel as drawn on its station tab.
inline constexpr QSize kPanelSize{1185, 273};

// The width of a slot's column, on the panel and in the scheme above it.
inline constexpr int kSlotPitch = 55;

// Left edge, on the panel, of the column that holds `slot` (slot 0 is the rightmost);
// the CPU card stands in the column at 920.
constexpr int slotColumnLeft(int slot)
{
    return 865 - kSlotPitch * slot;
}
inline constexpr int kCpuColumnLeft = 920;

// The bounding box from (x1, y1) to (x2, y2), the right and bottom edges excluded.
constexpr QRect box(int x1, int y1, int x2, int y2)
{
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

// The LED of a card face standing in the column that starts at `left`.
constexpr QRect cardLedBox(int left)
{
    return box(left + 18, 40, left + 30, 52);
}

// The empty panel: body, ear holes, power switch, the LEDs and the CPU card, grid lines.
void paintPanel(QPainter& painter, lesson::Station station);

// The face of a card inserted in `slot`: lit LED, handle and its two screw heads.
void paintCardFace(QPainter& painter, int slot);

} // namespace mux
