#pragma once

#include "app/lesson_overview.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "app/tform3.h"
#include "lesson/lesson.h"

#include <memory>

class QApplication;

namespace app {

// Fonts, style and colours of the whole workbench; call once, before any window exists.
void setUpApplication(QApplication& application);

// Shows `window` without blocking the others and brings it to the front.
void bringToFront(QWidget* window);

// The trainee's work and the windows of the workbench. The lesson comes first, so that it
// outlives every page that shows it. The windows are created in start-up order: the main
// window first, then the questionnaire and the goal-of-work window, hidden until the start
// page opens them; the lesson's overview at its first opening, since the start does not need
// it. Closing the main window ends the process; the others close with it.
struct Workbench {
    explicit Workbench(lesson::TestRun::SeedSource quizSeeds = lesson::clockSeed,
                       lesson::CheckHints checkHints = lesson::CheckHints::Shown);

    // The one overview window, made when first asked for.
    LessonOverview& overview();

    lesson::Lesson lesson;
    TForm1 form1;
    TForm2 form2;
    TForm3 form3;

private:
    std::unique_ptr<LessonOverview> overview_;
};

} // namespace app
