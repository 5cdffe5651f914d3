/*
 * Drives the knowledge-test page of the real main window with mouse clicks and compares what it
 * shows. QuizWindow builds the window and finds the controls, while MessageSpy keeps the message
 * texts together with the page index at the moment of each message. The tests learn which question
 * is on screen by looking its text up in the bank, which gives them the right answer and lets them
 * notice repeats. The spy has to exist before the first click of a run that ends in a message.
 */
#include "app/tform1.h"
#include "app/workbench.h"
#include "lesson/lesson.h"
#include "lesson/question_bank.h"
#include "workbench_fixture.h"
#include "workbench_test_main.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// Grades are compared character for character, so the \r breaks and the double space count.
const QString kFailing = QStringLiteral("Плохо!!!\rВы НЕ ЗАЩИТИЛИ  лабораторную работу");
const QString kFair = QStringLiteral("Удовлетворительно\rВы ЗАЩИТИЛИ лабораторную работу");
const QString kGood = QStringLiteral("Хорошо\rВы ЗАЩИТИЛИ лабораторную работу");
const QString kExcellent = QStringLiteral("Отлично\rМОЛОДЕЦ!!!");

// Builds the full expected text for a run of 20: message(13, kFair) gives 13 right and 7 wrong.
// The grade is appended after both arg() calls, so nothing in it can be taken for a placeholder.
QString message(int right, const QString& grade)
{
    return QStringLiteral("Количество правильных ответов = %1\rКоличество неправильных ответов = "
                          "%2\r\r                    Оценка: ")
               .arg(right)
               .arg(20 - right) +
           grade;
}

// Records the message boxes instead of showing them, with the page shown at that moment.
struct MessageSpy {
    // The lambda keeps this and the pages pointer, so the spy must stay where it was built and be
    // destroyed before the window.
    explicit MessageSpy(const QTabWidget* pages)
        : capture([this, pages](const QString&) { pagesWhenShown.append(pages->currentIndex()); })
    {
    }

    // Declared before capture, so the list exists before the callback can append to it and is
    // destroyed after it.
    QList<int> pagesWhenShown;
    fixture::MessageCapture capture;
};

// The main window with the test page's controls, driven by real clicks.
struct QuizWindow {
    // A failed QVERIFY leaves only this constructor, and the control pointers then keep their null
    // defaults, which complete() detects.
    QuizWindow()
    {
        form.resize(1300, 800);
        QVERIFY(workbench_test::showWithAllPages(form));
        pages = form.pageControl();
        memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo6"));
        next = form.findChild<QPushButton*>(QStringLiteral("Button784"));
        counter = form.findChild<QLabel*>(QStringLiteral("Label40"));
        // RadioButton6 to RadioButton8 become answers[0] to answers[2].
        for (int k = 0; k < 3; ++k)
            answers[k] = form.findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(6 + k));
    }

    bool complete() const
    {
        return memo && next && counter && answers[0] && answers[1] && answers[2];
    }

    void clickTab(int index) { fixture::clickTab(pages, index); }

    // The bank question on screen, found by its text.
    const lesson::ttst* questionOnScreen() const
    {
        // The pointer returned goes into the bank itself, so two calls can be compared by address
        // to see whether a question came again.
        for (const lesson::ttst& q : lesson::kQuestionBank) {
            if (QString::fromUtf8(q.question) == memo->toPlainText())
                return &q;
        }
        return nullptr;
    }

    // k counts from 1, as rightAnswer does. The click lands 8 pixels from the left because a radio
    // button ignores clicks beyond its circle and caption.
    void check(int k)
    {
        QRadioButton* radio = answers[k - 1];
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    }

    bool noneChecked() const
    {
        return !answers[0]->isChecked() && !answers[1]->isChecked() && !answers[2]->isChecked();
    }

    void pressNext() { QTest::mouseClick(next, Qt::LeftButton); }

    // Must stay ahead of form, which is constructed with it and destroyed before it.
    lesson::Lesson work;
    TForm1 form{work};
    QTabWidget* pages = nullptr;
    QPlainTextEdit* memo = nullptr;
    QPushButton* next = nullptr;
    QLabel* counter = nullptr;
    QRadioButton* answers[3] = {};
};

} // namespace

// Each test function builds its own QuizWindow, so no run carries over into the next.
class TestQuizPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void enteringTheTestPageStartsARun()
    {
        QuizWindow w;
        QVERIFY(w.complete());
        w.clickTab(TForm1::QuizPage);
        QCOMPARE(w.pages->currentIndex(), int(TForm1::QuizPage));
        QCOMPARE(w.counter->text(), QStringLiteral("Вопрос 1 из 20"));
        QVERIFY(w.next->isEnabled());
        QVERIFY(w.noneChecked());
        const lesson::ttst* q = w.questionOnScreen();
        QVERIFY(q);
        // The captions follow the bank's answer order with one space in front, so button k stands
        // for answer number k + 1.
        for (int k = 0; k < 3; ++k)
            QCOMPARE(w.answers[k]->text(), QLatin1Char(' ') + QString::fromUtf8(q->answer[k]));
    }

    void pageChangeMidRunStartsAgain()
    {
        QuizWindow w;
        w.clickTab(TForm1::QuizPage);
        // Five presses without an answer lead from question 1 to question 6. The check that
        // follows gives the restart a mark to clear.
        for (int i = 0; i < 5; ++i)
            w.pressNext();
        w.check(2);
        QCOMPARE(w.counter->text(), QStringLiteral("Вопрос 6 из 20"));

        w.clickTab(TForm1::TheoryPage);
        w.clickTab(TForm1::QuizPage);
        QCOMPARE(w.counter->text(), QStringLiteral("Вопрос 1 из 20"));
        QVERIFY(w.next->isEnabled());
        QVERIFY(w.noneChecked());
    }

    void twentyUnansweredGoBackToTheStartPage()
    {
        QuizWindow w;
        MessageSpy spy(w.pages);
        w.clickTab(TForm1::QuizPage);
        for (int i = 0; i < 20; ++i)
            w.pressNext();

        QCOMPARE(spy.capture.texts, QStringList{message(0, kFailing)});
        // The index was taken while the message was being raised, so the page must have switched
        // before the message, not after it.
        QCOMPARE(spy.pagesWhenShown, QList<int>{TForm1::StartPage});
        QCOMPARE(w.pages->currentIndex(), int(TForm1::StartPage));
        // The switch was the program's: the finished run is still there.
        QCOMPARE(w.counter->text(), QStringLiteral("Вопрос 20 из 20"));
        QVERIFY(!w.next->isEnabled());
    }

    void gradeFollowsTheRightAnswers_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<int>("pageAfter");
        // The rows sit on both sides of each grade boundary: 19 and 18, 14 and 13, 10 and 9. Only
        // the failing grade leaves the test page.
        QTest::newRow("19") << 19 << kExcellent << int(TForm1::QuizPage);
        QTest::newRow("18") << 18 << kGood << int(TForm1::QuizPage);
        QTest::newRow("14") << 14 << kGood << int(TForm1::QuizPage);
        QTest::newRow("13") << 13 << kFair << int(TForm1::QuizPage);
        QTest::newRow("10") << 10 << kFair << int(TForm1::QuizPage);
        QTest::newRow("9") << 9 << kFailing << int(TForm1::StartPage);
    }

    // Answers the first `right` questions rightly and the rest wrongly, each with a click.
    void gradeFollowsTheRightAnswers()
    {
        QFETCH(int, right);
        QFETCH(QString, grade);
        QFETCH(int, pageAfter);
        QuizWindow w;
        MessageSpy spy(w.pages);
        w.clickTab(TForm1::QuizPage);

        QSet<const lesson::ttst*> asked;
        int lastChecked = 0;
        for (int position = 1; position <= 20; ++position) {
            const lesson::ttst* q = w.questionOnScreen();
            QVERIFY(q);
            QVERIFY2(!asked.contains(q), "a question came twice");
            asked.insert(q);
            QVERIFY(w.noneChecked());
            // The wrong choice steps to the next answer and wraps round: 1 gives 2, 2 gives 3, 3
            // gives 1, so it never equals the right one.
            lastChecked = position <= right ? q->rightAnswer : q->rightAnswer % 3 + 1;
            w.check(lastChecked);
            QVERIFY(w.answers[lastChecked - 1]->isChecked());
            // Checked before each press, so a grade that came before the twentieth press would
            // fail here.
            QVERIFY(spy.capture.texts.isEmpty());
            w.pressNext();
            // After the twentieth press the counter stays at 20, hence the min.
            QCOMPARE(w.counter->text(),
                     QStringLiteral("Вопрос %1 из 20").arg(std::min(position + 1, 20)));
        }

        QCOMPARE(spy.capture.texts, QStringList{message(right, grade)});
        QCOMPARE(spy.pagesWhenShown, QList<int>{pageAfter});
        QCOMPARE(w.pages->currentIndex(), pageAfter);
        QVERIFY(!w.next->isEnabled());
        // The 21st question of the order is shown, never asked; the last check stays.
        const lesson::ttst* shown = w.questionOnScreen();
        QVERIFY(shown);
        QVERIFY(!asked.contains(shown));
        QVERIFY(w.answers[lastChecked - 1]->isChecked());
    }
};

WORKBENCH_TEST_MAIN(TestQuizPage)

#include "test_quiz_page.moc"
