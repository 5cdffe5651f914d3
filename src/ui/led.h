#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace ui {

// An LED of the lesson's equipment: a circle filled with `fill` and outlined with the
// painter's current pen, inscribed in `box` the way the equipment's drawings are: the
// outline lies inside the box, whose right and bottom edges stay outside the circle.
inline void drawLed(QPainter& painter, const QRect& box, const QColor& fill)
{
    const qreal half = qMax<qreal>(painter.pen().widthF(), 1.0) / 2;
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(box).adjusted(half, half, -half, -half));
}

} // namespace ui
