/*
 * Stores the trainee's input and the verdicts on it, and signals each change so that views can
 * read the new state back. The judging is done by free functions such as judgeCommands and
 * slotVerdict; here their results are only kept, and an edit that changes a judged text withdraws
 * its acceptance. State is updated before the signal goes out, so a receiver that reads the model
 * at once sees the finished change.
 */
#include "lesson/lesson.h"

#include "lesson/registration_rules.h"

namespace lesson {

Lesson::Lesson(TestRun::SeedSource quizSeeds, QObject* parent)
    : QObject(parent), testRun_(std::move(quizSeeds))
{
    // A field's captions can change through fields() without a call to this class, so each field's
    // own signal is passed on.
    for (Station s : kStations)
        connect(&fields_.field(s), &CrossConnectField::captionChanged, this,
                &Lesson::switchingChanged);
}

void Lesson::setWavelength(std::size_t index, const QString& text)
{
    // Setting the same text again must not withdraw an acceptance.
    if (wavelengths_[index] == text)
        return;
    wavelengths_[index] = text;
    wavelengthsAccepted_ = false;
    Q_EMIT wavelengthsChanged();
}

bool Lesson::checkWavelengths()
{
    wavelengthsAccepted_ = judgeWavelengths(wavelengths_);
    Q_EMIT wavelengthsChanged();
    return wavelengthsAccepted_;
}

bool Lesson::setType(Station s, const QString& text)
{
    StationRegistration& r = registrations_[stationIndex(s)];
    r.type = text;
    const bool right = judgeType(text);
    r.commandBoxOpen = r.commandBoxOpen || right;
    Q_EMIT registrationChanged(s);
    return right;
}

void Lesson::setCommands(Station s, const QString& text)
{
    StationRegistration& r = registrations_[stationIndex(s)];
    if (r.commands == text)
        return;
    r.commands = text;
    r.accepted = false;
    Q_EMIT registrationChanged(s);
}

bool Lesson::checkCommands(Station s)
{
    StationRegistration& r = registrations_[stationIndex(s)];
    r.accepted = judgeCommands(s, r.commands);
    Q_EMIT registrationChanged(s);
    return r.accepted;
}

void Lesson::setSlotText(Station s, int slot, const QString& text)
{
    SlotState& state = slots_[stationIndex(s)][slot];
    if (state.shown == text)
        return;
    state.shown = text;
    // Changed away from the accepted choice, the box no longer holds it, whatever it shows
    // later by typing.
    if (text != state.accepted)
        state.accepted.clear();
    Q_EMIT muxChanged(s, slot);
}

SlotVerdict Lesson::chooseSlot(Station s, int slot, const QString& entry)
{
    SlotState& state = slots_[stationIndex(s)][slot];
    const SlotVerdict verdict = slotVerdict(s, slot, entry);
    state.shown = entry;
    // drawFace cannot stand in for this test: the right entry of an empty slot is accepted too,
    // yet its verdict leaves drawFace false.
    state.accepted = slotRight(s, slot, entry) ? entry : QString();
    Q_EMIT muxChanged(s, slot);
    return verdict;
}

void Lesson::restartTest()
{
    testRun_.restart();
    Q_EMIT testChanged();
}

void Lesson::answerQuestion(int checkedAnswer)
{
    // An answer after the end would otherwise count the same run a second time below.
    if (testRun_.finished())
        return;
    testRun_.answer(checkedAnswer);
    if (testRun_.finished())
        testResults_ = {testResults_.finished + 1, testRun_.rightCount()};
    Q_EMIT testChanged();
}

} // namespace lesson
