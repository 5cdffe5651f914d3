#include "app/lesson_overview.h"

#include "app/keyboard.h"
#include "app/outer_geometry.h"
#include "app/overview_row.h"
#include "app/tform1.h"
#include "mux/mux_config_page.h"
#include "network/network_building_page.h"
#include "network/registration_page.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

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

QString pageName(const TForm1& form1, TForm1::Page page)
{
    return form1.pageControl()->tabText(page).trimmed();
}

QString status(Exercise e, const lesson::Tally& whole)
{
    if (e == Exercise::NetworkBuilding)
        return whole.complete() ? QStringLiteral("Все десять длин волн верны")
                                : QStringLiteral("Длины волн ещё не верны");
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

} // namespace

template <typename Sender, typename Signal>
void LessonOverview::follow(const Sender* sender, Signal signal)
{
    connect(sender, signal, this, &LessonOverview::scheduleRefresh);
}

LessonOverview::LessonOverview(const TForm1& form1) : form1_(form1)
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
        ui::label(content, QStringLiteral("Всё сосчитано по тому, что страницы показывают сейчас"),
                  {}, ui::font(13, ui::Italic), ui::colour::Maroon);
    layout->addWidget(note);
    layout->addSpacing(4);

    for (std::size_t i = 0; i < kRows.size(); ++i) {
        rows_[i] = new OverviewRow(content, pageName(form1, kRows[i].page), true);
        rows_[i]->bar()->setObjectName(QStringLiteral("ProgressBar%1").arg(i + 1));
        layout->addWidget(rows_[i]);
    }
    whole_ = new OverviewRow(content, QStringLiteral("Всё занятие"), true);
    whole_->bar()->setObjectName(QStringLiteral("ProgressBar%1").arg(kRows.size() + 1));
    layout->addWidget(whole_);
    auto* test = new OverviewRow(content, pageName(form1, TForm1::QuizPage), false);
    test->setStatus(QStringLiteral("Последний шаг занятия. Оценку тест сообщает сам, когда "
                                   "ответы даны; она нигде не хранится и здесь не показана."));
    layout->addWidget(test);
    layout->addStretch(1);
    scroll->setWidget(content);

    // The network page and the fields exist from the start, the other pages after a while.
    for (std::size_t i = 0; i < std::tuple_size_v<lesson::WavelengthTexts>; ++i)
        follow(form1.networkBuildingPage()->wavelengthEdit(i), &QLineEdit::textChanged);
    for (lesson::Station s : lesson::kStations)
        follow(&form1.crossConnectFields().field(s), &lesson::CrossConnectField::captionChanged);
    followLaterPages();
    connect(&form1, &TForm1::allPagesBuilt, this, &LessonOverview::followLaterPages);
    new OuterGeometry(this, {192, 109, 600, 600});
}

void LessonOverview::followLaterPages()
{
    if (followingLaterPages_ || !form1_.pagesBuilt())
        return;
    followingLaterPages_ = true;
    for (lesson::Station s : lesson::kStations) {
        follow(form1_.registrationPage()->typeBox(s), &QComboBox::editTextChanged);
        follow(form1_.registrationPage()->commandBox(s), &QPlainTextEdit::textChanged);
        for (int slot = 0; slot < lesson::kSlotCount; ++slot)
            follow(form1_.muxConfigPage()->slotBox(s, slot), &QComboBox::currentTextChanged);
    }
    scheduleRefresh();
}

void LessonOverview::scheduleRefresh()
{
    if (!isVisible() || refreshQueued_)
        return;
    refreshQueued_ = true;
    // However many texts one event changes, they are counted once, right after it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            refreshQueued_ = false;
            if (isVisible())
                refresh();
        },
        Qt::QueuedConnection);
}

lesson::LessonWork LessonOverview::shownWork() const
{
    lesson::LessonWork work;
    work.wavelengths = form1_.networkBuildingPage()->wavelengthTexts();
    // A page not built yet shows what it starts with: empty texts, closed boxes.
    const network::RegistrationPage* registration = form1_.registrationPage();
    const mux::MuxConfigPage* mux = form1_.muxConfigPage();
    for (lesson::Station s : lesson::kStations) {
        const int i = lesson::stationIndex(s);
        if (registration) {
            const QPlainTextEdit* box = registration->commandBox(s);
            work.commandBoxes[i] = {!box->isHidden(), box->toPlainText()};
        }
        if (mux)
            for (int slot = 0; slot < lesson::kSlotCount; ++slot)
                work.slotBoxes[i][slot] = mux->slotBox(s, slot)->currentText();
    }
    return work;
}

void LessonOverview::refresh()
{
    const lesson::LessonProgress progress(shownWork(), form1_.crossConnectFields());
    for (Exercise e : lesson::kExercises) {
        const lesson::ExerciseProgress& p = progress[e];
        rows_[static_cast<std::size_t>(e)]->setFigures(
            status(e, p.whole), p.whole.done, p.whole.total, p.whole.complete(), details(p));
    }
    const int percent = progress.percent();
    whole_->setFigures(QStringLiteral("Выполнено %1 %").arg(percent), percent, 100, percent == 100,
                       QStringLiteral("Каждое из пяти упражнений — пятая часть, по доле "
                                      "сделанного; проверка знаний в процент не входит"));
}

void LessonOverview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

} // namespace app
