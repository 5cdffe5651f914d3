#include "lesson/channel_plan.h"

#include <algorithm>

namespace lesson {
namespace {

using K = ConnectionKind;

// A run of consecutive ports of one card, or of consecutive timeslots (slot unused).
struct Run {
    int slot = 0;
    int first = 0;
    int last = -1; // last < first: no run
    constexpr int size() const { return last - first + 1; }
};

// One line of the table of channels end to end: the k-th origin port, the k-th timeslot
// and the k-th end port belong to channel k of the line.
struct ChannelGroup {
    Direction direction;
    ConnectionKind kind;
    int aggregatePort;
    std::array<Run, 2> timeslots;
    std::array<Run, 2> origin;
    std::array<Run, 2> end;
};

// clang-format off
constexpr std::array<ChannelGroup, 18> kGroups{{
    // А-В: from А over Б (transit to timeslot + 16) to В
    {Direction::AV, K::DirectDigital,  0, {{{0, 1, 5}}},   {{{1, 0, 4}}},             {{{1, 0, 4}}}},
    {Direction::AV, K::RemoteExchange, 0, {{{0, 6, 10}}},  {{{2, 0, 3}, {3, 0, 0}}},  {{{1, 5, 7}, {2, 0, 1}}}},
    {Direction::AV, K::DigitalChannel, 0, {{{0, 11, 15}}}, {{{5, 0, 3}, {6, 0, 0}}},  {{{4, 0, 3}, {5, 0, 0}}}},
    {Direction::AV, K::TransitVoice,   1, {{{0, 1, 6}}},   {{{9, 0, 3}, {10, 0, 1}}}, {{{7, 0, 3}, {8, 0, 1}}}},
    {Direction::AV, K::DirectLocal,    1, {{{0, 7, 12}}},  {{{12, 0, 3}, {13, 0, 1}}},{{{9, 0, 3}, {10, 0, 1}}}},
    {Direction::AV, K::Lan,            1, {{{0, 13, 13}}}, {{{8, 6, 6}}},             {{{6, 1, 1}}}},
    // Б-Г: from Б over В (transit to the facing port) to Г
    {Direction::BG, K::DirectDigital,  2, {{{0, 1, 6}}},   {{{1, 0, 5}}},             {{{1, 0, 5}}}},
    {Direction::BG, K::RemoteExchange, 2, {{{0, 7, 8}}},   {{{2, 0, 1}}},             {{{1, 6, 7}}}},
    {Direction::BG, K::DigitalChannel, 2, {{{0, 9, 15}}},  {{{3, 0, 3}, {4, 0, 2}}},  {{{3, 0, 3}, {4, 0, 2}}}},
    {Direction::BG, K::TransitVoice,   3, {{{0, 1, 8}}},   {{{6, 0, 3}, {7, 0, 3}}},  {{{6, 0, 3}, {7, 0, 3}}}},
    {Direction::BG, K::DirectLocal,    3, {{{0, 9, 14}}},  {{{8, 0, 3}, {9, 0, 1}}},  {{{8, 0, 3}, {9, 0, 1}}}},
    {Direction::BG, K::Lan,            3, {{{0, 15, 15}}}, {{{5, 3, 3}}},             {{{5, 1, 1}}}},
    // А-Д: straight from А to Д
    {Direction::AD, K::DirectDigital,  2, {{{0, 1, 3}}},   {{{1, 5, 7}}},             {{{1, 0, 2}}}},
    {Direction::AD, K::RemoteExchange, 2, {{{0, 4, 10}}},  {{{3, 1, 3}, {4, 0, 3}}},  {{{1, 3, 7}, {2, 0, 1}}}},
    {Direction::AD, K::DigitalChannel, 2, {{{0, 11, 15}, {0, 17, 18}}},
                                                           {{{6, 1, 3}, {7, 0, 3}}},  {{{5, 0, 3}, {6, 0, 2}}}},
    {Direction::AD, K::TransitVoice,   2, {{{0, 19, 24}}}, {{{10, 2, 3}, {11, 0, 3}}},{{{8, 0, 3}, {9, 0, 1}}}},
    {Direction::AD, K::DirectLocal,    2, {{{0, 25, 30}}}, {{{13, 2, 3}, {14, 0, 3}}},{{{10, 0, 3}, {11, 0, 1}}}},
    {Direction::AD, K::Lan,            2, {{{0, 31, 31}}}, {{{8, 1, 1}}},             {{{7, 3, 3}}}},
}};
// clang-format on

struct Ends {
    Station near, far;
};

constexpr Ends endsOf(Direction d)
{
    switch (d) {
    case Direction::AV: return {Station::A, Station::V};
    case Direction::BG: return {Station::B, Station::G};
    case Direction::AD: return {Station::A, Station::D};
    }
    return {Station::A, Station::A};
}

// The k-th (from 0) entry of a list of runs, as (slot, value).
std::pair<int, int> nth(const std::array<Run, 2>& runs, int k)
{
    for (const Run& r : runs) {
        if (k < r.size())
            return {r.slot, r.first + k};
        k -= r.size();
    }
    return {-1, -1};
}

int count(const std::array<Run, 2>& runs)
{
    int n = 0;
    for (const Run& r : runs)
        n += r.size() > 0 ? r.size() : 0;
    return n;
}

std::vector<Channel> expandChannels()
{
    std::vector<Channel> result;
    for (const ChannelGroup& g : kGroups) {
        const Ends ends = endsOf(g.direction);
        for (int k = 0; k < count(g.timeslots); ++k) {
            const auto [oSlot, oPort] = nth(g.origin, k);
            const auto [eSlot, ePort] = nth(g.end, k);
            result.push_back({g.direction, g.kind, k + 1, Cell::port(ends.near, oSlot, oPort),
                              g.aggregatePort, nth(g.timeslots, k).second,
                              Cell::port(ends.far, eSlot, ePort)});
        }
    }
    return result;
}

} // namespace

QString directionName(Direction direction)
{
    switch (direction) {
    case Direction::AV: return QStringLiteral("А-В");
    case Direction::BG: return QStringLiteral("Б-Г");
    case Direction::AD: return QStringLiteral("А-Д");
    }
    return {};
}

QString connectionKindName(ConnectionKind kind)
{
    switch (kind) {
    case K::DirectDigital: return QStringLiteral("Прямой абонент ЦБ");
    case K::RemoteExchange: return QStringLiteral("Вынос абонентской");
    case K::DigitalChannel: return QStringLiteral("ОЦК");
    case K::Lan: return QStringLiteral("ЛВС");
    case K::TransitVoice: return QStringLiteral("Транзит КТЧ");
    case K::DirectLocal: return QStringLiteral("Прямой абонент МБ");
    }
    return {};
}

const std::vector<Channel>& channels()
{
    static const std::vector<Channel> all = expandChannels();
    return all;
}

int channelCount(Direction direction, ConnectionKind kind)
{
    const auto& all = channels();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [=](const Channel& c) {
        return c.direction == direction && c.kind == kind;
    }));
}

Route route(const Channel& c)
{
    const int p = c.aggregatePort;
    const int t = c.timeslot;
    switch (c.direction) {
    case Direction::AV:
        // Б carries timeslot t of its port facing А on to timeslot t + 16 of its port facing В.
        return {{{{c.origin, Cell::aggregate(Station::A, p, t)},
                  {Cell::aggregate(Station::B, p, t), Cell::aggregate(Station::B, p + 2, t + 16)},
                  {Cell::aggregate(Station::V, p + 2, t + 16), c.end}}},
                3};
    case Direction::BG:
        // В carries timeslot t of its port facing Б on to the same timeslot towards Г.
        return {{{{c.origin, Cell::aggregate(Station::B, p, t)},
                  {Cell::aggregate(Station::V, p, t), Cell::aggregate(Station::V, p - 2, t)},
                  {Cell::aggregate(Station::G, p - 2, t), c.end}}},
                3};
    case Direction::AD:
        return {{{{c.origin, Cell::aggregate(Station::A, p, t)},
                  {Cell::aggregate(Station::D, p, t), c.end}}},
                2};
    }
    return {{}, 0};
}

const std::vector<Pair>& crossConnectPlan()
{
    static const std::vector<Pair> plan = [] {
        std::vector<Pair> pairs;
        for (const Channel& c : channels())
            for (const Pair& p : route(c))
                pairs.push_back(p);
        return pairs;
    }();
    return plan;
}

bool inPlan(const Cell& cell)
{
    const std::vector<Pair>& plan = crossConnectPlan();
    return std::any_of(plan.begin(), plan.end(),
                       [&](const Pair& p) { return p.source == cell || p.target == cell; });
}

} // namespace lesson
