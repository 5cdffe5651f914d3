#pragma once

#include "lesson/lesson_progress.h"

#include <QWidget>

#include <array>

class TForm1;

namespace app {

class OverviewRow;

// "Итоги занятия": how far the lesson has got, exercise by exercise and as a whole, for the
// trainee and for the instructor at a glance. Modeless and single like the side windows.
// Every figure is counted afresh from what the pages show now, by the rules that judge them,
// while the window is open: at its opening and after each change of the trainee's work,
// once per turn of the event loop. It keeps nothing and builds no page.
class LessonOverview : public QWidget {
    Q_OBJECT

public:
    explicit LessonOverview(const TForm1& form1);

protected:
    void showEvent(QShowEvent* event) override;

private:
    template <typename Sender, typename Signal> void follow(const Sender* sender, Signal signal);
    // The pages built after the main window's first frame, once they are there.
    void followLaterPages();
    void scheduleRefresh();
    void refresh();
    lesson::LessonWork shownWork() const;

    const TForm1& form1_;
    std::array<OverviewRow*, lesson::kExercises.size()> rows_{};
    OverviewRow* whole_;
    bool followingLaterPages_ = false;
    bool refreshQueued_ = false;
};

} // namespace app
