/*
 * Paints the board in layers: background, grid, crosses over cells without a channel, then the
 * grey indicators. Geometry comes from the board layout and the occupied cells from boardChecks().
 * The helpers draw with whatever pen drawBoard() has set, so their order there matters;
 * paintIndicator() sets its own pen and can repaint one indicator separately.
 */
#include "indication/indicator_board.h"

#include "indication/board_checks.h"
#include "ui/colours.h"
#include "ui/led.h"

#include <QPainter>

#include <algorithm>
#include <tuple>

namespace indication {
namespace {

using lesson::Direction;

QPen boardPen(int width)
{
    return QPen(ui::colour::Black, width);
}

// Compares section, column and row together, scanning all checks for each cell asked about.
bool hasChannel(const BoardPlace& place)
{
    const auto& checks = boardChecks();
    return std::any_of(checks.begin(), checks.end(),
                       [&place](const BoardCheck& c) { return c.place == place; });
}

void drawGrid(QPainter& p)
{
    const int right = kBoardSize.width();
    const int bottom = kBoardSize.height();
    p.drawLine(0, kHeaderBottom, right, kHeaderBottom);
    p.drawLine(kHalves[1].left, 0, kHalves[1].left, bottom);

    // Lines between the sections of a half, left half first.
    for (const Section& s : kSections) {
        const HalfColumns& h = halfColumns(s.half);
        // A section that starts at the header needs no line of its own, as the header line already
        // runs there.
        if (s.top != kHeaderBottom)
            p.drawLine(h.left, s.top, h.right, s.top);
    }
    for (const HalfColumns& h : kHalves)
        for (int x : h.pairLeft)
            p.drawLine(x, 0, x, bottom);

    // Row lines run across the pair columns only.
    for (int section = 0; section < static_cast<int>(kSections.size()); ++section) {
        const Section& s = kSections[section];
        const HalfColumns& h = halfColumns(s.half);
        // Starts at 1 and stops before the row count because the outer edges are section lines or
        // the board's border. Section 2, with 5 rows of 36 from 537, gets lines at 573, 609, 645
        // and 681.
        for (int r = 1; r < sectionRows(section); ++r) {
            const int y = s.top + r * s.rowHeight;
            p.drawLine(h.pairLeft[0], y, h.right, y);
        }
    }
}

// A section is sized for its busiest direction, so columns with fewer channels have cells left
// over.
void crossOutEmptyCells(QPainter& p)
{
    for (int s = 0; s < static_cast<int>(kSections.size()); ++s)
        for (Direction column : lesson::kDirections)
            for (int row = 1; row <= sectionRows(s); ++row) {
                const BoardPlace place{s, column, row};
                if (hasChannel(place))
                    continue;
                const QRect c = cellRect(place);
                // QRect::right() is left + width - 1, so 1 is added to bring the diagonals onto
                // the grid lines.
                const int right = c.right() + 1;
                const int bottom = c.bottom() + 1;
                p.drawLine(c.left(), c.top(), right, bottom);
                p.drawLine(right, c.top(), c.left(), bottom);
            }
}

// Column by column (left half first), each from top to bottom.
void drawIdleIndicators(QPainter& p)
{
    // Pointers are sorted rather than the checks, whose order in boardChecks() serves as their
    // numbering.
    std::vector<const BoardCheck*> order;
    for (const BoardCheck& c : boardChecks())
        order.push_back(&c);
    const auto key = [](const BoardCheck* c) {
        return std::tuple(kSections[c->place.section].half, c->place.column, c->place.section,
                          c->place.row);
    };
    std::sort(order.begin(), order.end(),
              [&key](const BoardCheck* a, const BoardCheck* b) { return key(a) < key(b); });
    for (const BoardCheck* c : order)
        ui::drawLed(p, indicatorBox(c->place), ui::colour::Gray);
}

} // namespace

void drawBoard(QPainter& painter)
{
    painter.setPen(boardPen(2));
    painter.setBrush(ui::colour::BtnFace);
    // Filled with the brush, so it must come before everything else or it would cover it.
    painter.drawRect(QRect(QPoint(0, 0), kBoardSize));
    drawGrid(painter);
    // The grid is drawn with the pen of width 2; the crosses and indicator outlines take this
    // thinner one.
    painter.setPen(boardPen(1));
    crossOutEmptyCells(painter);
    drawIdleIndicators(painter);
}

void paintIndicator(QPainter& painter, const BoardPlace& place, const QColor& fill)
{
    painter.setPen(boardPen(1));
    ui::drawLed(painter, indicatorBox(place), fill);
}

} // namespace indication
