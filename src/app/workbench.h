#pragma once

#include "app/tform1.h"
#include "app/tform2.h"
#include "app/tform3.h"

class QApplication;

namespace app {

// Fonts, style and colours of the whole workbench; call once, before any window exists.
void setUpApplication(QApplication& application);

// Shows `window` without blocking the others and brings it to the front.
void bringToFront(QWidget* window);

// The three windows of the workbench, created in start-up order: the main window first,
// then the questionnaire and the goal-of-work window, both hidden until the start page
// opens them. Closing the main window ends the process; the side windows close with it.
struct Workbench {
    explicit Workbench(lesson::TestRun::SeedSource quizSeeds = lesson::clockSeed);

    TForm1 form1;
    TForm2 form2;
    TForm3 form3;
};

} // namespace app
