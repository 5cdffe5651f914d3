/*
 * Paints the front panel in two layers: paintPanel draws the empty panel with its CPU card, and
 * paintCardFace adds one inserted card over it. Both place card parts by offsets from a column's
 * left edge, so the CPU card and the slot cards share the same helpers. Later shapes cover earlier
 * ones, which makes the drawing order part of the picture.
 */
#include "mux/front_panel.h"

#include "lesson/card_catalogue.h"
#include "ui/colours.h"
#include "ui/led.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <array>

namespace mux {
namespace {

void setUpPen(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(ui::colour::Black, 2, Qt::SolidLine));
}

// The handle is 15 wide; its right edge reaches 3 pixels further up and down.
void paintHandle(QPainter& painter, int left)
{
    const std::array<QPoint, 4> corners{
        {{left + 20, 100}, {left + 35, 97}, {left + 35, 210}, {left + 20, 207}}};
    painter.drawPolygon(corners.data(), static_cast<int>(corners.size()));
}

// Each head slightly overlaps an end of the handle: the upper one reaches down to 100, where the
// handle's sloping top runs from 100 to 97. Whichever is drawn last lies on top.
void paintScrewHeads(QPainter& painter, int left)
{
    painter.drawEllipse(box(left + 22, 89, left + 33, 100));
    painter.drawEllipse(box(left + 22, 207, left + 33, 218));
}

// The holes span 5 to 35 and 1145 to 1175, outside the grid, which runs from 40 to 1140.
constexpr std::array<int, 2> kEarHoleLefts{5, 1145};
constexpr std::array<int, 2> kEarHoleTops{50, 193};
constexpr int kEarHoleSize = 30;

// The power supply's lit LEDs, under "ГИВ", "60В", "5В" and "Питание".
constexpr std::array<int, 4> kPowerLedTops{97, 128, 159, 224};
constexpr int kPowerLedLeft = 998;
constexpr int kLedSize = 12;

constexpr int kGridBottom = kPanelSize.height();
constexpr int kStripTop = 245;
constexpr int kPowerSupplyRight = 1140;

} // namespace

void paintPanel(QPainter& painter, lesson::Station station)
{
    setUpPen(painter);
    painter.setBrush(ui::colour::Silver);
    painter.drawRect(box(0, 0, kPanelSize.width(), kPanelSize.height()));

    painter.setBrush(ui::colour::GradientInactiveCaption);
    for (int x : kEarHoleLefts) {
        for (int y : kEarHoleTops) {
            painter.drawEllipse(box(x, y, x + kEarHoleSize, y + kEarHoleSize));
            const int middle = x + kEarHoleSize / 2;
            painter.drawLine(middle, y, middle, y + kEarHoleSize);
        }
    }

    painter.setBrush(ui::colour::DkShadow3D);
    painter.drawRect(box(1090, 195, 1130, 235));
    painter.drawLine(1110, 198, 1110, 207);
    painter.drawEllipse(box(1105, 222, 1115, 232));
    // The topmost LED stays dark; the four in kPowerLedTops are lit.
    ui::drawLed(painter, box(kPowerLedLeft, 66, kPowerLedLeft + kLedSize, 66 + kLedSize),
                ui::colour::DkShadow3D);

    ui::drawLed(painter, cardLedBox(kCpuColumnLeft), ui::colour::Lime);
    for (int y : kPowerLedTops)
        ui::drawLed(painter, box(kPowerLedLeft, y, kPowerLedLeft + kLedSize, y + kLedSize),
                    ui::colour::Lime);

    // Station Д's CPU card was fitted like any other card: handle first, screw heads on top.
    painter.setBrush(ui::colour::DkShadow3D);
    if (station == lesson::Station::D) {
        paintHandle(painter, kCpuColumnLeft);
        paintScrewHeads(painter, kCpuColumnLeft);
    } else {
        paintScrewHeads(painter, kCpuColumnLeft);
        paintHandle(painter, kCpuColumnLeft);
    }

    // Eighteen lines from 40 (slot 15) to 40 + 55 * 17 = 975: both edges of the sixteen slots and
    // the CPU card's right edge.
    for (int k = 0; k <= lesson::kSlotCount + 1; ++k) {
        const int x = slotColumnLeft(lesson::kSlotCount - 1) + kSlotPitch * k;
        painter.drawLine(x, 0, x, kGridBottom);
    }
    painter.drawLine(kPowerSupplyRight, 0, kPowerSupplyRight, kGridBottom);
    painter.drawLine(slotColumnLeft(lesson::kSlotCount - 1), kStripTop, kPowerSupplyRight,
                     kStripTop);
}

void paintCardFace(QPainter& painter, int slot)
{
    // Slot 3 starts at 865 - 55 * 3 = 700, so its LED spans 718 to 730.
    const int left = slotColumnLeft(slot);
    setUpPen(painter);
    ui::drawLed(painter, cardLedBox(left), ui::colour::Lime);
    painter.setBrush(ui::colour::DkShadow3D);
    paintHandle(painter, left);
    paintScrewHeads(painter, left);
}

} // namespace mux
