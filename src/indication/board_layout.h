#pragma once

#include "lesson/channel_plan.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace indication {

// The board is two tables side by side, each with a label column and three pair columns.
enum class Half { Left, Right };

inline constexpr QSize kBoardSize{1265, 713};
inline constexpr int kHeaderBottom = 43;

// The horizontal extent of a half, the left edges of its pair columns (in the order of
// lesson::kDirections) and where the header labels of the columns stand.
struct HalfColumns {
    int left;
    std::array<int, 3> pairLeft;
    int right;
    QPoint kindHeader;
    std::array<QPoint, 3> pairHeader;
};

// clang-format off
inline constexpr std::array<HalfColumns, 2> kHalves{{
    {0,   {212, 352, 492},   632,  {24, 8},  {{{264, 8}, {408, 8}, {544, 8}}}},
    {632, {844, 984, 1124},  1265, {656, 8}, {{{904, 8}, {1040, 8}, {1176, 8}}}},
}};
// clang-format on

// The rows of one connection kind on one half. A section ends where the next one of its half
// begins, or at the board's bottom, which may cut its last row short.
struct Section {
    Half half;
    lesson::ConnectionKind kind;
    int top;
    int rows; // as many as fit where the kind goes on in a later section, else kRestOfKind
    int rowHeight;
    int indicatorOffset; // row top to indicator top
    int buttonOffset;    // row top to button top
    QPoint label;        // the kind's name
    int labelHeight;
};

// The rows a kind's last section holds: one per channel of the kind's busiest direction, less
// those of its earlier sections.
inline constexpr int kRestOfKind = 0;

// clang-format off
inline constexpr std::array<Section, 7> kSections{{
    {Half::Left,  lesson::ConnectionKind::DirectDigital,  43,  kRestOfKind, 38, 8,  5, {16, 128},  16},
    {Half::Left,  lesson::ConnectionKind::RemoteExchange, 271, kRestOfKind, 38, 8,  5, {40, 360},  13},
    {Half::Left,  lesson::ConnectionKind::DigitalChannel, 537, 5,           36, 8,  3, {80, 624},  16},
    {Half::Right, lesson::ConnectionKind::DigitalChannel, 43,  kRestOfKind, 38, 8,  5, {720, 72},  16},
    {Half::Right, lesson::ConnectionKind::Lan,            119, kRestOfKind, 38, 8,  5, {720, 126}, 16},
    {Half::Right, lesson::ConnectionKind::TransitVoice,   157, kRestOfKind, 38, 8,  5, {696, 272}, 16},
    {Half::Right, lesson::ConnectionKind::DirectLocal,    461, kRestOfKind, 42, 12, 5, {656, 576}, 16},
}};
// clang-format on

// The rows of section `section` (into kSections).
int sectionRows(int section);

// One cell of a pair column.
struct BoardPlace {
    int section; // into kSections
    lesson::Direction column;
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
