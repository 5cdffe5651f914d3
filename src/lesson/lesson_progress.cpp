/*
 * Turns the lesson's state into done and total counts once, when a LessonProgress is built; later
 * changes to the lesson show only in a new object. The helpers count by station or direction, and
 * fromParts adds the parts up to the whole. The constructor's entries must stay in the order of
 * Exercise, whose values index them.
 */
#include "lesson/lesson_progress.h"

#include "lesson/channel_check.h"

#include <numeric>

namespace lesson {
namespace {

// The whole of an exercise is the sum of its parts.
ExerciseProgress fromParts(std::vector<PartTally> parts)
{
    ExerciseProgress progress{{}, std::move(parts)};
    // The loop reads progress.parts because the parameter has already been moved from.
    for (const PartTally& part : progress.parts) {
        progress.whole.done += part.tally.done;
        progress.whole.total += part.tally.total;
    }
    return progress;
}

ExerciseProgress registration(const Lesson& lesson)
{
    std::vector<PartTally> parts;
    for (Station s : kStations)
        parts.push_back({stationLetter(s), {lesson.registration(s).accepted ? 1 : 0, 1}});
    return fromParts(std::move(parts));
}

ExerciseProgress muxConfig(const Lesson& lesson)
{
    std::vector<PartTally> parts;
    for (Station s : kStations) {
        Tally tally{0, kSlotCount};
        for (int slot = 0; slot < kSlotCount; ++slot)
            tally.done += lesson.slot(s, slot).fitted() ? 1 : 0;
        parts.push_back({stationLetter(s), tally});
    }
    return fromParts(std::move(parts));
}

ExerciseProgress switching(const CrossConnectFields& fields)
{
    // A pair belongs to the station of its source cell, so it enters the totals once although it
    // has two cells.
    std::array<int, kStations.size()> pairs{};
    for (const Pair& pair : crossConnectPlan())
        ++pairs[stationIndex(pair.source.station)];
    std::vector<PartTally> parts;
    for (Station s : kStations)
        parts.push_back(
            {stationLetter(s), {fields.field(s).completePairCount(), pairs[stationIndex(s)]}});
    return fromParts(std::move(parts));
}

ExerciseProgress indication(const CaptionSource& captions)
{
    std::array<Tally, kDirections.size()> byDirection{};
    for (const ChannelCheck& check : channelChecks()) {
        // The direction's value is the index, so the values must start at 0 and stay below the
        // size of kDirections.
        Tally& tally = byDirection[static_cast<std::size_t>(check.channel.direction)];
        ++tally.total;
        tally.done += checkChannel(captions, check) == Verdict::Green ? 1 : 0;
    }
    std::vector<PartTally> parts;
    for (Direction d : kDirections)
        parts.push_back({directionName(d), byDirection[static_cast<std::size_t>(d)]});
    return fromParts(std::move(parts));
}

} // namespace

LessonProgress::LessonProgress(const Lesson& lesson)
    : exercises_{{
          {{lesson.wavelengthsAccepted() ? 1 : 0, 1}, {}},
          registration(lesson),
          muxConfig(lesson),
          switching(lesson.fields()),
          indication(lesson.fields()),
      }}
{
}

// Every total must be above zero, since the shares divide by it. If the totals were 1, 5, 20, 10
// and 4, common would be 20; done counts of 1, 2, 5, 0 and 0 then give a share of 20 + 8 + 5 = 33,
// and 3300 / (20 * 5) is 33 per cent.
int LessonProgress::percent() const
{
    // In whole numbers, over a denominator every exercise's total divides, so that rounding
    // down never takes a finished lesson below 100 nor lifts an unfinished one to it.
    qint64 common = 1;
    for (const ExerciseProgress& e : exercises_)
        common = std::lcm(common, qint64(e.whole.total));
    qint64 share = 0;
    for (const ExerciseProgress& e : exercises_)
        share += e.whole.done * (common / e.whole.total);
    return int(100 * share / (common * qint64(exercises_.size())));
}

} // namespace lesson
