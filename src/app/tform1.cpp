#include "app/tform1.h"

#include "app/activation.h"
#include "app/after_frame.h"
#include "app/html_view.h"
#include "app/keyboard.h"
#include "app/outer_geometry.h"
#include "app/page_repaint.h"
#include "app/page_scroller.h"
#include "app/start_page.h"
#include "app/workbench.h"
#include "indication/indication_page.h"
#include "lesson/lesson.h"
#include "mux/mux_config_page.h"
#include "network/capacity_page.h"
#include "network/network_building_page.h"
#include "network/registration_page.h"
#include "quiz/quiz_page.h"
#include "switching/switching_page.h"
#include "ui/colours.h"
#include "ui/pane_style.h"
#include "ui/screen_reader.h"
#include "ui/sheets_in_turns.h"
#include "ui/widgets.h"

#include <QCoreApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The page the window opens on; it is built before the first frame, the others after it.
constexpr TForm1::Page kOpeningPage = TForm1::NetworkBuildingPage;

} // namespace

// One row per page: its sheet's name, its tab's caption and what builds its content.
struct TForm1::PageEntry {
    Page page;
    const char* objectName;
    const char* caption;
    QWidget* (*content)(TForm1& form);
};

const TForm1::PageEntry* TForm1::pageTable()
{
    // clang-format off
    static constexpr PageEntry kPages[PageCount] = {
        {StartPage, "TabSheet19", "Начало", [](TForm1& f) -> QWidget* {
             auto* start = new app::StartPage;
             connect(start, &app::StartPage::questionnaireRequested, &f,
                     &TForm1::questionnaireRequested);
             connect(start, &app::StartPage::goalRequested, &f, &TForm1::goalRequested);
             connect(start, &app::StartPage::overviewRequested, &f, &TForm1::overviewRequested);
             return start;
         }},
        {TheoryPage, "TabSheet16", "Теория", [](TForm1& f) -> QWidget* {
             f.theory_ = new app::HtmlView(QStringLiteral("1.htm"), nullptr);
             f.theory_->setAccessibleName(QStringLiteral("Теория"));
             return f.theory_;
         }},
        {NetworkBuildingPage, "TabSheet1", "Построение сети", [](TForm1& f) -> QWidget* {
             return new network::NetworkBuildingPage(f.lesson_);
         }},
        {RegistrationPage, "TabSheet18", "Прописка соединения ", [](TForm1& f) -> QWidget* {
             return new network::RegistrationPage(f.lesson_);
         }},
        {CapacityPage, "TabSheet2", "Распределение емкости", [](TForm1&) -> QWidget* {
             return new network::CapacityPage;
         }},
        {MuxConfigPage, "TabSheet3", "Конфигурирование MUX", [](TForm1& f) -> QWidget* {
             return new mux::MuxConfigPage(f.lesson_, ui::Sheets::ShownFirst);
         }},
        {SwitchingPage, "TabSheet5", "Распределение коммутационной нагрузки",
         [](TForm1& f) -> QWidget* {
             return new switching::SwitchingPage(f.lesson_.fields(), ui::Sheets::ShownFirst);
         }},
        {IndicationPage, "TabSheet4", "Индикация правильности соединения",
         [](TForm1& f) -> QWidget* {
             return new indication::IndicationPage(f.lesson_.fields(), f.checkHints_);
         }},
        {QuizPage, "TabSheet17", "Проверка знаний", [](TForm1& f) -> QWidget* {
             return new quiz::QuizPage(f.lesson_, [&f] { f.selectPage(StartPage); });
         }},
    };
    // clang-format on
    return kPages;
}

QString TForm1::pageCaption(Page page)
{
    return QString::fromUtf8(pageTable()[page].caption);
}

TForm1::TForm1(lesson::Lesson& lesson, lesson::CheckHints checkHints)
    : lesson_(lesson), checkHints_(checkHints)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(
        "Лабораторно-практическое занятие ''Распределение канальной нагрузки в сети PDH, режим "
        "offline\""));

    auto* panel = new ui::Panel(this, {}, ui::Bevel::None, ui::Bevel::Lowered);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);

    pageControl_ = new QTabWidget(panel);
    pageControl_->setObjectName(QStringLiteral("PageControl1"));
    ui::PaneStyle::drawTabsAsButtons(pageControl_->tabBar());
    pageControl_->setUsesScrollButtons(true);
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(1, 1, 1, 1);
    inner->addWidget(pageControl_);

    for (int page = 0; page < PageCount; ++page) {
        const PageEntry& entry = pageTable()[page];
        Q_ASSERT(entry.page == page);
        auto* sheet = new QWidget;
        sheet->setObjectName(QString::fromLatin1(entry.objectName));
        sheet->setAutoFillBackground(true); // the window's colour, not the style's lighter pane
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        pageControl_->addTab(sheet, QString::fromUtf8(entry.caption));
    }
    pageControl_->setCurrentIndex(kOpeningPage);
    build(kOpeningPage);
    afterFrame_ = new app::AfterFrame(this);
    afterFrame_->then([this] { postBuildStep(); });

    connect(pageControl_, &QTabWidget::currentChanged, this, [this](int page) {
        build(Page(page));
        pageAwaitsFrame_ = true;
        afterFrame_->then([this] {
            pageAwaitsFrame_ = false;
            if (std::exchange(buildAwaitsFrame_, false))
                postBuildStep();
        });
        if (!programSelection_)
            PageControl1Change();
    });
    app::repaintPagesAsOneArea(pageControl_);
    new app::InAppActivation(this, [this] { FormActivate(); });
    app::addPageKeys(pageControl_);

    new app::OuterGeometry(this, {190, 106, 1075, 501});
}

void TForm1::build(Page page)
{
    if (built_[page])
        return;
    built_[page] = true;
    const ui::BuildingOffScreen quiet;
    QWidget* built = pageTable()[page].content(*this);
    parts_[page] = dynamic_cast<ui::BuiltInTurns*>(built);
    QWidget* content = app::scrollable(built);
    // The area that scrolls the page is a keyboard stop of its own: it says which page it is.
    if (content != built)
        content->setAccessibleName(pageCaption(page).trimmed());
    pageControl_->widget(page)->layout()->addWidget(content);
    content->show(); // at once, also on a page that is on screen already
    // The theory page is read before the pages after it are built: what reading it needs
    // only for a moment then serves them, instead of adding to the memory they take.
    if (page == TheoryPage && navigateWhenBuilt_)
        theory_->navigate();
}

bool TForm1::buildNextStep()
{
    // What is left of a page built in part comes before the next page.
    for (ui::BuiltInTurns* parts : parts_)
        if (parts != nullptr && parts->buildNextPart())
            return true;
    // The theory page first: reading it is the longest step, and a click on its tab before
    // it is built reads it at once, in the click's frame.
    const auto next = built_[TheoryPage] ? std::find(built_.begin(), built_.end(), false)
                                         : built_.begin() + TheoryPage;
    if (next == built_.end())
        return false;
    build(Page(next - built_.begin()));
    return true;
}

void TForm1::buildNextPage()
{
    if (pageAwaitsFrame_) {
        buildAwaitsFrame_ = true;
        return;
    }
    if (!buildNextStep()) {
        // The first restart finds its order shuffled, as every later one does.
        lesson_.shuffleNextTestAhead();
        return;
    }
    postBuildStep();
}

void TForm1::postBuildStep()
{
    // Below the normal priority, so that input queued meanwhile comes first, and the frame it
    // asks for before the next step (pageAwaitsFrame_).
    QCoreApplication::postEvent(this, new QEvent(buildStepEvent()), Qt::LowEventPriority);
}

QEvent::Type TForm1::buildStepEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool TForm1::event(QEvent* event)
{
    if (event->type() != buildStepEvent())
        return QWidget::event(event);
    buildNextPage();
    return true;
}

void TForm1::finishBuilding()
{
    while (buildNextStep()) {
    }
}

bool TForm1::pagesBuilt() const
{
    return std::ranges::all_of(built_, std::identity{}) &&
           std::ranges::none_of(parts_, [](const ui::BuiltInTurns* parts) {
               return parts != nullptr && !parts->builtWhole();
           });
}

void TForm1::afterNextFrame(std::function<void()> work)
{
    afterFrame_->then(std::move(work));
}

void TForm1::selectPage(int index)
{
    programSelection_ = true;
    pageControl_->setCurrentIndex(index);
    programSelection_ = false;
}

void TForm1::bringToFront()
{
    app::bringToFront(this);
}

void TForm1::FormActivate()
{
    // The theory page may be built before the others: an activation in between reads it.
    if (built_[TheoryPage])
        theory_->navigate();
    else
        navigateWhenBuilt_ = true;
}

void TForm1::PageControl1Change()
{
    lesson_.traineeChangedPage();
    // The next restart's shuffle, once this page is on screen.
    afterFrame_->then([this] { lesson_.shuffleNextTestAhead(); });
}
