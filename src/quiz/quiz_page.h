#pragma once

#include "quiz/test_run.h"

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
    // `showStartPage` selects the start page without counting as the trainee's page change.
    explicit QuizPage(std::function<void()> showStartPage, QWidget* parent = nullptr);

    // Starts a new run; the main window calls it at every page change the trainee makes.
    void RestartTest();

    // The run on screen, read-only: its position and counts.
    const TestRun& run() const { return run_; }

private:
    void ShowQuestion(int number);
    void Button784Click();
    void uncheckAnswers();
    void setCounter(const QString& text);

    std::function<void()> showStartPage_;
    TestRun run_;
    QPlainTextEdit* memo6_;
    QButtonGroup* answers_;
    std::array<QRadioButton*, 3> answerButtons_;
    QPushButton* button784_;
    QLabel* label40_;
};

} // namespace quiz
