#pragma once

#include "lesson/card_catalogue.h"
#include "lesson/cross_connect_field.h"
#include "lesson/station.h"
#include "lesson/wavelength_check.h"

#include <QString>

#include <array>
#include <vector>

namespace lesson {

// A command box of the registration page: the right type opens it; what it holds.
struct CommandBox {
    bool open = false;
    QString text;
};

// What the exercises' controls show now, read afresh for every count; the cross-connect
// captions are read from their fields.
struct LessonWork {
    WavelengthTexts wavelengths;
    std::array<CommandBox, kStations.size()> commandBoxes;
    std::array<std::array<QString, kSlotCount>, kStations.size()> slotBoxes;
};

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

// How far the trainee has got, exercise by exercise, judged by the rules the pages judge by:
// the ten wavelengths right or not; stations whose opened command box holds the right lines;
// slots whose box shows the plan's entry; complete cross-connections; channels a check would
// light green.
class LessonProgress {
public:
    LessonProgress(const LessonWork& work, const CrossConnectFields& fields);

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
