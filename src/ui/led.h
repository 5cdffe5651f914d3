#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace ui {

// An LED of the lesson's equipment: a circle filled with `fill`, outlined with the
// painter's current pen, inscribed in `box`. As on the equipment's drawings, the box's
// right and bottom edges lie outside the circle, so a 20 x 20 box gives a 20 pixel circle.
inline void drawLed(QPainter& painter, const QRect& box, const QColor& fill)
{
    painter.setBrush(fill);
    painter.drawEllipse(box.adjusted(0, 0, -1, -1));
}

} // namespace ui
