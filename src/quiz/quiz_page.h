#pragma once

#include "lesson/test_run.h"

#include <QWidget>

#include <array>
#include <functional>

class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace quiz {

// The knowledge test page: twenty questions of the shuffled bank, one at a time, graded at
// the end.
class QuizPage : public QWidget {
    Q_OBJECT

public:
    // `showStartPage` selects the start page without counting as the trainee's page change;
    // `seeds` gives each run's shuffle seed.
    explicit QuizPage(std::function<void()> showStartPage,
                      lesson::TestRun::SeedSource seeds = lesson::clockSeed,
                      QWidget* parent = nullptr);

    // Starts a new run; the main window calls it at every page change the trainee makes.
    void RestartTest();

    // The run on screen, read-only: its position and counts.
    const lesson::TestRun& run() const { return run_; }

private:
    void ShowQuestion(int number);
    void Button784Click();
    void uncheckAnswers();
    void setCounter(const QString& text);

    std::function<void()> showStartPage_;
    lesson::TestRun run_;
    QPlainTextEdit* questionBox_;
    QButtonGroup* answers_;
    std::array<QRadioButton*, 3> answerButtons_;
    QPushButton* nextQuestionButton_;
    QLabel* counterLabel_;
};

} // namespace quiz
