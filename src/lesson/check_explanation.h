#pragma once

#include "lesson/cell.h"
#include "lesson/channel_check.h"

#include <QString>

namespace lesson {

// Whether a verdict comes with its explanation; an examination turns them off.
enum class CheckHints { Shown, Off };

// What a check tells the trainee beside its verdict, one line each. A broken channel: a line
// naming the channel by its timeslot at the near end ("Канал А-В: 4ToP 0,0, КИ 7 на станции
// А"), then one per broken connection along the route, near end first ("станция Б: 4ToP 0,0,
// КИ 7 не соединён"); it names one cell of the connection and what it lacks, never the
// partner the plan wants, so that it points at the fault without giving the lesson away.
// A sound channel: its route ("А → Б → В, исправен").
QString explainCheck(const CaptionSource& captions, const ChannelCheck& check);

} // namespace lesson
