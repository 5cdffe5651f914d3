#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace ui {

// An LED of the lesson's equipment: a circle filled with `fill`, outlined with the
// painter's current pen, inscribed in `box`.
inline void drawLed(QPainter& painter, const QRect& box, const QColor& fill)
{
    painter.setBrush(fill);
    painter.drawEllipse(box);
}

} // namespace ui
