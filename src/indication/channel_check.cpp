/*
 * Builds one record per channel of the switching plan, holding its board place, its button's name
 * and the captions its cells must show, and later judges a channel by comparing live captions with
 * that record. The records are made on the first call of channelChecks() and then stay fixed;
 * checkChannel() keeps no state, so each call reads the captions afresh.
 */
#include "indication/channel_check.h"

#include <algorithm>

namespace indication {
namespace {

using switching::Channel;
using switching::Direction;
using K = switching::ConnectionKind;

// The buttons of each kind and pair on each half, row 1 first (0 ends a line).
struct ButtonLine {
    K kind;
    Direction pair;
    // Part of the key because DigitalChannel has lines on both halves for the pairs BG and AD.
    Half half;
    // Unused places at the end are zero-filled. The BG line of TransitVoice uses all eight, so a
    // longer line needs a larger array.
    std::array<int, 8> buttons;
};

// clang-format off
constexpr std::array<ButtonLine, 20> kButtonLines{{
    {K::DirectDigital,  Direction::AV, Half::Left,  {613, 614, 615, 616, 634}},
    {K::DirectDigital,  Direction::BG, Half::Left,  {794, 793, 792, 791, 790, 789}},
    {K::DirectDigital,  Direction::AD, Half::Left,  {1013, 1012, 1011}},
    {K::RemoteExchange, Direction::AV, Half::Left,  {636, 637, 638, 639, 644}},
    {K::RemoteExchange, Direction::BG, Half::Left,  {788, 787}},
    {K::RemoteExchange, Direction::AD, Half::Left,  {1007, 1006, 1005, 1004, 1003, 1002, 1001}},
    {K::DigitalChannel, Direction::AV, Half::Left,  {660, 661, 662, 663, 664}},
    {K::DigitalChannel, Direction::BG, Half::Left,  {781, 780, 779, 778, 665}},
    {K::DigitalChannel, Direction::AD, Half::Left,  {1000, 999, 998, 997, 612}},
    {K::DigitalChannel, Direction::BG, Half::Right, {795, 1014}},
    {K::DigitalChannel, Direction::AD, Half::Right, {1030, 1031}},
    {K::Lan,            Direction::AV, Half::Right, {994}},
    {K::Lan,            Direction::BG, Half::Right, {1015}},
    {K::Lan,            Direction::AD, Half::Right, {1032}},
    {K::TransitVoice,   Direction::AV, Half::Right, {993, 992, 991, 990, 989, 988}},
    {K::TransitVoice,   Direction::BG, Half::Right, {1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023}},
    {K::TransitVoice,   Direction::AD, Half::Right, {1033, 1034, 1035, 1036, 1037, 1038}},
    {K::DirectLocal,    Direction::AV, Half::Right, {801, 800, 799, 798, 797, 796}},
    {K::DirectLocal,    Direction::BG, Half::Right, {1024, 1025, 1026, 1027, 1028, 1029}},
    {K::DirectLocal,    Direction::AD, Half::Right, {1041, 1042, 1043, 1044, 1045, 1046}},
}};
// clang-format on

// A kind's channels fill its sections in board order: the "ОЦК" rows that do not fit on the
// left half continue at the top of the right half.
BoardPlace placeOf(const Channel& c)
{
    int row = c.number;
    for (int s = 0; s < static_cast<int>(kSections.size()); ++s) {
        if (kSections[s].kind != c.kind)
            continue;
        if (row <= kSections[s].rows)
            return {s, c.direction, row};
        row -= kSections[s].rows;
    }
    return {-1, c.direction, 0};
}

// Finds the line by kind, pair and half, then takes the number at row - 1: DirectDigital, BG, left
// half, row 2 gives buttons[1] = 793, hence "Button793". The numbers follow no single step (778 is
// followed by 665), so they are looked up, not computed. The place must already be a valid one;
// without a matching line the name is empty.
QString buttonName(const Channel& c, const BoardPlace& place)
{
    const Half half = kSections[place.section].half;
    for (const ButtonLine& line : kButtonLines)
        if (line.kind == c.kind && line.pair == c.direction && line.half == half)
            return QStringLiteral("Button") + QString::number(line.buttons[place.row - 1]);
    return {};
}

// Each cell of a connection must show the address of the other.
std::vector<Expectation> expectationsOf(const Channel& c)
{
    std::vector<Expectation> cells;
    // Each pair gives two expectations with the addresses crossed, so a connection captioned at
    // one end only does not pass.
    for (const switching::Pair& p : switching::route(c)) {
        cells.push_back({p.source, switching::cellAddress(p.target)});
        cells.push_back({p.target, switching::cellAddress(p.source)});
    }
    return cells;
}

} // namespace

// The position in this vector is the check's number, which SpokenVerdicts also uses to index its
// buttons, so the order must not change. The vector is static, so references to it stay valid
// between calls.
const std::vector<ChannelCheck>& channelChecks()
{
    static const std::vector<ChannelCheck> checks = [] {
        std::vector<ChannelCheck> all;
        for (const Channel& c : switching::channels()) {
            const BoardPlace place = placeOf(c);
            all.push_back({c, place, buttonName(c, place), expectationsOf(c)});
        }
        return all;
    }();
    return checks;
}

Verdict checkChannel(const switching::CaptionSource& captions, const ChannelCheck& check)
{
    // Stops at the first caption that differs. The comparison is exact, so a difference in case or
    // spacing counts as wrong; a check with no cells would come out Green.
    const bool complete =
        std::all_of(check.cells.begin(), check.cells.end(), [&captions](const Expectation& e) {
            return captions.caption(e.cell) == e.caption;
        });
    return complete ? Verdict::Green : Verdict::Red;
}

} // namespace indication
