#pragma once

#include "lesson/lesson.h"

#include <QString>

#include <array>
#include <vector>

namespace lesson {

// Items done, of the items there are.
struct Tally {
    int done = 0;
    int total = 0;
    bool complete() const { return done == total; }
    friend bool operator==(const Tally&, const Tally&) = default;
};

// One station's or one direction's share of an exercise: "А", "А-В".
struct PartTally {
    QString name;
    Tally tally;
};

// The exercises the lesson judges, in the order of their pages.
enum class Exercise { NetworkBuilding, Registration, MuxConfig, Switching, Indication };

inline constexpr std::array<Exercise, 5> kExercises{Exercise::NetworkBuilding,
                                                    Exercise::Registration, Exercise::MuxConfig,
                                                    Exercise::Switching, Exercise::Indication};

// How far one exercise has got, as a whole and, where it has them, by station or direction.
struct ExerciseProgress {
    Tally whole;
    std::vector<PartTally> parts;
};

// How far the trainee has got, exercise by exercise, by the pages' own verdicts: the ten
// wavelengths as their check last accepted them; stations whose commands their check
// accepted; slots that show the choice the page accepted; complete cross-connections;
// channels a check would light green.
class LessonProgress {
public:
    explicit LessonProgress(const Lesson& lesson);

    const ExerciseProgress& operator[](Exercise e) const
    {
        return exercises_[static_cast<std::size_t>(e)];
    }

    // The whole lesson in per cent, rounded down so that 100 means every item is done: each
    // exercise counts one fifth, by the share of its items done.
    int percent() const;

private:
    std::array<ExerciseProgress, kExercises.size()> exercises_;
};

} // namespace lesson
