/*
 * Runs one test from shuffle to grade. restart zeroes the counts and takes an order, and answer
 * scores the current question and advances. gradeFor and gradeMessage work from counts passed in
 * and keep no state.
 */
#include "lesson/test_run.h"

#include <algorithm>
#include <utility>

namespace lesson {
namespace {

// gradeFor takes the first row that fits, so the bounds must fall from row to row and end at 0.
struct GradeBand {
    int lowestRight;
    Grade grade;
};

// clang-format off
constexpr GradeBand kGrades[] = {
    {19, {"Отлично\rМОЛОДЕЦ!!!",                                 false}},
    {14, {"Хорошо\rВы ЗАЩИТИЛИ лабораторную работу",             false}},
    {10, {"Удовлетворительно\rВы ЗАЩИТИЛИ лабораторную работу",  false}},
    { 0, {"Плохо!!!\rВы НЕ ЗАЩИТИЛИ  лабораторную работу",       true}},
};
// clang-format on

} // namespace

TestRun::TestRun(SeedSource seedSource) : seedSource_(std::move(seedSource)) {}

void TestRun::restart()
{
    right_ = 0;
    wrong_ = 0;
    position_ = 1;
    if (nextOrder_) {
        order_ = *nextOrder_;
        nextOrder_.reset();
    } else {
        ShuffleQuestions();
    }
}

void TestRun::shuffleAhead()
{
    if (!nextOrder_)
        shuffleOrder(nextOrder_.emplace(), seedSource_());
}

void TestRun::answer(int checkedAnswer)
{
    if (checkedAnswer == bankQuestion(currentQuestion()).rightAnswer)
        ++right_;
    else
        ++wrong_;
    ++position_;
}

QString TestRun::counterText() const
{
    // The last answer leaves position_ at 21, which is shown as 20.
    return QStringLiteral("Вопрос %1 из %2").arg(std::min(position_, kAsked)).arg(kAsked);
}

const Grade& gradeFor(int rightCount)
{
    // 13 right answers miss 19 and 14 and stop at 10; the count must not be negative, or no row
    // fits.
    return std::find_if(std::begin(kGrades), std::end(kGrades),
                        [&](const GradeBand& band) { return rightCount >= band.lowestRight; })
        ->grade;
}

QString gradeMessage(int rightCount, int wrongCount)
{
    return QStringLiteral("Количество правильных ответов = ") + QString::number(rightCount) +
           QStringLiteral("\rКоличество неправильных ответов = ") + QString::number(wrongCount) +
           QStringLiteral("\r\r                    Оценка: ") +
           QString::fromUtf8(gradeFor(rightCount).text);
}

} // namespace lesson
