#pragma once

#include "indication/board_layout.h"
#include "switching/cell.h"
#include "switching/channel_plan.h"

#include <QString>

#include <vector>

namespace indication {

// A cell the check reads and the caption it must show: its partner's address.
struct Expectation {
    switching::Cell cell;
    QString caption;
};

// The check of one channel: where its indicator and button stand on the board, and what it reads.
struct ChannelCheck {
    switching::Channel channel;
    BoardPlace place;
    QString buttonName;
    std::vector<Expectation> cells; // both cells of each connection, near end first
};

// One check per channel, in the order of switching::channels().
const std::vector<ChannelCheck>& channelChecks();

enum class Verdict { Green, Red };

// Green when every cell of the channel shows exactly its expected caption.
Verdict checkChannel(const switching::CaptionSource& captions, const ChannelCheck& check);

} // namespace indication
