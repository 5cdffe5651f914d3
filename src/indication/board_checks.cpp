#include "indication/board_checks.h"

#include <iterator>

namespace indication {
namespace {

using lesson::Channel;

// The number of each check's "Проверить" button, in the order of lesson::channels(): by
// direction, then by line of the channel table, row 1 first.
// clang-format off
constexpr int kCheckButtons[] = {
    // А-В
    613, 614, 615, 616, 634,
    636, 637, 638, 639, 644,
    660, 661, 662, 663, 664,
    993, 992, 991, 990, 989, 988,
    801, 800, 799, 798, 797, 796,
    994,
    // Б-Г
    794, 793, 792, 791, 790, 789,
    788, 787,
    781, 780, 779, 778, 665, 795, 1014,
    1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023,
    1024, 1025, 1026, 1027, 1028, 1029,
    1015,
    // А-Д
    1013, 1012, 1011,
    1007, 1006, 1005, 1004, 1003, 1002, 1001,
    1000, 999, 998, 997, 612, 1030, 1031,
    1033, 1034, 1035, 1036, 1037, 1038,
    1041, 1042, 1043, 1044, 1045, 1046,
    1032,
};
// clang-format on

// A kind's channels fill its sections in board order: the "ОЦК" rows that do not fit on the
// left half continue at the top of the right half.
BoardPlace placeOf(const Channel& c)
{
    int row = c.number;
    for (int s = 0; s < static_cast<int>(kSections.size()); ++s) {
        if (kSections[s].kind != c.kind)
            continue;
        if (row <= sectionRows(s))
            return {s, c.direction, row};
        row -= sectionRows(s);
    }
    return {-1, c.direction, 0};
}

} // namespace

const std::vector<BoardCheck>& boardChecks()
{
    static const std::vector<BoardCheck> checks = [] {
        const auto& lessonChecks = lesson::channelChecks();
        Q_ASSERT(lessonChecks.size() == std::size(kCheckButtons));
        std::vector<BoardCheck> all;
        for (std::size_t i = 0; i < lessonChecks.size(); ++i)
            all.push_back({lessonChecks[i], placeOf(lessonChecks[i].channel),
                           QStringLiteral("Button") + QString::number(kCheckButtons[i])});
        return all;
    }();
    return checks;
}

} // namespace indication
