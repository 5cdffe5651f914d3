#include "ui/surface.h"

#include <QPainter>

#include <algorithm>

namespace ui {

Surface::Surface(QWidget* parent, const QRect& geometry, Paint picture)
    : QWidget(parent), picture_(std::move(picture))
{
    setGeometry(geometry);
}

void Surface::drawMark(int key, Paint mark)
{
    if (!isVisible())
        return;
    std::erase_if(marks_, [key](const Mark& m) { return m.key == key; });
    marks_.push_back({key, std::move(mark)});
    repaint();
}

void Surface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (picture_) {
        painter.save();
        picture_(painter);
        painter.restore();
    }
    for (const Mark& m : marks_) {
        painter.save();
        m.paint(painter);
        painter.restore();
    }
}

void Surface::hideEvent(QHideEvent* event)
{
    marks_.clear();
    QWidget::hideEvent(event);
}

} // namespace ui
