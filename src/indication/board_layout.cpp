/*
 * Turns a place on the board (section, column, row) into pixel rectangles for the cell, its
 * indicator and its button. The y comes from the section's top and row height in kSections, the x
 * from the column edges of its half in kHalves. Callers must pass a section that indexes kSections
 * and a row counted from 1, since both go straight into the arithmetic.
 */
#include "indication/board_layout.h"

#include <algorithm>

namespace indication {
namespace {

using lesson::Direction;

constexpr int kIndicatorSize = 20;
constexpr int kIndicatorInset = 9;
constexpr QSize kButtonSize{65, 25};

// The enumerator's value is the array index, so the enumerators must keep the order of pairLeft
// and kButtonInset, where Б-Г comes second.
int columnIndex(Direction d)
{
    return static_cast<int>(d);
}

// The buttons of the Б-Г columns stand a little further right.
constexpr std::array<int, 3> kButtonInset{68, 72, 68};

// Buttons that do not keep their section's offset from the row top.
struct ButtonException {
    int section;
    Direction column;
    int row;
    // A y on the board, not an offset. By the usual rule the button of section 2, row 5 would
    // stand at 537 + 4 * 36 + 3 = 684; here it stands at 683.
    int top;
    int height;
};

// clang-format off
constexpr std::array<ButtonException, 6> kButtonExceptions{{
    {2, Direction::BG, 5, 683, 25},
    {2, Direction::AD, 5, 683, 25},
    {6, Direction::AV, 1, 470, 25},
    {6, Direction::BG, 1, 470, 25},
    {6, Direction::AD, 1, 470, 25},
    {6, Direction::AD, 6, 680, 21},
}};
// clang-format on

int rowTop(const BoardPlace& place)
{
    const Section& s = kSections[place.section];
    return s.top + (place.row - 1) * s.rowHeight;
}

int columnLeft(const BoardPlace& place)
{
    return halfColumns(kSections[place.section].half).pairLeft[columnIndex(place.column)];
}

int columnRight(const BoardPlace& place)
{
    const HalfColumns& h = halfColumns(kSections[place.section].half);
    const int c = columnIndex(place.column);
    return c + 1 < static_cast<int>(h.pairLeft.size()) ? h.pairLeft[c + 1] : h.right;
}

} // namespace

const HalfColumns& halfColumns(Half half)
{
    return kHalves[static_cast<int>(half)];
}

int sectionRows(int section)
{
    // Worked out once: the board is painted at every visit of its page.
    static const std::array<int, kSections.size()> rows = [] {
        std::array<int, kSections.size()> counted{};
        for (std::size_t i = 0; i < kSections.size(); ++i) {
            const Section& s = kSections[i];
            if (s.rows != kRestOfKind) {
                counted[i] = s.rows;
                continue;
            }
            for (Direction d : lesson::kDirections)
                counted[i] = std::max(counted[i], lesson::channelCount(d, s.kind));
            // Sections are worked out in table order, so the earlier counts are final here. If the
            // busiest direction had 7 channels, the right-hand DigitalChannel section would get 7
            // - 5 = 2 rows.
            for (std::size_t earlier = 0; earlier < i; ++earlier)
                if (kSections[earlier].kind == s.kind)
                    counted[i] -= counted[earlier];
        }
        return counted;
    }();
    return rows[static_cast<std::size_t>(section)];
}

// Searches forward only, so kSections must list the sections of each half from top to bottom.
int sectionBottom(int section)
{
    const Half half = kSections[section].half;
    for (int s = section + 1; s < static_cast<int>(kSections.size()); ++s)
        if (kSections[s].half == half)
            return kSections[s].top;
    return kBoardSize.height();
}

QRect cellRect(const BoardPlace& place)
{
    const int top = rowTop(place);
    // Section 2, row 5 starts at 681 and would end at 717, but the board ends at 713, so the cell
    // is 32 high instead of 36.
    const int bottom =
        std::min(top + kSections[place.section].rowHeight, sectionBottom(place.section));
    const int left = columnLeft(place);
    return {left, top, columnRight(place) - left, bottom - top};
}

QRect indicatorBox(const BoardPlace& place)
{
    return {columnLeft(place) + kIndicatorInset,
            rowTop(place) + kSections[place.section].indicatorOffset, kIndicatorSize,
            kIndicatorSize};
}

QRect buttonGeometry(const BoardPlace& place)
{
    const int left = columnLeft(place) + kButtonInset[columnIndex(place.column)];
    for (const ButtonException& e : kButtonExceptions)
        if (e.section == place.section && e.column == place.column && e.row == place.row)
            return {left, e.top, kButtonSize.width(), e.height};
    return {QPoint(left, rowTop(place) + kSections[place.section].buttonOffset), kButtonSize};
}

} // namespace indication
