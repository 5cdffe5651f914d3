/*
 * Joins row and index into a cell's address; a leading zero keeps aggregate timeslots apart from
 * card ports.
 */
#include "lesson/cell.h"

namespace lesson {

QString cellAddress(const Cell& cell)
{
    if (cell.kind == Cell::Kind::Aggregate)
        return QLatin1Char('0') + QString::number(cell.row) + QLatin1Char('-') +
               QString::number(cell.index);
    return QString::number(cell.row) + QLatin1Char('-') + QString::number(cell.index);
}

} // namespace lesson
