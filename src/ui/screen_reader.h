#pragma once

class QObject;

namespace ui {

// Makes the workbench speak through a screen reader as its controls are reached:
// - Screen readers take the nearest "frame" above a focused control for its window and stay
//   silent while that frame is not active. Qt reports every plain QFrame (our panels) as a
//   frame and a plain top-level QWidget (our windows) as a filler; the panels are reported
//   as groupings and the top-level widgets as windows instead.
// - A text box that takes the focus tells of its caret and selection before Qt tells of the
//   focus; a screen reader then follows the caret silently and takes the focus event for
//   one it has already seen. That news is held back until the focus has been told.
//   News of the caret of a box without the focus is dropped: read late, it passes for the
//   focus in the same way.
// - A text view (QTextBrowser) is read as AccessibleTextView gives it: a table row as one
//   line, a figure by its own text; its news tell of places in that text.
// Qt asks the factories it knows when the application object is made: call this after.
void serveScreenReaders();

// Qt makes an accessible interface at every event of a widget, also with no screen reader
// listening, and keeps it, and its watch for the widget's end, as long as the widget lives:
// hundreds of cells and labels would hold memory that nothing reads. Called as a widget is
// made, once it has its texts and before anything else watches for its end, this drops both
// while no screen reader listens; one that asks later is given a fresh interface.
void forgetUnheardInterface(QObject* object);

// While one lives, what widgets off the screen tell a screen reader is dropped. Pages built
// in the background have never been met by one, and their hundreds of changes at once drown
// what the trainee does meanwhile; once shown, they are asked afresh.
class BuildingOffScreen {
public:
    BuildingOffScreen();
    ~BuildingOffScreen();
    BuildingOffScreen(const BuildingOffScreen&) = delete;
    BuildingOffScreen& operator=(const BuildingOffScreen&) = delete;
};

} // namespace ui
