/*
 * Guards the wording and the answer key of the question bank against accidental edits. One test
 * tallies the right answers, one compares chosen texts letter by letter through bankQuestion(),
 * and one scans every text for Latin letters outside a short list of words. The bank is only read,
 * so the tests share no changing state.
 */
#include "lesson/question_bank.h"
#include "test_main.h"

#include <QRegularExpression>
#include <QTest>

using lesson::bankQuestion;
using lesson::kQuestionBank;

class TestQuizBank : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rightAnswersAreFourteenOnesTwentyOneTwosFiveThrees()
    {
        // Indexed by the answer number itself, 1 to 3; element 0 stays unused. The expected
        // tallies add up to 14 + 21 + 5 = 40 questions.
        int perAnswer[4] = {};
        for (const lesson::ttst& q : kQuestionBank) {
            // Must come before the increment: a failed check leaves the test, so an answer number
            // out of range never indexes the array.
            QVERIFY2(q.rightAnswer >= 1 && q.rightAnswer <= 3, q.question);
            ++perAnswer[q.rightAnswer];
        }
        QCOMPARE(perAnswer[1], 14);
        QCOMPARE(perAnswer[2], 21);
        QCOMPARE(perAnswer[3], 5);
    }

    // The rows pick texts whose blanks, quotes or endings are easily "tidied" by an editor; such a
    // change has to fail here.
    void textIsExact_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("field"); // 0 = the question, 1 … 3 = an answer
        QTest::addColumn<QString>("text");

        QTest::newRow("q1_quoted_product_name")
            << 1 << 0
            << QStringLiteral("К какому блоку мультиплексора \"ВЕКТА-ЛС\" подключается рабочая "
                              "станция?");
        QTest::newRow("q2_answer1_ends_with_blank") << 2 << 1 << QStringLiteral("да ");
        QTest::newRow("q5_answer1_ends_with_blank")
            << 5 << 1 << QStringLiteral("интерфейс \"Q3\" ");
        QTest::newRow("q7_ends_with_blank")
            << 7 << 0
            << QStringLiteral(
                   "Для какого блока мультиплексора \"ВЕКТА-ЛС\" осуществляется настройка "
                   "\"Биты сигнализации\"? ");
        QTest::newRow("q8_quote_after_blocks")
            << 8 << 0
            << QStringLiteral("Вынос абонентской емкости АТС, осуществляемый мультиплексором "
                              "\"ВЕКТА-ЛС, организуется с помощью блоков\"? ");
        QTest::newRow("q13_double_blank")
            << 13 << 0
            << QStringLiteral(
                   "Существует ли у мультиплексора \"ВЕКТА-ЛС\"  система приоритетов при "
                   "выдаче аварийных сигналов?");
        QTest::newRow("q20_answer3_quoted")
            << 20 << 3 << QStringLiteral("вынесено за границы \"Конфигуратора мультиплексора\"");
        QTest::newRow("q21_ends_with_colon_blank")
            << 21 << 0
            << QStringLiteral("Сообщение \"Связь есть\" мультиплексора \"ВЕКТА-ЛС\" относится к: ");
        QTest::newRow("q28_answer1_quoted") << 28 << 1 << QStringLiteral("4Е1-\"информация\"");
        QTest::newRow("q36_blokov")
            << 36 << 0 << QStringLiteral("Сколько портов имеет блоков 4АЛ?");
        // Questions are numbered from 1, so 40 is the far end of the bank and q1 the near one.
        QTest::newRow("q40_last") << 40 << 0 << QStringLiteral("Сколько портов имеет блок 4ТЕМ?");
    }

    void textIsExact()
    {
        QFETCH(int, number);
        QFETCH(int, field);
        QFETCH(QString, text);
        const lesson::ttst& q = bankQuestion(number);
        // Field 0 is the question; answers count from 1 but are stored from 0, so field 3 reads
        // answer[2].
        QCOMPARE(QString::fromUtf8(field == 0 ? q.question : q.answer[field - 1]), text);
    }

    // Look-alike letters are the easy mistake: "Е1" must be Cyrillic, "LAN" Latin.
    void latinLettersOnlyInTheListedWords()
    {
        static const QRegularExpression listed(QStringLiteral("LAN|HDB3|AMI|Q3|RS-232|RJ-45"));
        static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
        for (const lesson::ttst& q : kQuestionBank) {
            for (const char* text : {q.question, q.answer[0], q.answer[1], q.answer[2], q.extra}) {
                // The listed words are cut out first, then a single Latin letter left over is a
                // failure. "4E1" typed with a Latin E keeps that E and fails, while "LAN" vanishes
                // whole. The match is case-sensitive, so "lan" would fail too.
                const QString rest = QString::fromUtf8(text).remove(listed);
                QVERIFY2(!rest.contains(latin), text);
            }
        }
    }
};

TEST_MAIN_APPLESS(TestQuizBank)
#include "test_question_bank.moc"
