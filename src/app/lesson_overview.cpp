/*
 * Builds a scrolling window of rows, one per exercise, one for the whole lesson and one for the
 * knowledge test, and fills them from the lesson's model. The constructor only lays out the rows
 * and connects the model's change signals. The figures come from refresh(), which showEvent()
 * calls directly and the signals reach through scheduleRefresh() and a zero-interval timer. A
 * change that comes while the window is hidden is dropped, since the next showing counts
 * everything anew. The lesson is held by reference, so it must outlive the window.
 */
#include "app/lesson_overview.h"

#include "app/keyboard.h"
#include "app/outer_geometry.h"
#include "app/overview_row.h"
#include "app/tform1.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/widgets.h"

#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

#include <tuple>

namespace app {
namespace {

using lesson::Exercise;

// Per exercise, its page and how its count reads.
struct ExerciseRow {
    TForm1::Page page;
    const char* counted; // "%1 из %2"
};

// clang-format off
constexpr std::array<ExerciseRow, lesson::kExercises.size()> kRows{{
    {TForm1::NetworkBuildingPage, nullptr},
    {TForm1::RegistrationPage,    "Зарегистрировано мультиплексоров: %1 из %2"},
    {TForm1::MuxConfigPage,       "Слотов, заполненных по схеме: %1 из %2"},
    {TForm1::SwitchingPage,       "Кросс-соединений выполнено: %1 из %2"},
    {TForm1::IndicationPage,      "Каналов, которые пройдут проверку: %1 из %2"},
}};
// clang-format on

QString pageName(TForm1::Page page)
{
    return TForm1::pageCaption(page).trimmed();
}

// The texts write the sizes of the lesson's tables in words.
static_assert(std::tuple_size_v<lesson::WavelengthTexts> == 10, "«Все десять длин волн»");
static_assert(lesson::kExercises.size() == 5, "«Каждое из пяти упражнений — пятая часть»");

QString status(Exercise e, const lesson::Tally& whole)
{
    if (e == Exercise::NetworkBuilding)
        return whole.complete() ? QStringLiteral("Все десять длин волн верны")
                                : QStringLiteral("Длины волн ещё не проверены или не верны");
    // The exercise's value is the index into kRows, so the table must keep the order of the enum.
    // NetworkBuilding has a null text there and must have returned above.
    return QString::fromUtf8(kRows[static_cast<std::size_t>(e)].counted)
        .arg(whole.done)
        .arg(whole.total);
}

// "А: 12 из 58  ·  Б: 0 из 58 …", or "А: да  ·  Б: нет …" for parts of one item.
QString details(const lesson::ExerciseProgress& progress)
{
    QStringList parts;
    for (const lesson::PartTally& part : progress.parts) {
        const lesson::Tally& t = part.tally;
        parts << part.name + QStringLiteral(": ") +
                     (t.total == 1 ? (t.done == 1 ? QStringLiteral("да") : QStringLiteral("нет"))
                                   : QStringLiteral("%1 из %2").arg(t.done).arg(t.total));
    }
    return parts.join(QStringLiteral("  ·  "));
}

// The knowledge test's row: the runs finished in this run of the program, and the last one.
QString testStatus(const lesson::TestResults& results)
{
    // Before the first finished test there is no last result to grade, so this case returns first.
    if (results.finished == 0)
        return QStringLiteral("Последний шаг занятия. Законченных тестов пока нет.");
    // Only the grade's first line is shown: the text is cut at its first carriage return, and a
    // text without one stays whole.
    QString grade = QString::fromUtf8(lesson::gradeFor(results.lastRight).text);
    grade = grade.section(QLatin1Char('\r'), 0, 0);
    // The grade goes in last, so that a "%1" in its text could not be taken for a place to fill.
    return QStringLiteral("Законченных тестов: %1. Последний: правильных ответов %2 из %3, "
                          "оценка «%4».")
        .arg(results.finished)
        .arg(results.lastRight)
        .arg(lesson::TestRun::kAsked)
        .arg(grade);
}

} // namespace

LessonOverview::LessonOverview(const lesson::Lesson& lesson) : lesson_(lesson)
{
    setObjectName(QStringLiteral("FormOverview"));
    setWindowTitle(QStringLiteral("Итоги занятия"));
    setAttribute(Qt::WA_QuitOnClose, false); // closing only hides it; the main window ends the run
    closeOnEscape(this);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(6);
    layout->addWidget(ui::label(content, QStringLiteral("Итоги занятия"), {},
                                ui::font(24, ui::Bold), ui::colour::Navy));
    QLabel* note =
        ui::label(content, QStringLiteral("Всё сосчитано по тому, что страницы приняли как верное"),
                  {}, ui::font(13, ui::Italic), ui::colour::Maroon);
    layout->addWidget(note);
    layout->addSpacing(4);

    // rows_ gets the order of kRows here, and refresh() finds a row by its exercise's value, so
    // the two orders must agree.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        rows_[i] = new CountedRow(content, pageName(kRows[i].page));
        rows_[i]->bar()->setObjectName(QStringLiteral("ProgressBar%1").arg(i + 1));
        layout->addWidget(rows_[i]);
    }
    whole_ = new CountedRow(content, QStringLiteral("Всё занятие"));
    // The five exercises have ProgressBar1 to ProgressBar5, so this bar is ProgressBar6.
    whole_->bar()->setObjectName(QStringLiteral("ProgressBar%1").arg(kRows.size() + 1));
    layout->addWidget(whole_);
    test_ = new OverviewRow(content, pageName(TForm1::QuizPage));
    layout->addWidget(test_);
    layout->addStretch(1);
    // The scroll area takes ownership of `content`, which has been without a parent until now; Qt
    // wants its layout set before this call.
    scroll->setWidget(content);

    // The braced list needs a single pointer type, so it can hold only signals with the same
    // parameters; a signal with others needs a connect of its own.
    for (auto changed : {&lesson::Lesson::wavelengthsChanged, &lesson::Lesson::switchingChanged,
                         &lesson::Lesson::testChanged})
        connect(&lesson, changed, this, &LessonOverview::scheduleRefresh);
    connect(&lesson, &lesson::Lesson::registrationChanged, this, &LessonOverview::scheduleRefresh);
    connect(&lesson, &lesson::Lesson::muxChanged, this, &LessonOverview::scheduleRefresh);
    new OuterGeometry(this, {192, 109, 600, 600});

    // However many texts one event changes, they are counted once, right after it.
    refreshTimer_.setSingleShot(true);
    refreshTimer_.setInterval(0);
    // The window may have been closed between the change and the timeout; showEvent() then does
    // the counting later.
    connect(&refreshTimer_, &QTimer::timeout, this, [this] {
        if (isVisible())
            refresh();
    });
}

void LessonOverview::scheduleRefresh()
{
    if (isVisible() && !refreshTimer_.isActive())
        refreshTimer_.start();
}

void LessonOverview::refresh()
{
    const lesson::LessonProgress progress(lesson_);
    for (Exercise e : lesson::kExercises) {
        const lesson::ExerciseProgress& p = progress[e];
        // Here `value` and `maximum` are the same tally that status() puts into words, so that the
        // bar and the text agree.
        rows_[static_cast<std::size_t>(e)]->setFigures(
            status(e, p.whole), p.whole.done, p.whole.total, p.whole.complete(), details(p));
    }
    const int percent = progress.percent();
    // The percentage is itself the value, out of 100, so the bar shows the number in the text; the
    // words turn green only at exactly 100.
    whole_->setFigures(QStringLiteral("Выполнено %1 %").arg(percent), percent, 100, percent == 100,
                       QStringLiteral("Каждое из пяти упражнений — пятая часть, по доле "
                                      "сделанного; проверка знаний в процент не входит"));
    const lesson::TestResults& tests = lesson_.testResults();
    // Green needs a finished test whose grade does not send the trainee to the start page. Only
    // the last run decides: a poor one after a good one takes the green away.
    test_->setStatus(testStatus(tests),
                     tests.finished > 0 && !lesson::gradeFor(tests.lastRight).sendsToStartPage);
}

void LessonOverview::showEvent(QShowEvent* event)
{
    // Counted at once rather than through the timer, so that the window's first paint already has
    // the current figures.
    QWidget::showEvent(event);
    refresh();
}

} // namespace app
