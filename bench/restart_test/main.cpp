// How long the shuffle of every page change takes: against a plain <random> version of the
// same million swaps, against the bare cost of drawing the same numbers, and the page's whole
// restart, which must fit in one frame at 60 Hz. All figures come from one run.
#include "harness.h"

#include "lesson/lesson.h"
#include "lesson/question_order.h"
#include "lesson/test_run.h"
#include "quiz/quiz_page.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int kRepeats = 51;
// Timings of unoptimised code say nothing; such figures carry the warning in their name.
#ifdef __OPTIMIZE__
constexpr const char* kOptimised = "";
#else
constexpr const char* kOptimised = "NOT optimised, does not count";
#endif

// What a first version would write: the standard engine and distribution, one call a draw.
void mt19937Shuffle(lesson::QuestionOrder& order, std::uint64_t seed)
{
    std::mt19937 engine(static_cast<std::uint32_t>(seed));
    std::uniform_int_distribution<int> position(1, lesson::kBankSize);
    std::iota(order.begin(), order.end(), 1);
    for (int swap = 0; swap < lesson::kShuffleSwaps; ++swap) {
        const int a = position(engine);
        const int b = position(engine);
        std::swap(order[a - 1], order[b - 1]);
    }
}

// The shuffle's draws without the swaps; the sum keeps the compiler from dropping them.
std::uint64_t bareDraws(std::uint64_t seed)
{
    lesson::FastRandom random(seed);
    std::uint64_t sum = 0;
    for (int swap = 0; swap < lesson::kShuffleSwaps; ++swap) {
        const auto [a, b] = lesson::drawIndexPair(random);
        sum += static_cast<std::uint64_t>(a) * lesson::kBankSize + static_cast<std::uint64_t>(b);
    }
    return sum;
}

template <typename F> double millisecondsOf(F&& f)
{
    QElapsedTimer timer;
    timer.start();
    f();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    lesson::Lesson lesson;
    quiz::QuizPage page(lesson, [] {});
    lesson::TestRun run;
    lesson::QuestionOrder order{};
    volatile std::uint64_t sink = 0;

    std::vector<double> ours, mt19937, bare, restart;
    // Interleaved, so that a slow patch of the machine hits every candidate alike.
    for (int i = 0; i < kRepeats; ++i) {
        ours.push_back(millisecondsOf([&] { run.ShuffleQuestions(); }));
        mt19937.push_back(millisecondsOf([&] { mt19937Shuffle(order, lesson::clockSeed()); }));
        bare.push_back(millisecondsOf([&] { sink = sink + bareDraws(lesson::clockSeed()); }));
        restart.push_back(millisecondsOf([&] { page.RestartTest(); }));
        sink = sink + static_cast<std::uint64_t>(order[0] + run.questionAt(1));
    }
    const QString build = QString::fromLatin1(kOptimised);
    const auto figure = [&build](const char* name) {
        return QString::fromLatin1(name) +
               (build.isEmpty() ? QString() : QStringLiteral(" (") + build + QLatin1Char(')'));
    };
    bench::report(figure("restart: ShuffleQuestions against mt19937 + uniform_int"), ours, mt19937,
                  "ms", "speedup>=8");
    bench::report(figure("restart: ShuffleQuestions against its bare draws"), ours, bare, "ms",
                  "ratio<=2");
    bench::report(figure("restart: QuizPage::RestartTest"), restart, {}, "ms", "p95<16");
    return 0;
}
