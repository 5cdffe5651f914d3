#pragma once

#include "lesson/check_explanation.h"

#include <QEvent>
#include <QWidget>

#include <array>
#include <functional>

class QTabWidget;

namespace app {
class AfterFrame;
class HtmlView;
} // namespace app
namespace lesson {
class Lesson;
}
namespace ui {
class BuiltInTurns;
}

// The main window: the whole lesson, one page of PageControl1 per stage. The pages show the
// lesson's model, which outlives them.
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

    // The caption of a page's tab.
    static QString pageCaption(Page page);

    // The page shown at start-up gets its controls at once, so that it shows sooner; the other
    // pages get theirs after the window's first frame, one page (or one station tab of a page
    // with station tabs) at a time from the event loop, so that a click meanwhile waits for
    // one such step at most; a page or tab the trainee changes to before its turn gets them
    // at once. An activation before then reloads the theory page as
    // soon as it exists. `checkHints` says whether the channel checks explain their verdicts.
    explicit TForm1(lesson::Lesson& lesson,
                    lesson::CheckHints checkHints = lesson::CheckHints::Shown);

    // Gives the other pages their controls now, for code that reads them before they are all
    // built.
    void finishBuilding();
    bool pagesBuilt() const;

    QTabWidget* pageControl() const { return pageControl_; }

    // Runs `work` right after the window's next frame (the first, before it is shown).
    void afterNextFrame(std::function<void()> work);

    // Shows page `index` as the program's own selection: no page change for the lesson.
    void selectPage(int index);

    // Shows the window, brings it to the front and activates it.
    void bringToFront();

Q_SIGNALS:
    // The start page's three buttons.
    void questionnaireRequested();
    void goalRequested();
    void overviewRequested();

protected:
    bool event(QEvent* event) override;

private:
    struct PageEntry;
    static const PageEntry* pageTable();

    void FormActivate();
    void PageControl1Change();

    void build(Page page);
    // Builds a page or a part of one that is left; false when none was.
    bool buildNextStep();
    void buildNextPage();
    void postBuildStep();
    static QEvent::Type buildStepEvent();

    lesson::Lesson& lesson_;
    lesson::CheckHints checkHints_;
    QTabWidget* pageControl_;
    app::HtmlView* theory_ = nullptr;
    app::AfterFrame* afterFrame_;
    std::array<bool, PageCount> built_{};
    // The parts each page built in part still has to build.
    std::array<ui::BuiltInTurns*, PageCount> parts_{};
    bool navigateWhenBuilt_ = false;
    bool programSelection_ = false;
    // A page brought to the front and not painted yet: the next build step waits for that
    // frame, which it would otherwise hold up by a step's length.
    bool pageAwaitsFrame_ = false;
    bool buildAwaitsFrame_ = false;
};
