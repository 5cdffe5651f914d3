#include "app/tform1.h"

#include "app/activation.h"
#include "app/html_view.h"
#include "app/keyboard.h"
#include "app/outer_geometry.h"
#include "app/page_scroller.h"
#include "app/start_page.h"
#include "app/workbench.h"
#include "indication/indication_page.h"
#include "mux/mux_config_page.h"
#include "network/capacity_page.h"
#include "network/network_building_page.h"
#include "network/registration_page.h"
#include "quiz/quiz_page.h"
#include "switching/switching_page.h"
#include "ui/colours.h"
#include "ui/widgets.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

struct PageEntry {
    const char* objectName;
    const char* caption;
};

// clang-format off
constexpr PageEntry kPages[TForm1::PageCount] = {
    {"TabSheet19", "Начало"},
    {"TabSheet16", "Теория"},
    {"TabSheet1",  "Построение сети"},
    {"TabSheet18", "Прописка соединения "},
    {"TabSheet2",  "Распределение емкости"},
    {"TabSheet3",  "Конфигурирование MUX"},
    {"TabSheet5",  "Распределение коммутационной нагрузки"},
    {"TabSheet4",  "Индикация правильности соединения"},
    {"TabSheet17", "Проверка знаний"},
};
// clang-format on

// Tabs drawn as push buttons; the pressed one is the page shown.
const char* const kButtonTabs =
    "QTabBar::tab { background: palette(button); border: 1px solid palette(dark);"
    " border-top-color: palette(light); border-left-color: palette(light);"
    " padding: 3px 7px; margin: 1px 1px 2px 1px; }"
    "QTabBar::tab:selected { background: palette(midlight); border-color: palette(dark);"
    " border-bottom-color: palette(light); border-right-color: palette(light); }";

} // namespace

TForm1::TForm1(lesson::TestRun::SeedSource quizSeeds) : quizSeeds_(std::move(quizSeeds))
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
    pageControl_->tabBar()->setStyleSheet(QString::fromLatin1(kButtonTabs));
    pageControl_->setUsesScrollButtons(true);
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(1, 1, 1, 1);
    inner->addWidget(pageControl_);

    for (const PageEntry& entry : kPages) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QString::fromLatin1(entry.objectName));
        sheet->setAutoFillBackground(true); // the window's colour, not the style's lighter pane
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        pageControl_->addTab(sheet, QString::fromUtf8(entry.caption));
    }
    pageControl_->setCurrentIndex(NetworkBuildingPage);
    networkBuilding_ = new network::NetworkBuildingPage;
    place(NetworkBuildingPage, networkBuilding_);

    connect(pageControl_, &QTabWidget::currentChanged, this, [this] {
        finishBuilding();
        if (!programSelection_)
            PageControl1Change();
    });
    new app::InAppActivation(this, [this] { FormActivate(); });
    app::addPageKeys(pageControl_);

    new app::OuterGeometry(this, {190, 106, 1075, 501});
}

void TForm1::place(int index, QWidget* content)
{
    QWidget* page = app::scrollable(content);
    pageControl_->widget(index)->layout()->addWidget(page);
    page->show(); // at once, also on a page that is on screen already
}

void TForm1::finishBuilding()
{
    if (pagesBuilt_)
        return;
    pagesBuilt_ = true;

    place(StartPage, new app::StartPage(
                         [this] {
                             if (openQuestionnaire_)
                                 openQuestionnaire_();
                         },
                         [this] {
                             if (openGoal_)
                                 openGoal_();
                         },
                         [this] {
                             if (openOverview_)
                                 openOverview_();
                         }));
    theory_ = new app::HtmlView(QStringLiteral("1.htm"), nullptr);
    theory_->setAccessibleName(QStringLiteral("Теория"));
    place(TheoryPage, theory_);
    // Before the other pages: what reading the page needs only for a moment then serves them,
    // instead of adding to the memory they take.
    if (navigateWhenBuilt_)
        theory_->navigate();
    registration_ = new network::RegistrationPage;
    place(RegistrationPage, registration_);
    place(CapacityPage, new network::CapacityPage);
    muxConfig_ = new mux::MuxConfigPage;
    place(MuxConfigPage, muxConfig_);
    place(SwitchingPage, new switching::SwitchingPage(crossConnectFields_));
    place(IndicationPage, new indication::IndicationPage(crossConnectFields_));
    quiz_ = new quiz::QuizPage([this] { selectPage(StartPage); }, std::move(quizSeeds_));
    place(QuizPage, quiz_);

    Q_EMIT allPagesBuilt();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shownBefore_ && !pagesBuilt_)
        windowHandle()->installEventFilter(this);
    shownBefore_ = true;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // The window paints its first frame while it handles its first exposure. Once that is
    // done, the other pages queue up behind whatever the frame itself has queued.
    if (event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this,
                           [this] { QTimer::singleShot(0, this, &TForm1::finishBuilding); });
    }
    return false;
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

void TForm1::setSideWindowOpeners(std::function<void()> openQuestionnaire,
                                  std::function<void()> openGoal)
{
    openQuestionnaire_ = std::move(openQuestionnaire);
    openGoal_ = std::move(openGoal);
}

void TForm1::setOverviewOpener(std::function<void()> openOverview)
{
    openOverview_ = std::move(openOverview);
}

void TForm1::FormActivate()
{
    if (pagesBuilt_)
        theory_->navigate();
    else
        navigateWhenBuilt_ = true;
}

void TForm1::PageControl1Change()
{
    quiz_->RestartTest();
}
