#pragma once

#include "lesson/check_explanation.h"
#include "lesson/cross_connect_field.h"
#include "lesson/test_run.h"

#include <QWidget>

#include <functional>

class QTabWidget;

namespace app {
class HtmlView;
}
namespace mux {
class MuxConfigPage;
}
namespace network {
class NetworkBuildingPage;
class RegistrationPage;
} // namespace network
namespace quiz {
class QuizPage;
}

// The main window: the whole lesson, one page of PageControl1 per stage.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // The pages of PageControl1, in tab order.
    enum Page {
        StartPage,
        TheoryPage,
        NetworkBuildingPage,
        RegistrationPage,
        CapacityPage,
        MuxConfigPage,
        SwitchingPage,
        IndicationPage,
        QuizPage,
        PageCount
    };

    // The page shown at start-up gets its controls at once, the other pages right after the
    // window's first frame, so that it shows sooner, or at once if a page change comes first.
    // An activation before then reloads the theory page as soon as it exists.
    // `quizSeeds` gives the seed of each knowledge test's shuffle; tests fix it. `checkHints`
    // says whether the channel checks explain their verdicts.
    explicit TForm1(lesson::TestRun::SeedSource quizSeeds = lesson::clockSeed,
                    lesson::CheckHints checkHints = lesson::CheckHints::Shown);

    // Gives the other pages their controls now, for code that reads them before the window's
    // first frame.
    void finishBuilding();
    bool pagesBuilt() const { return pagesBuilt_; }

    QTabWidget* pageControl() const { return pageControl_; }

    // Shows page `index` as the program's own selection: no page change for the lesson.
    void selectPage(int index);

    // Shows the window, brings it to the front and activates it.
    void bringToFront();

    // What the start page's two buttons open.
    void setSideWindowOpeners(std::function<void()> openQuestionnaire,
                              std::function<void()> openGoal);
    // What the start page's "Итоги занятия" opens.
    void setOverviewOpener(std::function<void()> openOverview);

    // The exercises' pages, to read what they show; null while a page is not built yet.
    const network::NetworkBuildingPage* networkBuildingPage() const { return networkBuilding_; }
    const network::RegistrationPage* registrationPage() const { return registration_; }
    const mux::MuxConfigPage* muxConfigPage() const { return muxConfig_; }
    const lesson::CrossConnectFields& crossConnectFields() const { return crossConnectFields_; }

Q_SIGNALS:
    // Every page has its controls now.
    void allPagesBuilt();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void PageControl1Change();

    void place(int index, QWidget* content);

    // The cross-connect captions: the switching page shows them, the indication page checks them.
    lesson::CrossConnectFields crossConnectFields_;
    QTabWidget* pageControl_;
    app::HtmlView* theory_ = nullptr;
    network::NetworkBuildingPage* networkBuilding_;
    network::RegistrationPage* registration_ = nullptr;
    mux::MuxConfigPage* muxConfig_ = nullptr;
    quiz::QuizPage* quiz_ = nullptr;
    lesson::TestRun::SeedSource quizSeeds_;
    lesson::CheckHints checkHints_;
    bool pagesBuilt_ = false;
    bool shownBefore_ = false;
    bool navigateWhenBuilt_ = false;
    bool programSelection_ = false;
    std::function<void()> openQuestionnaire_;
    std::function<void()> openGoal_;
    std::function<void()> openOverview_;
};
