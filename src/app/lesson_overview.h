#pragma once

#include "lesson/lesson_progress.h"

#include <QTimer>
#include <QWidget>

#include <array>

namespace app {

class CountedRow;
class OverviewRow;

// "Итоги занятия": how far the lesson has got, exercise by exercise and as a whole, for the
// trainee and for the instructor at a glance. Modeless and single like the side windows.
// It reads only the lesson's model and counts what the pages accepted, afresh while the
// window is open: at its opening and after each change of the trainee's work, once per turn
// of the event loop.
class LessonOverview : public QWidget {
    Q_OBJECT

public:
    explicit LessonOverview(const lesson::Lesson& lesson);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void scheduleRefresh();
    void refresh();

    const lesson::Lesson& lesson_;
    std::array<CountedRow*, lesson::kExercises.size()> rows_{};
    CountedRow* whole_;
    OverviewRow* test_;
    QTimer refreshTimer_;
};

} // namespace app
