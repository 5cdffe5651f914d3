#pragma once

// What the reliability tests share: the workbench's controls found by their type, real
// gestures on them, the texts the workbench may show, and one scripted session through the
// whole lesson.

#include "app/workbench.h"
#include "workbench_fixture.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

class QAbstractButton;
class QComboBox;
class QPushButton;
class QTabWidget;

namespace quiz {
class QuizPage;
}
namespace switching {
class SwitchingPage;
}

namespace reliability {

// Records every message box instead of showing it, as the trainee's at-once OK.
class MessageRecorder {
public:
    // The texts shown since the last take().
    QStringList take() { return std::exchange(capture_.texts, {}); }

private:
    fixture::MessageCapture capture_;
};

// Every text a message box of the workbench may show.
const QSet<QString>& workbenchMessages();

// The controls of the three windows, found by type, in a fixed order.
struct Controls {
    QList<QAbstractButton*> buttons; // push and radio buttons, cross-connect cells aside
    QList<QPushButton*> cells;       // the cross-connect fields' buttons
    QList<QWidget*> editables;       // single-line edits, combo boxes, text boxes
    QList<QComboBox*> combos;
    QList<QTabWidget*> pageSets;
};
Controls findControls(app::Workbench& workbench);

// The pages whose state the tests read.
switching::SwitchingPage& switchingPage(TForm1& form);
quiz::QuizPage& quizPage(TForm1& form);

// A readable name for a control: its window's, its page's and its own object names.
QString controlPath(const QWidget* control);

// Real gestures. Each returns false when the control cannot take it (hidden, out of view).
bool clickTab(QTabWidget* pageSet, int index);
bool click(QWidget* control);
bool chooseFromList(QComboBox* box, int index);
// Types `text` key by key, any letters ("\n" as Return, "\t" as Tab).
void type(QWidget* control, const QString& text);
// Replaces the whole text of an edit, combo box or text box by pasting `text` over it.
bool paste(QWidget* editable, const QString& text);

// Clicks the tabs of every page set above `control`, outermost first, so that it shows.
bool reveal(QWidget* control);

// Shows the page with `objectName` and the page sets' tabs above it, by tab clicks.
bool showPage(TForm1& form, const char* objectName);

// One session through the whole lesson with real gestures: the side windows, every page and
// station tab, every exercise solved (one wrong answer first where the lesson judges one).
// Returns what went wrong; the messages shown are left in `messages`.
QStringList runScriptedSession(app::Workbench& workbench, MessageRecorder& messages);

} // namespace reliability
