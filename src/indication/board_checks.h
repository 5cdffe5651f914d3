#pragma once

#include "indication/board_layout.h"
#include "lesson/channel_check.h"

#include <QString>

#include <vector>

namespace indication {

// A channel check as the board shows it: where its indicator and button stand.
struct BoardCheck : lesson::ChannelCheck {
    BoardPlace place;
    QString buttonName;
};

// One per channel check, in the order of lesson::channelChecks().
const std::vector<BoardCheck>& boardChecks();

} // namespace indication
