/*
 * Works the whole workbench through simulated clicks, keys and pastes and reports what came out
 * differently from the lesson's rules. The free functions find controls, bring them into view and
 * operate them, mostly answering false when a control can't be reached. Session strings them into
 * one pass over the pages, collecting failures as text instead of stopping at the first. Messages
 * are checked after the steps, so an unexpected one is reported near its cause. The order of steps
 * matters: the indication checks read the captions that the switching step leaves in the cells.
 */
#include "lesson.h"

#include "indication/board_checks.h"
#include "lesson/channel_plan.h"
#include "lesson/question_bank.h"
#include "lesson/registration_rules.h"
#include "lesson/slot_verdict.h"
#include "lesson/test_run.h"
#include "lesson/wavelength_check.h"
#include "network/registration_layout.h"
#include "quiz/quiz_page.h"
#include "switching/switching_page.h"
#include "ui/surface.h"
#include "workbench_test_main.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace reliability {
namespace {

// The cross-connect captions as the cells show them.
class ShownCaptions : public lesson::CaptionSource {
public:
    // Keeps a reference only, so the page must outlive this object.
    explicit ShownCaptions(const switching::SwitchingPage& page) : page_(page) {}

    // A cell without a button reads as an empty caption.
    QString caption(const lesson::Cell& cell) const override
    {
        const QPushButton* button = page_.cellButton(cell);
        return button ? button->text() : QString();
    }

private:
    const switching::SwitchingPage& page_;
};

} // namespace

const QSet<QString>& workbenchMessages()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const QSet<QString> texts = [] {
        QSet<QString> t{
            lesson::kWavelengthsRight, lesson::kWavelengthsWrong, lesson::kTypeWrong,
            lesson::kCommandsWrong,    lesson::kSlotRefusal,      lesson::kEmptySlotRight,
        };
        // Right and wrong answers add up to kAsked, and both ends are included, so kAsked + 1
        // grade messages go in.
        for (int right = 0; right <= lesson::TestRun::kAsked; ++right)
            t.insert(lesson::gradeMessage(right, lesson::TestRun::kAsked - right));
        return t;
    }();
    return texts;
}

// Sorts the widgets of the three windows by how they can be operated. The cross-connect cells are
// collected first through the switching page, so that they can be kept out of the ordinary
// buttons. The pointers stay owned by their windows.
Controls findControls(app::Workbench& workbench)
{
    QSet<const QWidget*> cellSet;
    Controls c;
    const switching::SwitchingPage& field = switchingPage(workbench.form1);
    for (lesson::Station s : lesson::kStations) {
        for (int port = 0; port < lesson::kAggregatePorts; ++port)
            for (int t = 0; t < lesson::kTimeslots; ++t)
                c.cells.append(field.cellButton(lesson::Cell::aggregate(s, port, t)));
        for (int slot = 0; slot < lesson::kSlotCount; ++slot)
            for (int p = 0; p < lesson::kLanPorts; ++p)
                c.cells.append(field.cellButton(lesson::Cell::port(s, slot, p)));
    }
    // cellButton() may give null for a combination of station, slot and port, and callers should
    // get real widgets only.
    c.cells.removeAll(nullptr);
    for (const QPushButton* cell : std::as_const(c.cells))
        cellSet.insert(cell);

    for (QWidget* window :
         {static_cast<QWidget*>(&workbench.form1), static_cast<QWidget*>(&workbench.form2),
          static_cast<QWidget*>(&workbench.form3)}) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (cellSet.contains(w))
                continue;
            // Both classes derive from QAbstractButton, which makes the static cast valid. Other
            // kinds of button are not collected.
            if (qobject_cast<QPushButton*>(w) || qobject_cast<QRadioButton*>(w))
                c.buttons.append(static_cast<QAbstractButton*>(w));
            if (auto* box = qobject_cast<QComboBox*>(w))
                c.combos.append(box);
            if (auto* pages = qobject_cast<QTabWidget*>(w))
                c.pageSets.append(pages);
            // A combo box's own line edit is the box's.
            const bool ownEdit =
                qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget());
            // A combo box is listed here as well as in combos. paste() later refuses one that has
            // no line edit.
            if (ownEdit || qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                qobject_cast<QTextEdit*>(w))
                c.editables.append(w);
        }
    }
    return c;
}

// The form must already hold TabSheet5 with the switching page inside, because both lookups are
// dereferenced at once.
switching::SwitchingPage& switchingPage(TForm1& form)
{
    return *form.findChild<QWidget*>(QStringLiteral("TabSheet5"))
                ->findChild<switching::SwitchingPage*>();
}

// Like switchingPage(), this needs the sheet and the page on it to exist.
quiz::QuizPage& quizPage(TForm1& form)
{
    return *form.findChild<QWidget*>(QStringLiteral("TabSheet17"))->findChild<quiz::QuizPage*>();
}

// Names a control for failure texts by walking up its parents and keeping only windows and tab
// sheets. Edit1 on TabSheet1 gives the window's name, then TabSheet1/Edit1, whatever layout
// widgets lie between.
QString controlPath(const QWidget* control)
{
    QStringList names{control->objectName()};
    for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget())
        if (w->isWindow() || w->objectName().startsWith(QLatin1String("TabSheet")))
            names.prepend(w->objectName());
    return names.join(QLatin1Char('/'));
}

// Refuses a tab that is not wholly inside its bar, since a click at its centre could miss it. An
// index out of range has a null rectangle and is refused too. True means that the page really is
// current afterwards.
bool clickTab(QTabWidget* pageSet, int index)
{
    QTabBar* bar = pageSet->tabBar();
    const QRect tab = bar->tabRect(index);
    if (!bar->isVisible() || !bar->rect().contains(tab))
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, tab.center());
    return pageSet->currentIndex() == index;
}

// True says only that the click was sent to a visible control, not that the control reacted, so
// callers check the effect themselves.
bool click(QWidget* control)
{
    if (!control->isVisible())
        return false;
    // A radio button takes clicks on its circle and caption only, at its left.
    const bool radio = qobject_cast<QRadioButton*>(control) != nullptr;
    const QPoint at = radio ? QPoint(std::min(8, control->width() / 2), control->height() / 2)
                            : control->rect().center();
    QTest::mouseClick(control, Qt::LeftButton, {}, at);
    return true;
}

// Picks an item as a user would, through the open list. An index of -1, which findText() gives for
// an unknown text, is refused.
bool chooseFromList(QComboBox* box, int index)
{
    if (!box->isVisible() || index < 0 || index >= box->count())
        return false;
    // activated is also emitted when the item picked is already the current one, where a signal
    // for a changed index would stay silent.
    QSignalSpy chosen(box, &QComboBox::activated);
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QModelIndex item = box->model()->index(index, box->modelColumn(), box->rootModelIndex());
    // visualRect() is relative to the viewport, so the item has to be scrolled into view before
    // its centre can be clicked.
    view->scrollTo(item);
    const QPoint centre = view->visualRect(item).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    // A list left open would catch the clicks meant for the next control.
    if (view->isVisible())
        box->hidePopup();
    return chosen.size() == 1 && chosen.first().first().toInt() == index;
}

// Sends the keys straight to the control, adding to whatever text it already holds.
void type(QWidget* control, const QString& text)
{
    for (const QChar c : text) {
        // Only line breaks and tabs need a real key code. Other characters, Cyrillic letters among
        // them, are carried by the event's text.
        const Qt::Key key = c == QLatin1Char('\n')   ? Qt::Key_Return
                            : c == QLatin1Char('\t') ? Qt::Key_Tab
                                                     : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, control, key, QString(c), Qt::NoModifier);
    }
}

// Replaces the whole content, by selecting all before pasting, and overwrites the system clipboard
// as it does so.
bool paste(QWidget* editable, const QString& text)
{
    QWidget* target = editable;
    if (auto* box = qobject_cast<QComboBox*>(editable))
        target = box->lineEdit();
    if (target == nullptr || !target->isVisible())
        return false;
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    return true;
}

// Brings a control into view by clicking the tabs that lead to it, and fails if it is still hidden
// afterwards.
bool reveal(QWidget* control)
{
    QList<std::pair<QTabWidget*, int>> tabs;
    // QTabWidget keeps its pages in an inner QStackedWidget, so w is a tab page when its parent is
    // a stack whose own parent is a tab widget. Prepending puts the outermost tab first, which is
    // needed because clickTab() refuses a bar that is not yet visible.
    for (QWidget* w = control; w->parentWidget(); w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (pages)
            tabs.prepend({pages, pages->indexOf(w)});
    }
    for (const auto& [pages, index] : tabs)
        if (pages->currentIndex() != index && !clickTab(pages, index))
            return false;
    return control->isVisible();
}

namespace {

// The steps of the session, each noting what did not come out as the lesson says.
class Session {
public:
    Session(app::Workbench& workbench, MessageRecorder& messages)
        : wb_(workbench), form_(workbench.form1), messages_(messages)
    {
    }

    QStringList run()
    {
        // Sized before any tab is clicked, because clickTab() needs the tabs to fit inside their
        // bars.
        form_.resize(1400, 900);
        expect(workbench_test::showWithAllPages(form_), QStringLiteral("main window shown"));
        visitEveryTab();
        startPage();
        networkBuilding();
        registration();
        muxConfiguration();
        switchingLoad();
        indicationChecks();
        knowledgeTest();
        expect(showPage(form_, "TabSheet16"), QStringLiteral("theory page shown"));
        // Looks once more for a message raised after the last check, such as by moving to the
        // theory page.
        expectMessages({}, QStringLiteral("at the end"));
        return failures_;
    }

private:
    void expect(bool ok, const QString& what)
    {
        if (!ok)
            failures_.append(what);
    }

    // Compares order and number as well as text. The expected lists name only what came since the
    // previous check, so a step that skipped its check would have its messages reported under the
    // next one.
    void expectMessages(const QStringList& texts, const QString& when)
    {
        const QStringList shown = messages_.take();
        if (shown != texts)
            failures_.append(when + QStringLiteral(": messages ") + shown.join(QLatin1Char('|')));
    }

    // Searches below one sheet only, so a control of the same name elsewhere is not picked up. A
    // missing sheet or control is noted as a failure and returned as null, which callers must
    // test.
    template <typename T> T* find(const char* page, const QString& name)
    {
        QWidget* sheet = form_.findChild<QWidget*>(QString::fromLatin1(page));
        T* control = sheet ? sheet->findChild<T*>(name) : nullptr;
        expect(control != nullptr, name + QStringLiteral(" exists"));
        return control;
    }

    void visitEveryTab()
    {
        QTabWidget* pages = form_.pageControl();
        for (int i = 0; i < pages->count(); ++i) {
            expect(clickTab(pages, i), QStringLiteral("page %1 shown").arg(i));
            // The inner tab bars become visible only once their outer page is shown, so they are
            // visited after the click on page i.
            for (QTabWidget* inner : pages->widget(i)->findChildren<QTabWidget*>())
                for (int j = 0; j < inner->count(); ++j)
                    expect(clickTab(inner, j), inner->objectName() + QStringLiteral(" tab shown"));
        }
        expectMessages({}, QStringLiteral("page changes"));
    }

    void startPage()
    {
        expect(showPage(form_, "TabSheet19"), QStringLiteral("start page shown"));
        if (auto* goal = find<QPushButton>("TabSheet19", QStringLiteral("Button785")))
            expect(click(goal) && wb_.form3.isVisible(), QStringLiteral("goal window opens"));
        if (auto* registration = find<QPushButton>("TabSheet19", QStringLiteral("Button786")))
            expect(click(registration) && wb_.form2.isVisible(),
                   QStringLiteral("questionnaire opens"));
        const QStringList answers{QStringLiteral("Иванов"), QStringLiteral("Иван"),
                                  QStringLiteral("ТК-11")};
        // The answers go by position: i = 0 fills Edit1 and i = 2 fills Edit3.
        for (int i = 0; i < answers.size(); ++i)
            if (auto* edit = wb_.form2.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1)))
                type(edit, answers[i]);
        if (auto* enter = wb_.form2.findChild<QPushButton*>(QStringLiteral("Button2")))
            expect(click(enter) && form_.isVisible(), QStringLiteral("back to the main window"));
        expectMessages({}, QStringLiteral("start page"));
    }

    void networkBuilding()
    {
        expect(showPage(form_, "TabSheet1"), QStringLiteral("network page shown"));
        auto* check = find<QPushButton>("TabSheet1", QStringLiteral("Button1"));
        if (check == nullptr)
            return;
        // Pressed while the fields are still empty, which must count as wrong. This also relies on
        // nothing having been typed there earlier.
        click(check);
        expectMessages({lesson::kWavelengthsWrong}, QStringLiteral("empty wavelengths"));
        for (std::size_t i = 0; i < lesson::kLinks.size(); ++i) {
            const lesson::Link& link = lesson::kLinks[i];
            for (std::size_t k = 0; k < 2; ++k) {
                // Each link takes two fields, receive before transmit. For the second link, i = 1,
                // these are Edit3 and Edit4.
                const QString name = QStringLiteral("Edit%1").arg(2 * i + k + 1);
                if (auto* edit = find<QLineEdit>("TabSheet1", name))
                    type(edit, QString::fromUtf8(k == 0 ? link.receive : link.transmit));
            }
        }
        click(check);
        expectMessages({lesson::kWavelengthsRight}, QStringLiteral("right wavelengths"));
    }

    void registration()
    {
        expect(showPage(form_, "TabSheet18"), QStringLiteral("registration page shown"));
        QWidget* page = form_.findChild<QWidget*>(QStringLiteral("TabSheet18"));
        for (lesson::Station s : lesson::kStations) {
            const int i = lesson::stationIndex(s);
            const QString letter = lesson::stationLetter(s);
            // The controls are numbered by station index: index 1 uses ComboBox82 and Memo2.
            auto* type = find<QComboBox>("TabSheet18", QStringLiteral("ComboBox%1").arg(81 + i));
            auto* commands =
                find<QPlainTextEdit>("TabSheet18", QStringLiteral("Memo%1").arg(1 + i));
            auto* check = find<QPushButton>(
                "TabSheet18", QString::fromLatin1(network::multiplexerBlock(s).checkButton));
            // find() has already noted what is missing, so the other stations can still be tried.
            if (!type || !commands || !check)
                continue;
            // The wrong type comes first, to see it refused before the right one opens the command
            // field.
            expect(chooseFromList(type, type->findText(QStringLiteral("точка-точка"))),
                   QStringLiteral("type chosen ") + letter);
            expectMessages({lesson::kTypeWrong}, QStringLiteral("wrong type ") + letter);
            expect(chooseFromList(type, type->findText(lesson::kExpectedType)) &&
                       commands->isVisible(),
                   QStringLiteral("right type opens the commands ") + letter);
            expectMessages({}, QStringLiteral("right type ") + letter);
            paste(commands, QStringLiteral("hosts -g"));
            click(check);
            expectMessages({lesson::kCommandsWrong}, QStringLiteral("wrong commands ") + letter);
            // Right commands raise no message, so success is read from the station's label below.
            // Pasting replaces the wrong commands entered before.
            const auto lines = lesson::expectedCommands(s);
            paste(commands, QStringList(lines.begin(), lines.end()).join(QLatin1Char('\n')));
            click(check);
            expectMessages({}, QStringLiteral("right commands ") + letter);
            // One visible label with the station's caption is enough. The labels are fetched after
            // the click, so one created by it is found too.
            bool drawn = false;
            for (QLabel* label : page->findChildren<QLabel*>())
                drawn |= label->text() == QStringLiteral("Ст. ") + letter && label->isVisible();
            expect(drawn, QStringLiteral("station on the map ") + letter);
        }
    }

    void muxConfiguration()
    {
        expect(showPage(form_, "TabSheet3"), QStringLiteral("MUX page shown"));
        QWidget* page = form_.findChild<QWidget*>(QStringLiteral("TabSheet3"));
        for (QComboBox* box : page->findChildren<QComboBox*>()) {
            expect(reveal(box), controlPath(box) + QStringLiteral(" shown"));
            // Goes through the whole list of each box, which leaves its last item chosen.
            for (int i = 0; i < box->count(); ++i)
                expect(chooseFromList(box, i), controlPath(box) + QStringLiteral(" chosen"));
        }
        // Which messages come up here is not predicted. Each one only has to be a text the
        // workbench is known to show.
        for (const QString& text : messages_.take())
            expect(workbenchMessages().contains(text), QStringLiteral("MUX message ") + text);
    }

    void switchingLoad()
    {
        expect(showPage(form_, "TabSheet5"), QStringLiteral("switching page shown"));
        switching::SwitchingPage& field = switchingPage(form_);
        for (const lesson::Pair& pair : lesson::crossConnectPlan()) {
            QPushButton* source = field.cellButton(pair.source);
            QPushButton* target = field.cellButton(pair.target);
            // Only the source is brought into view. A target on a hidden tab would not be clicked,
            // and the caption comparison below would report the pair.
            if (!reveal(source)) {
                failures_.append(controlPath(source) + QStringLiteral(" shown"));
                continue;
            }
            click(source);
            click(target);
            QTest::mouseMove(target, target->rect().center());
            // A connection is shown at both ends: each cell carries the address of the other.
            expect(source->text() == lesson::cellAddress(pair.target) &&
                       target->text() == lesson::cellAddress(pair.source),
                   controlPath(source) + QStringLiteral(" connected"));
        }
        expectMessages({}, QStringLiteral("switching"));
    }

    void indicationChecks()
    {
        expect(showPage(form_, "TabSheet4"), QStringLiteral("indication page shown"));
        QWidget* page = form_.findChild<QWidget*>(QStringLiteral("TabSheet4"));
        // Hidden buttons are passed over by click(), and the count of marks below then shows
        // whether a check was missed.
        for (QPushButton* button : page->findChildren<QPushButton*>())
            click(button);
        auto* board = find<ui::Surface>("TabSheet4", QStringLiteral("PaintBox10"));
        const auto& checks = indication::boardChecks();
        expect(board && board->markCount() == static_cast<int>(checks.size()),
               QStringLiteral("every indicator lit"));
        // The count of marks says nothing about their verdicts, so each channel is judged again
        // from the captions on the switching page. This needs switchingLoad() to have run.
        const ShownCaptions shown(switchingPage(form_));
        for (const indication::BoardCheck& c : checks)
            expect(lesson::checkChannel(shown, c) == lesson::Verdict::Green,
                   c.buttonName + QStringLiteral(" green"));
        expectMessages({}, QStringLiteral("indication"));
    }

    void knowledgeTest()
    {
        expect(showPage(form_, "TabSheet17"), QStringLiteral("test page shown"));
        auto* question = find<QPlainTextEdit>("TabSheet17", QStringLiteral("Memo6"));
        auto* next = find<QPushButton>("TabSheet17", QStringLiteral("Button784"));
        if (!question || !next)
            return;
        for (int asked = 0; asked < lesson::TestRun::kAsked; ++asked) {
            for (const lesson::ttst& q : lesson::kQuestionBank) {
                if (QString::fromUtf8(q.question) != question->toPlainText())
                    continue;
                // rightAnswer counts from 1 and the buttons from 6, so answer 2 is RadioButton7.
                const QString name = QStringLiteral("RadioButton%1").arg(5 + q.rightAnswer);
                if (auto* answer = find<QRadioButton>("TabSheet17", name))
                    click(answer);
            }
            // Pressed even if no answer was clicked, so the run still reaches its end and the gap
            // shows in the grade.
            click(next);
        }
        expectMessages({lesson::gradeMessage(lesson::TestRun::kAsked, 0)},
                       QStringLiteral("test graded"));
    }

    // The workbench and the recorder belong to the caller and must outlive the session.
    app::Workbench& wb_;
    TForm1& form_;
    MessageRecorder& messages_;
    QStringList failures_;
};

} // namespace

// False both for an unknown sheet name and for a sheet whose tabs could not be reached.
bool showPage(TForm1& form, const char* objectName)
{
    QWidget* page = form.findChild<QWidget*>(QString::fromLatin1(objectName));
    return page && reveal(page);
}

// Expects a workbench in which nothing has been entered yet, since the session starts from empty
// fields and types without clearing. An empty list means that every expectation was met.
QStringList runScriptedSession(app::Workbench& workbench, MessageRecorder& messages)
{
    return Session(workbench, messages).run();
}

} // namespace reliability
