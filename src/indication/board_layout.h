#pragma once

#include "switching/channel_plan.h"

#include <QRect>
#include <QSize>

#include <array>

namespace indication {

// The board is two tables side by side, each with a label column and three pair columns.
enum class Half { Left, Right };

inline constexpr QSize kBoardSize{1265, 713};
inline constexpr int kHeaderBottom = 43;

// The horizontal extent of a half and the left edges of its pair columns (А-В, Б-Г, А-Д).
struct HalfColumns {
    int left;
    std::array<int, 3> pairLeft;
    int right;
};

inline constexpr std::array<HalfColumns, 2> kHalves{{
    {0, {212, 352, 492}, 632},
    {632, {844, 984, 1124}, 1265},
}};

// The rows of one connection kind on one half. A section ends where the next one of its half
// begins, or at the board's bottom, which may cut its last row short.
struct Section {
    Half half;
    switching::ConnectionKind kind;
    int top;
    int rows;
    int rowHeight;
    int indicatorOffset; // row top to indicator top
    int buttonOffset;    // row top to button top
};

// clang-format off
inline constexpr std::array<Section, 7> kSections{{
    {Half::Left,  switching::ConnectionKind::DirectDigital,  43,  6, 38, 8,  5},
    {Half::Left,  switching::ConnectionKind::RemoteExchange, 271, 7, 38, 8,  5},
    {Half::Left,  switching::ConnectionKind::DigitalChannel, 537, 5, 36, 8,  3},
    {Half::Right, switching::ConnectionKind::DigitalChannel, 43,  2, 38, 8,  5},
    {Half::Right, switching::ConnectionKind::Lan,            119, 1, 38, 8,  5},
    {Half::Right, switching::ConnectionKind::TransitVoice,   157, 8, 38, 8,  5},
    {Half::Right, switching::ConnectionKind::DirectLocal,    461, 6, 42, 12, 5},
}};
// clang-format on

// One cell of a pair column.
struct BoardPlace {
    int section; // into kSections
    switching::Direction column;
    int row; // from 1 within the section

    friend constexpr bool operator==(const BoardPlace&, const BoardPlace&) = default;
};

const HalfColumns& halfColumns(Half half);

// The y of the line under a section's last row.
int sectionBottom(int section);

// The cell between its four grid lines: right() + 1 and bottom() + 1 are the far lines.
QRect cellRect(const BoardPlace& place);

// The 20 × 20 square the indicator circle is inscribed in.
QRect indicatorBox(const BoardPlace& place);

// The "Проверить" button of the cell.
QRect buttonGeometry(const BoardPlace& place);

} // namespace indication
