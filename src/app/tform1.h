#pragma once

#include "lesson/check_explanation.h"

#include <QWidget>

class QTabWidget;

namespace app {
class HtmlView;
}
namespace lesson {
class Lesson;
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

    // The page shown at start-up gets its controls at once, the other pages right after the
    // window's first frame, so that it shows sooner, or at once if a page change comes first.
    // An activation before then reloads the theory page as soon as it exists. `checkHints`
    // says whether the channel checks explain their verdicts.
    explicit TForm1(lesson::Lesson& lesson,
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

Q_SIGNALS:
    // The start page's three buttons.
    void questionnaireRequested();
    void goalRequested();
    void overviewRequested();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct PageEntry;
    static const PageEntry* pageTable();

    void FormActivate();
    void PageControl1Change();

    void build(Page page);

    lesson::Lesson& lesson_;
    lesson::CheckHints checkHints_;
    QTabWidget* pageControl_;
    app::HtmlView* theory_ = nullptr;
    bool pagesBuilt_ = false;
    bool shownBefore_ = false;
    bool navigateWhenBuilt_ = false;
    bool programSelection_ = false;
};
