#include "quiz/quiz_page.h"

#include <utility>

namespace quiz {

QuizPage::QuizPage(std::function<void()> showStartPage, QWidget* parent)
    : QWidget(parent), showStartPage_(std::move(showStartPage))
{
}

void QuizPage::RestartTest() {}

}  // namespace quiz
