#pragma once

#include "indication/board_layout.h"

#include <QColor>

class QPainter;

namespace indication {

// The empty table with all indicators grey; draws no text, the page's labels carry it.
// Leaves the painter with the board pen and a grey brush.
void drawBoard(QPainter& painter);

// Fills the indicator of `place` with `fill`, outlined in the board pen.
void paintIndicator(QPainter& painter, const BoardPlace& place, const QColor& fill);

} // namespace indication
