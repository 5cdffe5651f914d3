/*
 * Joins each channel to its route once, then judges a channel by the captions its pairs show now.
 */
#include "lesson/channel_check.h"

#include "lesson/protocol.h"

#include <algorithm>

namespace lesson {

const std::vector<ChannelCheck>& channelChecks()
{
    // Built on the first call and kept from then on, so references to its elements stay valid.
    static const std::vector<ChannelCheck> checks = [] {
        std::vector<ChannelCheck> all;
        for (const Channel& c : channels())
            all.push_back({c, route(c)});
        return all;
    }();
    return checks;
}

Verdict checkChannel(const CaptionSource& captions, const ChannelCheck& check)
{
    // all_of is true for an empty range, so a route without pairs would come out Green.
    const bool complete =
        std::all_of(check.route.begin(), check.route.end(), [&captions](const Pair& pair) {
            return pairState(captions, pair) == PairState::Complete;
        });
    return complete ? Verdict::Green : Verdict::Red;
}

QString verdictWord(Verdict verdict)
{
    return verdict == Verdict::Green ? QStringLiteral("исправен") : QStringLiteral("неисправен");
}

} // namespace lesson
