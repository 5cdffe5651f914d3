#pragma once

#include "lesson/cell.h"
#include "lesson/channel_plan.h"

#include <QString>

#include <vector>

namespace lesson {

// A cell the check reads and the caption it must show: its partner's address.
struct Expectation {
    Cell cell;
    QString caption;
};

// The check of one channel: the cells it reads, both cells of each connection, near end first.
struct ChannelCheck {
    Channel channel;
    std::vector<Expectation> cells;
};

// One check per channel, in the order of channels().
const std::vector<ChannelCheck>& channelChecks();

// The colour a check lights its channel's indicator in.
enum class Verdict { Green, Red };

// Green when every cell of the channel shows exactly its expected caption.
Verdict checkChannel(const CaptionSource& captions, const ChannelCheck& check);

// The verdict in words: "исправен", "неисправен".
QString verdictWord(Verdict verdict);

} // namespace lesson
