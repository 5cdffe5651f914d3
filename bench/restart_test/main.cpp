// How long the shuffle of every page change takes: against a plain <random> version of the
// same million swaps, against the bare cost of drawing the same numbers, and the page's whole
// restart against one frame at 60 Hz. All figures come from one run.

#include "quiz/question_order.h"
#include "quiz/quiz_page.h"
#include "quiz/test_run.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int kRepeats = 51;
#ifdef __OPTIMIZE__
constexpr const char* kOptimised = "optimised";
#else
constexpr const char* kOptimised = "NOT optimised, figures do not count";
#endif
constexpr double kFrameMs = 1000.0 / 60.0;

// What a first version would write: the standard engine and distribution, one call a draw.
void mt19937Shuffle(quiz::QuestionOrder& order, std::uint64_t seed)
{
    std::mt19937 engine(static_cast<std::uint32_t>(seed));
    std::uniform_int_distribution<int> position(1, quiz::kBankSize);
    std::iota(order.begin(), order.end(), 1);
    for (int swap = 0; swap < quiz::kShuffleSwaps; ++swap) {
        const int a = position(engine);
        const int b = position(engine);
        std::swap(order[a - 1], order[b - 1]);
    }
}

// The shuffle's draws without the swaps; the sum keeps the compiler from dropping them.
std::uint64_t bareDraws(std::uint64_t seed)
{
    quiz::FastRandom random(seed);
    std::uint64_t sum = 0;
    for (int swap = 0; swap < quiz::kShuffleSwaps; ++swap) {
        const auto [a, b] = quiz::drawIndexPair(random);
        sum += static_cast<std::uint64_t>(a) * quiz::kBankSize + static_cast<std::uint64_t>(b);
    }
    return sum;
}

struct Timing {
    double median;
    double min;
    double max;
};

Timing summarise(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms.back()};
}

template <typename F> double millisecondsOf(F&& f)
{
    QElapsedTimer timer;
    timer.start();
    f();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

QByteArray cell(const Timing& t)
{
    return QByteArray::number(t.median, 'f', 3) + " ms (" + QByteArray::number(t.min, 'f', 3) +
           ".." + QByteArray::number(t.max, 'f', 3) + ")";
}

void row(const char* figure, const Timing& value, const QByteArray& baseline, double ratio,
         const char* ratioNote)
{
    const QByteArray ratioText = QByteArray::number(ratio, 'f', 2) + ratioNote;
    std::printf("| %-42s | %-26s | %-26s | %-17s |\n", figure, cell(value).constData(),
                baseline.constData(), ratioText.constData());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    quiz::QuizPage page([] {});
    quiz::TestRun run;
    quiz::QuestionOrder order{};
    volatile std::uint64_t sink = 0;

    std::vector<double> ours, mt19937, bare, restart;
    // Interleaved, so that a slow patch of the machine hits every candidate alike.
    for (int i = 0; i < kRepeats; ++i) {
        ours.push_back(millisecondsOf([&] { run.ShuffleQuestions(); }));
        mt19937.push_back(millisecondsOf([&] { mt19937Shuffle(order, quiz::clockSeed()); }));
        bare.push_back(millisecondsOf([&] { sink = sink + bareDraws(quiz::clockSeed()); }));
        restart.push_back(millisecondsOf([&] { page.RestartTest(); }));
        sink = sink + static_cast<std::uint64_t>(order[0] + run.questionAt(1));
    }
    const Timing t = summarise(ours);
    const Timing m = summarise(mt19937);
    const Timing b = summarise(bare);
    const Timing r = summarise(restart);

    std::printf("Shuffle of %d swaps, medians of %d repeats (min..max); build %s, %s\n\n",
                quiz::kShuffleSwaps, kRepeats, BUILD_TYPE, kOptimised);
    std::printf("| %-42s | %-26s | %-26s | %-17s |\n", "figure", "value", "baseline", "ratio");
    std::printf("|%s|%s|%s|%s|\n", QByteArray(44, '-').constData(), QByteArray(28, '-').constData(),
                QByteArray(28, '-').constData(), QByteArray(19, '-').constData());
    row("ShuffleQuestions vs mt19937 + uniform_int", t, cell(m), m.median / t.median, "x faster");
    row("ShuffleQuestions vs its bare draws", t, cell(b), t.median / b.median, "x the draws");
    row("QuizPage::RestartTest vs one 60 Hz frame", r, QByteArray::number(kFrameMs, 'f', 3) + " ms",
        r.median / kFrameMs, " of a frame");
    return 0;
}
