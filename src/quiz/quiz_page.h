#pragma once

#include <QWidget>

#include <functional>

namespace quiz {

// The knowledge test page.
class QuizPage : public QWidget {
public:
    // `showStartPage` selects the start page without counting as the trainee's page change.
    explicit QuizPage(std::function<void()> showStartPage, QWidget* parent = nullptr);

    // Starts a new run; the main window calls it at every page change the trainee makes.
    void RestartTest();

private:
    std::function<void()> showStartPage_;
};

}  // namespace quiz
