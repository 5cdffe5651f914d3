/*
 * Paints a fixed picture and replays a list of marks over it. drawMark() measures each mark with a
 * trial recording, and the area found limits both the update and the later replays. The order of
 * the list is the stacking order.
 */
#include "ui/surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPicture>

#include <algorithm>

namespace ui {
namespace {

// The pixels `paint` touches: its recorded bounds, widened by a pixel for the pen's
// rounding and for antialiased edges.
QRect areaOf(const Surface::Paint& paint)
{
    // The paint function runs here before any frame does, so it must draw the same each time it is
    // called.
    QPicture record;
    QPainter painter(&record);
    paint(painter);
    painter.end();
    return record.boundingRect().adjusted(-1, -1, 1, 1);
}

} // namespace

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
    const QRect area = areaOf(mark);
    marks_.push_back({key, std::move(mark), area});
    update(area);
}

void Surface::clearMarks()
{
    QRegion area;
    for (const Mark& m : marks_)
        area += m.area;
    marks_.clear();
    update(area);
}

void Surface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (picture_) {
        // Keeps a pen or transform set by the picture from reaching the marks.
        painter.save();
        picture_(painter);
        painter.restore();
    }
    for (const Mark& m : marks_) {
        if (!event->region().intersects(m.area))
            continue;
        painter.save();
        m.paint(painter);
        painter.restore();
    }
}

} // namespace ui
