#include "quiz/quiz_page.h"

#include "ui/announcement.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/message_box.h"
#include "ui/widgets.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace quiz {
namespace {

struct AnswerButton {
    const char* objectName;
    QPoint pos;
};

// The k-th button shows answer k of the question on screen.
constexpr AnswerButton kAnswerButtons[3] = {
    {"RadioButton6", {80, 216}},
    {"RadioButton7", {80, 288}},
    {"RadioButton8", {80, 360}},
};
constexpr QSize kAnswerButtonSize{1081, 25};

} // namespace

QuizPage::QuizPage(lesson::Lesson& lesson, std::function<void()> showStartPage, QWidget* parent)
    : QWidget(parent), lesson_(lesson), showStartPage_(std::move(showStartPage))
{
    auto* teal = new ui::Panel(this, {});
    ui::setOpaque(teal, ui::colour::Teal);
    // The style's focus frame is drawn in the highlight colour, which hardly shows on teal.
    ui::setColours(teal, {{QPalette::Highlight, ui::colour::Yellow}});
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(teal);

    // The two strips span the panel's width inside its one-pixel bevel; the group frame and
    // the answer buttons keep their fixed places between them.
    auto* strips = new QVBoxLayout(teal);
    strips->setContentsMargins(1, 1, 1, 1);
    strips->setSpacing(0);

    auto* questionStrip = new ui::Panel(teal, {}, ui::Bevel::Raised, ui::Bevel::Lowered);
    questionStrip->setObjectName(QStringLiteral("Panel39"));
    questionStrip->setFixedHeight(144);
    strips->addWidget(questionStrip);
    strips->addStretch();

    questionBox_ = new QPlainTextEdit(questionStrip);
    questionBox_->setObjectName(QStringLiteral("Memo6"));
    questionBox_->setAccessibleName(QStringLiteral("Вопрос"));
    questionBox_->setFont(ui::font(19, ui::Bold));
    questionBox_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    questionBox_->setTabChangesFocus(true); // nothing typed is read; Tab moves on to the answers
    ui::setOpaque(questionBox_, ui::colour::Teal, QPalette::Base);
    ui::setTextColour(questionBox_, ui::colour::WindowText);
    auto* questionLayout = new QVBoxLayout(questionStrip);
    questionLayout->setContentsMargins(0, 0, 0, 1);
    questionLayout->addWidget(questionBox_);

    auto* radioGroup1 = new QGroupBox(QStringLiteral("Варианты ответов"), teal);
    radioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    radioGroup1->setFont(ui::font(19, ui::Bold));
    ui::setTextColour(radioGroup1, ui::colour::Black);
    radioGroup1->setGeometry(0, 145, 1265, 448);

    answers_ = new QButtonGroup(this);
    for (int k = 1; k <= 3; ++k) {
        const AnswerButton& place = kAnswerButtons[k - 1];
        auto* radio = new QRadioButton(teal);
        radio->setObjectName(QString::fromLatin1(place.objectName));
        radio->setAccessibleDescription(QStringLiteral("Вариант ответа %1").arg(k));
        radio->setFont(ui::font(16, ui::Bold));
        radio->setGeometry(QRect(place.pos, kAnswerButtonSize));
        answers_->addButton(radio, k);
        answerButtons_[k - 1] = radio;
    }

    auto* answerStrip = new ui::Panel(teal, {}, ui::Bevel::Lowered);
    answerStrip->setObjectName(QStringLiteral("Panel40"));
    ui::setOpaque(answerStrip, ui::colour::Teal);
    answerStrip->setFixedHeight(123);
    strips->addWidget(answerStrip);
    // On a smaller page the page scrolls, rather than the bottom strip covering the frame.
    setMinimumSize(radioGroup1->geometry().right() + 1,
                   radioGroup1->geometry().bottom() + 1 + answerStrip->minimumHeight());

    nextQuestionButton_ =
        ui::button(answerStrip, QStringLiteral("Следующий вопрос"), {240, 48, 177, 33});
    nextQuestionButton_->setObjectName(QStringLiteral("Button784"));
    nextQuestionButton_->setFont(ui::font(16, ui::Bold));
    connect(nextQuestionButton_, &QPushButton::clicked, this, [this] { Button784Click(); });

    counterLabel_ =
        ui::label(answerStrip, {}, {624, 72}, ui::font(19, ui::Bold), ui::colour::WindowText);
    counterLabel_->setObjectName(QStringLiteral("Label40"));

    connect(&lesson_, &lesson::Lesson::testChanged, this, &QuizPage::showRun);
}

void QuizPage::RestartTest()
{
    lesson_.restartTest();
}

void QuizPage::showRun()
{
    const lesson::TestRun& run = lesson_.testRun();
    setCounter(run.counterText());
    nextQuestionButton_->setEnabled(!run.finished());
    // A finished run keeps its last question and answer on screen under the grade.
    if (run.finished())
        return;
    uncheckAnswers();
    ShowQuestion(run.currentQuestion());
}

void QuizPage::ShowQuestion(int number)
{
    const lesson::ttst& question = lesson::bankQuestion(number);
    questionBox_->setPlainText(QString::fromUtf8(question.question));
    for (int k = 0; k < 3; ++k)
        answerButtons_[k]->setText(QLatin1Char(' ') + QString::fromUtf8(question.answer[k]));
}

void QuizPage::Button784Click()
{
    // The page follows the run through testChanged; only the run's end is this button's.
    lesson_.answerQuestion(std::max(answers_->checkedId(), 0));
    const lesson::TestRun& run = lesson_.testRun();
    if (!run.finished()) {
        // The next question appears away from the focus, on the button: it is read out.
        ui::announce(nextQuestionButton_,
                     run.counterText() + QLatin1Char('\n') + questionBox_->toPlainText());
        return;
    }
    // The start page comes first, so the trainee reads a failing grade over it.
    if (lesson::gradeFor(run.rightCount()).sendsToStartPage)
        showStartPage_();
    ui::showMessage(lesson::gradeMessage(run.rightCount(), run.wrongCount()));
    // After the twentieth answer this is the 21st question of the order: shown, never asked.
    ShowQuestion(run.currentQuestion());
}

void QuizPage::uncheckAnswers()
{
    // An exclusive group never lets its checked button go; lift that for the moment.
    answers_->setExclusive(false);
    for (QRadioButton* radio : answerButtons_)
        radio->setChecked(false);
    answers_->setExclusive(true);
}

void QuizPage::setCounter(const QString& text)
{
    counterLabel_->setText(text);
    counterLabel_->adjustSize();
}

} // namespace quiz
