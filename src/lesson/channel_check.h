#pragma once

#include "lesson/cell.h"
#include "lesson/channel_plan.h"

#include <QString>

#include <vector>

namespace lesson {

// The check of one channel: the connections it reads, near end first.
struct ChannelCheck {
    Channel channel;
    Route route;
};

// One check per channel, in the order of channels().
const std::vector<ChannelCheck>& channelChecks();

// The colour a check lights its channel's indicator in.
enum class Verdict { Green, Red };

// Green when every connection of the channel is complete: each of its cells shows exactly the
// other's address.
Verdict checkChannel(const CaptionSource& captions, const ChannelCheck& check);

// The verdict in words: "исправен", "неисправен".
QString verdictWord(Verdict verdict);

} // namespace lesson
