#pragma once

#include "lesson/cell.h"

#include <QRect>

#include <vector>

namespace switching {

// The keys that move the focus over the cells of a field: the arrows, Home and End.
enum class Walk { Left, Right, Up, Down, RowStart, RowEnd };

// The cell that `walk` reaches from cell `from`, the cells standing at `places`. An arrow goes
// to the nearest cell that stands straight that way, in line with `from` (sharing some of its
// rows of pixels for Left and Right, some of its columns for Up and Down), the one least
// offset across the key among equally near ones. Home and End go to the first and last cell
// of `from`'s line. Where no cell stands that way, the answer is `from`: the focus stays.
int walkFrom(const std::vector<QRect>& places, int from, Walk walk);

// The cell of `from`'s field that `walk` reaches, the cells standing where the field's layout
// puts them.
lesson::Cell walkFrom(const lesson::Cell& from, Walk walk);

} // namespace switching
