#include "lesson/channel_check.h"

#include <algorithm>

namespace lesson {
namespace {

// Each cell of a connection must show the address of the other.
std::vector<Expectation> expectationsOf(const Channel& c)
{
    std::vector<Expectation> cells;
    for (const Pair& p : route(c)) {
        cells.push_back({p.source, cellAddress(p.target)});
        cells.push_back({p.target, cellAddress(p.source)});
    }
    return cells;
}

} // namespace

const std::vector<ChannelCheck>& channelChecks()
{
    static const std::vector<ChannelCheck> checks = [] {
        std::vector<ChannelCheck> all;
        for (const Channel& c : channels())
            all.push_back({c, expectationsOf(c)});
        return all;
    }();
    return checks;
}

Verdict checkChannel(const CaptionSource& captions, const ChannelCheck& check)
{
    const bool complete =
        std::all_of(check.cells.begin(), check.cells.end(), [&captions](const Expectation& e) {
            return captions.caption(e.cell) == e.caption;
        });
    return complete ? Verdict::Green : Verdict::Red;
}

QString verdictWord(Verdict verdict)
{
    return verdict == Verdict::Green ? QStringLiteral("исправен") : QStringLiteral("неисправен");
}

} // namespace lesson
