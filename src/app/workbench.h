#pragma once

#include "app/lesson_overview.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "app/tform3.h"

class QApplication;

namespace app {

// Fonts, style and colours of the whole workbench; call once, before any window exists.
void setUpApplication(QApplication& application);

// Shows `window` without blocking the others and brings it to the front.
void bringToFront(QWidget* window);

// The windows of the workbench, created in start-up order: the main window first, then the
// questionnaire, the goal-of-work window and the lesson's overview, hidden until the start
// page opens them. Closing the main window ends the process; the others close with it.
struct Workbench {
    explicit Workbench(lesson::TestRun::SeedSource quizSeeds = lesson::clockSeed);

    TForm1 form1;
    TForm2 form2;
    TForm3 form3;
    LessonOverview overview;
};

} // namespace app
