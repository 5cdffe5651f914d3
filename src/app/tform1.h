#pragma once

#include <QWidget>

#include <functional>

class QTabWidget;

namespace app {
class HtmlView;
}
namespace quiz {
class QuizPage;
}

// The main window: the whole lesson, one page of PageControl1 per stage.
class TForm1 : public QWidget {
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

    TForm1();

    QTabWidget* pageControl() const { return pageControl_; }

    // Shows page `index` as the program's own selection: no page change for the lesson.
    void selectPage(int index);

    // Shows the window, brings it to the front and activates it.
    void bringToFront();

    // What the start page's two buttons open.
    void setSideWindowOpeners(std::function<void()> openQuestionnaire,
                              std::function<void()> openGoal);

private:
    void FormActivate();
    void PageControl1Change();

    QTabWidget* pageControl_;
    app::HtmlView* theory_;
    quiz::QuizPage* quiz_;
    bool programSelection_ = false;
    std::function<void()> openQuestionnaire_;
    std::function<void()> openGoal_;
};
