#pragma once

#include "lesson/card_catalogue.h"
#include "lesson/cross_connect_field.h"
#include "lesson/slot_verdict.h"
#include "lesson/station.h"
#include "lesson/test_run.h"
#include "lesson/wavelength_check.h"

#include <QObject>
#include <QString>

#include <array>

namespace lesson {

// One multiplexer on the registration page: the type typed or chosen, the command box the
// right type opens (it stays open), the commands typed, and whether the last press of
// "Проверить" accepted them while they stand unchanged.
struct StationRegistration {
    QString type;
    bool commandBoxOpen = false;
    QString commands;
    bool accepted = false;
};

// One slot box of the MUX page: the text it shows, and the entry that the page accepted
// when it was chosen from the list (empty when none was).
struct SlotState {
    QString shown;
    QString accepted;
    // The box still shows the choice the page accepted.
    bool fitted() const { return !accepted.isEmpty() && shown == accepted; }
};

// The tests finished in this run of the program; nothing of them is kept beyond it.
struct TestResults {
    int finished = 0;
    int lastRight = 0;
};

// Everything the trainee has done in this run of the program, exercise by exercise. The
// pages show it and hand the trainee's gestures to it; the rules that judge are the core's,
// called from here. Whatever needs to know where the trainee stands reads this model.
class Lesson : public QObject {
    Q_OBJECT

public:
    explicit Lesson(TestRun::SeedSource quizSeeds = clockSeed, QObject* parent = nullptr);

    // "Построение сети": the ten texts of Edit1 … Edit10.
    const WavelengthTexts& wavelengths() const { return wavelengths_; }
    void setWavelength(std::size_t index, const QString& text);
    // The press of "Проверить результат": judges the texts as they stand.
    bool checkWavelengths();
    // The last check accepted the texts, and none has changed since. The overview counts this,
    // not the stations the check drew on the ring map, which are gone when the page comes back.
    bool wavelengthsAccepted() const { return wavelengthsAccepted_; }

    // "Прописка соединения", per multiplexer.
    const StationRegistration& registration(Station s) const
    {
        return registrations_[stationIndex(s)];
    }
    // A change of the type box's text; the right type opens the command box. Returns the
    // verdict on the text.
    bool setType(Station s, const QString& text);
    void setCommands(Station s, const QString& text);
    // The press of "Проверить": judges the commands as they stand.
    bool checkCommands(Station s);

    // "Конфигурирование MUX", per slot. The overview counts the slots whose box still shows the
    // accepted entry, not the card faces the page drew, which the next repaint of their area
    // removes.
    const SlotState& slot(Station s, int slot) const { return slots_[stationIndex(s)][slot]; }
    // What the box shows now, typed or chosen; typed text is never judged.
    void setSlotText(Station s, int slot, const QString& text);
    // An entry chosen from the box's list: the only thing that is judged.
    SlotVerdict chooseSlot(Station s, int slot, const QString& entry);

    // "Распределение коммутационной нагрузки": the five fields, which the checks read too. The
    // overview counts the channels whose check would light green now, whatever indicators the
    // board shows: those go grey when the page is shown again, and say nothing of later changes.
    CrossConnectFields& fields() { return fields_; }
    const CrossConnectFields& fields() const { return fields_; }

    // "Проверка знаний": the run on screen and the runs finished so far.
    const TestRun& testRun() const { return testRun_; }
    const TestResults& testResults() const { return testResults_; }
    void restartTest();
    // The answer checked for the question on screen (0 = none, else 1 … 3).
    void answerQuestion(int checkedAnswer);
    // The trainee has changed the main page: the test starts again.
    void traineeChangedPage() { restartTest(); }
    // Prepares the next restart at a moment when nothing waits for it (TestRun::shuffleAhead).
    void shuffleNextTestAhead() { testRun_.shuffleAhead(); }

Q_SIGNALS:
    void wavelengthsChanged();
    void registrationChanged(lesson::Station station);
    void muxChanged(lesson::Station station, int slot);
    // A caption of a cross-connect field has changed; the channel checks read them too.
    void switchingChanged();
    // The run has restarted, moved on a question, or finished.
    void testChanged();

private:
    WavelengthTexts wavelengths_;
    bool wavelengthsAccepted_ = false;
    std::array<StationRegistration, kStations.size()> registrations_;
    std::array<std::array<SlotState, kSlotCount>, kStations.size()> slots_;
    CrossConnectFields fields_;
    TestRun testRun_;
    TestResults testResults_;
};

} // namespace lesson
