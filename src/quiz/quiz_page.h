#pragma once

#include "lesson/lesson.h"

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
// the end. The run is the lesson's; every new run, whoever starts it, shows from its first
// question.
class QuizPage : public QWidget {
    Q_OBJECT

public:
    // `showStartPage` selects the start page without counting as the trainee's page change.
    QuizPage(lesson::Lesson& lesson, std::function<void()> showStartPage,
             QWidget* parent = nullptr);

    // Starts a new run.
    void RestartTest();

    // The run on screen, read-only: its position and counts.
    const lesson::TestRun& run() const { return lesson_.testRun(); }

private:
    // The run as it stands: its counter, its question, the button while it is unfinished.
    void showRun();
    void ShowQuestion(int number);
    void Button784Click();
    void uncheckAnswers();
    void setCounter(const QString& text);

    lesson::Lesson& lesson_;
    std::function<void()> showStartPage_;
    QPlainTextEdit* questionBox_;
    QButtonGroup* answers_;
    std::array<QRadioButton*, 3> answerButtons_;
    QPushButton* nextQuestionButton_;
    QLabel* counterLabel_;
};

} // namespace quiz
