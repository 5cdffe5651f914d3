#pragma once

#include "lesson/question_order.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace lesson {

// One run of the knowledge test, without widgets: the question order, the position of the
// question on screen and the counts of right and wrong answers.
class TestRun {
public:
    static constexpr int kAsked = 20;

    // Gives the seed of each shuffle; tests inject fixed seeds.
    using SeedSource = std::function<std::uint64_t()>;

    explicit TestRun(SeedSource seedSource = clockSeed);

    // Counts back to 0, position 1, a new order: the one shuffled ahead, else one shuffled now.
    void restart();

    // Shuffles the next run's order before its restart asks for it, so that the restart
    // itself costs next to nothing; the seeds are drawn in the same sequence either way.
    // Does nothing when the next order is shuffled already.
    void shuffleAhead();

    // A new order from a new seed. Inline, so that the benchmark times this very code.
    void ShuffleQuestions() { shuffleOrder(order_, seedSource_()); }

    // Takes the answer checked for the question on screen (0 = none, else 1 … 3) and moves to
    // the next position. Only while the run is not finished.
    void answer(int checkedAnswer);

    int position() const { return position_; }
    bool finished() const { return position_ > kAsked; }
    // The question number at `position` (1 … 40).
    int questionAt(int position) const { return order_[position - 1]; }
    int currentQuestion() const { return questionAt(position_); }
    int rightCount() const { return right_; }
    int wrongCount() const { return wrong_; }

    // "Вопрос 1 из 20" … "Вопрос 20 из 20"; the finished run stays at 20.
    QString counterText() const;

private:
    SeedSource seedSource_;
    QuestionOrder order_{};
    std::optional<QuestionOrder> nextOrder_;
    int position_ = 1;
    int right_ = 0;
    int wrong_ = 0;
};

// The grade for `rightCount` right answers of twenty.
struct Grade {
    const char* text;
    bool sendsToStartPage;
};
const Grade& gradeFor(int rightCount);

// The text of the grade's message box.
QString gradeMessage(int rightCount, int wrongCount);

} // namespace lesson
