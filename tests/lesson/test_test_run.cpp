/*
 * Checks the course of a quiz run: the shuffled order of the questions, the counting of answers,
 * and the grade at the end. TestRun takes a function that supplies its seeds, so most tests fix
 * the seed and get repeatable orders; restart() comes before positions are read or answers given.
 * The quality of the shuffle is judged statistically, with chi-square sums over many draws. The
 * grade functions take plain counts and are tested apart from a run.
 */
#include "lesson/test_run.h"
#include "test_main.h"

#include <QTest>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

using lesson::kBankSize;
using lesson::TestRun;

namespace {

// The source hands out the same seed each time it is asked, so repeated restarts of such a run
// give the same order. The seed is captured by value and outlives this call.
TestRun seededRun(std::uint64_t seed)
{
    return TestRun([seed] { return seed; });
}

// Pearson's statistic of `counts` against equal expectations.
double chiSquare(const std::vector<int>& counts)
{
    // The start value 0.0 makes the sum a double. The counts must not be empty or all zero, or the
    // expectation is no usable number. Example: {3, 5} has total 8 and expectation 4, giving 1/4 +
    // 1/4 = 0.5.
    const double total = std::accumulate(counts.begin(), counts.end(), 0.0);
    const double expected = total / static_cast<double>(counts.size());
    double sum = 0;
    for (int c : counts)
        sum += (c - expected) * (c - expected) / expected;
    return sum;
}

} // namespace

class TestQuizRun : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void orderIsAPermutationOfTheBank_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::newRow("zero") << quint64{0};
        QTest::newRow("one") << quint64{1};
        // All 64 bits set; together with zero this covers both ends of the seed range. The clock
        // row below uses a different seed on each run of the suite.
        QTest::newRow("all_ones") << ~quint64{0};
        QTest::newRow("clock") << quint64{lesson::clockSeed()};
    }

    void orderIsAPermutationOfTheBank()
    {
        QFETCH(quint64, seed);
        TestRun run = seededRun(seed);
        run.restart();
        std::vector<int> order;
        for (int position = 1; position <= kBankSize; ++position)
            order.push_back(run.questionAt(position));
        // Sorted in a copy, because the original order is still needed for the last check.
        // Equality with 1 … 40 proves that no question is missing or doubled.
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> identity(kBankSize);
        std::iota(identity.begin(), identity.end(), 1);
        QCOMPARE(sorted, identity);
        // The sorted comparison would also pass for an unshuffled bank, so this check is what
        // shows that shuffling took place.
        QVERIFY2(order != identity, "a million swaps left the identity");
    }

    void orderFollowsTheSeed()
    {
        // Builds a new run each time, so equal results can come only from the seed and not from
        // state kept between calls.
        auto firstTwenty = [](std::uint64_t seed) {
            TestRun run = seededRun(seed);
            run.restart();
            std::vector<int> asked;
            for (int position = 1; position <= TestRun::kAsked; ++position)
                asked.push_back(run.questionAt(position));
            return asked;
        };
        QCOMPARE(firstTwenty(7), firstTwenty(7));
        QVERIFY(firstTwenty(7) != firstTwenty(8));
    }

    // Restarts within one clock tick must still shuffle differently.
    void clockSeedsNeverRepeat()
    {
        // The set drops duplicates, so one repeated seed would leave fewer than 10000 entries. The
        // tight loop makes calls fall close together in time.
        std::set<std::uint64_t> seeds;
        for (int i = 0; i < 10000; ++i)
            seeds.insert(lesson::clockSeed());
        QCOMPARE(seeds.size(), std::size_t{10000});
    }

    // Every pair (a, b) equally likely: catches a biased reduction as well as two draws that
    // depend on each other.
    void drawnPairsAreUniform()
    {
        lesson::FastRandom random(2026);
        // One counter for each ordered pair, 40 × 40 = 1600; with 1,600,000 draws each is expected
        // to reach about 1000.
        std::vector<int> counts(kBankSize * kBankSize);
        for (int i = 0; i < 1'600'000; ++i) {
            const auto [a, b] = lesson::drawIndexPair(random);
            // Has to precede the count, since an index out of range would write outside the vector
            // or into another pair's cell.
            QVERIFY(a >= 0 && a < kBankSize && b >= 0 && b < kBankSize);
            // Row a, column b: the pair (2, 5) goes to cell 2 × 40 + 5 = 85.
            ++counts[a * kBankSize + b];
        }
        // 1599 degrees of freedom: mean 1599, standard deviation about 57.
        QVERIFY2(chiSquare(counts) < 1599 + 6 * 57, qPrintable(QString::number(chiSquare(counts))));
    }

    // Seeded, so the verdict is the same on every run of the suite.
    void everyPositionIsUniformOverTheBank()
    {
        constexpr int kRuns = 2000;
        std::vector<std::vector<int>> counts(kBankSize, std::vector<int>(kBankSize));
        lesson::FastRandom seeds(11);
        // Each restart takes the next seed from the generator. It is captured by reference, so it
        // must be declared before the run and outlive it.
        TestRun run([&] { return seeds.next(); });
        for (int i = 0; i < kRuns; ++i) {
            run.restart();
            // Counts how often each question lands on each position. Over 2000 runs every one of
            // the 40 questions is expected 2000 / 40 = 50 times per position; both numbers start
            // at 1, hence the two subtractions.
            for (int position = 1; position <= kBankSize; ++position)
                ++counts[position - 1][run.questionAt(position) - 1];
        }
        // 39 degrees of freedom: mean 39, standard deviation about 8.8.
        for (int position = 1; position <= kBankSize; ++position) {
            const double x2 = chiSquare(counts[position - 1]);
            // Six standard deviations above the mean, about 91.8, leaves room for chance yet
            // catches a position that favours some questions.
            QVERIFY2(x2 < 39 + 6 * 8.8,
                     qPrintable(QStringLiteral("position %1: %2").arg(position).arg(x2)));
        }
    }

    void runCountsTwentyAnswers()
    {
        TestRun run = seededRun(5);
        run.restart();
        QCOMPARE(run.counterText(), QStringLiteral("Вопрос 1 из 20"));
        int expectedRight = 0;
        for (int position = 1; position <= TestRun::kAsked; ++position) {
            // Read before answer(), which moves the run on to the next question.
            const int right = lesson::bankQuestion(run.currentQuestion()).rightAnswer;
            // None, the right one, a wrong one, the right one, … in turn.
            const int checked = position % 4 == 0 ? 0 : position % 2 == 1 ? right : right % 3 + 1;
            expectedRight += checked == right;
            QVERIFY(!run.finished());
            run.answer(checked);
            QCOMPARE(run.position(), position + 1);
            // After the twentieth answer the position is 21, but the counter text stays at 20.
            QCOMPARE(run.counterText(),
                     QStringLiteral("Вопрос %1 из 20").arg(std::min(position + 1, 20)));
        }
        QVERIFY(run.finished());
        QCOMPARE(run.rightCount(), expectedRight);
        // An unanswered question counts as wrong; otherwise the two counts would fall short of 20.
        QCOMPARE(run.rightCount() + run.wrongCount(), 20);

        run.restart();
        QCOMPARE(run.position(), 1);
        QCOMPARE(run.rightCount(), 0);
        QCOMPARE(run.wrongCount(), 0);
    }

    // Shuffled ahead or at the restart, every run gets the order of its own seed; a run shuffled
    // ahead starts from its first position with no answers counted all the same.
    void orderShuffledAheadIsTheOrderOfTheNextSeed()
    {
        const auto orders = [](bool ahead) {
            lesson::FastRandom seeds(3);
            TestRun run([&] { return seeds.next(); });
            std::vector<std::vector<int>> seen;
            for (int restart = 0; restart < 3; ++restart) {
                if (ahead) {
                    run.shuffleAhead();
                    // If the second call drew a new seed, the first order would be skipped and the
                    // lists below would no longer agree.
                    run.shuffleAhead(); // once shuffled, it stays
                }
                run.restart();
                // Moves the position and a count in the middle run, so the later restarts have
                // something to clear.
                if (restart == 1)
                    run.answer(1);
                std::vector<int> order;
                for (int position = 1; position <= kBankSize; ++position)
                    order.push_back(run.questionAt(position));
                seen.push_back(order);
            }
            if (ahead)
                run.shuffleAhead();
            run.restart();
            return std::pair(seen, std::array{run.position(), run.rightCount(), run.wrongCount()});
        };
        const auto [atRestart, endAtRestart] = orders(false);
        const auto [ahead, endAhead] = orders(true);
        QCOMPARE(ahead, atRestart);
        // Guards the comparison above: if every run had the same order, it would pass without
        // proving anything.
        QVERIFY(atRestart[0] != atRestart[1]);
        QCOMPARE(endAhead, (std::array{1, 0, 0}));
        QCOMPARE(endAtRestart, endAhead);
    }

    // Rows stand on both sides of each threshold: 19 and up, 14 to 18, 10 to 13, and 9 down to 0.
    // Only the lowest grade sends back to the start page.
    void gradeFollowsTheRightCount_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sendsToStartPage");
        const QString excellent = QStringLiteral("Отлично\rМОЛОДЕЦ!!!");
        const QString good = QStringLiteral("Хорошо\rВы ЗАЩИТИЛИ лабораторную работу");
        const QString fair = QStringLiteral("Удовлетворительно\rВы ЗАЩИТИЛИ лабораторную работу");
        const QString poor = QStringLiteral("Плохо!!!\rВы НЕ ЗАЩИТИЛИ  лабораторную работу");
        QTest::newRow("20") << 20 << excellent << false;
        QTest::newRow("19") << 19 << excellent << false;
        QTest::newRow("18") << 18 << good << false;
        QTest::newRow("14") << 14 << good << false;
        QTest::newRow("13") << 13 << fair << false;
        QTest::newRow("10") << 10 << fair << false;
        QTest::newRow("9") << 9 << poor << true;
        QTest::newRow("0") << 0 << poor << true;
    }

    void gradeFollowsTheRightCount()
    {
        QFETCH(int, right);
        QFETCH(QString, text);
        QFETCH(bool, sendsToStartPage);
        const lesson::Grade& grade = lesson::gradeFor(right);
        QCOMPARE(QString::fromUtf8(grade.text), text);
        QCOMPARE(grade.sendsToStartPage, sendsToStartPage);
    }

    // The grade's own text holds a carriage return, so it fills the end of the "Оценка" line and
    // the whole line after it.
    void gradeMessageForFifteenRight()
    {
        QCOMPARE(lesson::gradeMessage(15, 5), QStringLiteral("Количество правильных ответов = 15\r"
                                                             "Количество неправильных ответов = 5\r"
                                                             "\r"
                                                             "                    Оценка: Хорошо\r"
                                                             "Вы ЗАЩИТИЛИ лабораторную работу"));
    }
};

TEST_MAIN_APPLESS(TestQuizRun)
#include "test_test_run.moc"
