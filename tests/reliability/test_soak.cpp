// Thousands of random gestures over the whole lesson, with the exercises' invariants held
// after every one. SOAK_SEED picks the seed (a number, or "date" for today's); the seed is
// printed so that a failure can be replayed.

#include "lesson.h"

#include "lesson/protocol.h"
#include "lesson/registration_rules.h"
#include "lesson/wavelength_check.h"
#include "network/registration_layout.h"
#include "quiz/quiz_page.h"
#include "switching/switching_page.h"
#include "workbench_test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <random>

namespace {

using namespace reliability;
using lesson::Cell;
using lesson::Role;

constexpr int kEvents = 20000;
constexpr std::uint32_t kFixedSeed = 20240917;

// An unset or unreadable value makes toUInt fail, and the fixed seed is used. The decision rests
// on ok and not on the number, so a given 0 is a seed like any other.
std::uint32_t soakSeed()
{
    const QByteArray given = qgetenv("SOAK_SEED");
    if (given == "date")
        return QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toUInt();
    bool ok = false;
    const std::uint32_t seed = given.toUInt(&ok);
    return ok ? seed : kFixedSeed;
}

// Letters the trainee might type: parts of the right answers, look-alikes in the other
// script, separators, line breaks.
const QString kAlphabet = QStringLiteral("0123456789,.- 1,31,5точка-многоТоРToPoаxхelsetup\n\t");

// What a cell may show, and what it showed before.
struct CellWatch {
    QPushButton* button;
    Role role;
    // Stays empty for an inert cell, which has no pair.
    QString partnerAddress; // the one address the plan gives it
    // Set at the first caption other than the free one and not cleared again, so a later return to
    // free can be told from a cell that was never touched.
    bool leftFree = false;
    bool attached = false; // a target that shows its source's address
};

class TestSoak : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void randomGesturesKeepTheLessonsRules();

private:
    void watchCells();
    void checkInvariants(int event);
    void randomEvent();

    // Chooses evenly among the widgets visible now, so widgets on hidden tabs are left out. With
    // none visible it returns nullptr and draws no number.
    template <typename T> T* pick(const QList<T*>& from)
    {
        QList<T*> shown;
        for (T* w : from)
            if (w->isVisible())
                shown.append(w);
        if (shown.isEmpty())
            return nullptr;
        // Both bounds of the distribution are inclusive, hence size() - 1; the early return above
        // keeps the range from being empty.
        return shown[std::uniform_int_distribution<qsizetype>(0, shown.size() - 1)(random_)];
    }
    // Gives 0 to n - 1. n must be at least 1, as the distribution needs a lower bound no greater
    // than its upper one.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    QString randomText();
    QString rightAnswerFor(QWidget* editable);

    // The one source of chance in the run. Adding, removing or reordering a draw shifts all later
    // ones, so a seed noted before such a change no longer replays the same gestures.
    std::mt19937 random_;
    app::Workbench* wb_ = nullptr;
    Controls controls_;
    std::vector<CellWatch> cells_;
    MessageRecorder* messages_ = nullptr;
    // Steps of gestures already begun, run from the front by randomEvent. They hold plain pointers
    // to widgets of the workbench, so they may run only while it lives.
    QList<std::function<void()>> pending_;
    QString lastEvent_;
    int gradesShown_ = 0;
    int pairsCompleted_ = 0;
    QSet<const QWidget*> tabsShown_;
    QMap<QString, int> messagesSeen_;
};

// Lists the cells with their roles and partners. It needs wb_ set and the pages built, since it
// asks the page for real buttons.
void TestSoak::watchCells()
{
    switching::SwitchingPage& field = switchingPage(wb_->form1);
    auto watch = [&](const Cell& c) {
        // The loops below try each combination of slot and port, and those for which the page has
        // no button are passed over here.
        QPushButton* button = field.cellButton(c);
        if (button == nullptr)
            return;
        const lesson::CellRole r = lesson::roleOf(c);
        QString partner;
        if (r.role == Role::Source)
            partner = lesson::cellAddress(r.pair->target);
        if (r.role == Role::Target)
            partner = lesson::cellAddress(r.pair->source);
        cells_.push_back({button, r.role, partner});
    };
    for (lesson::Station s : lesson::kStations) {
        for (int port = 0; port < lesson::kAggregatePorts; ++port)
            for (int t = 0; t < lesson::kTimeslots; ++t)
                watch(Cell::aggregate(s, port, t));
        for (int slot = 0; slot < lesson::kSlotCount; ++slot)
            for (int p = 0; p < lesson::kLanPorts; ++p)
                watch(Cell::port(s, slot, p));
    }
}

// Compares each cell with what it showed after earlier events, then checks messages, test counts
// and tabs. QFAIL and QVERIFY return only from this method, so the caller must ask whether the
// test has failed.
void TestSoak::checkInvariants(int event)
{
    // Messages are built only on failure: this runs after every event.
    const auto failure = [&](const QPushButton* button, const char* what) {
        return controlPath(button) + QLatin1String(what) +
               QStringLiteral(" after event %1 (").arg(event) + lastEvent_ + QLatin1Char(')');
    };
    for (CellWatch& w : cells_) {
        const QString shown = w.button->text();
        const bool free = shown == lesson::kFreeCaption;
        // A source may be free, selected or showing its partner; a target may be free or showing
        // its partner; an inert cell may only be free.
        const bool allowed = free ||
                             (w.role == Role::Source && shown == lesson::kSelectedCaption) ||
                             (w.role != Role::Inert && shown == w.partnerAddress);
        if (!allowed)
            QFAIL(qPrintable(failure(w.button, " shows ") + shown));
        if (free && w.leftFree)
            QFAIL(qPrintable(failure(w.button, " free again")));
        // A source may go back from its partner's address to the selected caption, but a target
        // keeps the address once it has it.
        if (w.attached && shown != w.partnerAddress)
            QFAIL(qPrintable(failure(w.button, " changed its source's address")));
        w.leftFree |= !free;
        // Counts a target once, at the moment it takes its source's address. The source may still
        // show the selected caption then, as the pointer movement comes later.
        if (w.role == Role::Target && shown == w.partnerAddress && !w.attached) {
            w.attached = true;
            ++pairsCompleted_;
        }
    }

    for (const QString& text : messages_->take()) {
        if (!workbenchMessages().contains(text))
            QFAIL(qPrintable(
                QStringLiteral("foreign message «%1» after event %2 (").arg(text).arg(event) +
                lastEvent_ + QLatin1Char(')')));
        // The bool adds 1 for a message that begins with these words and 0 for another.
        gradesShown_ += text.startsWith(QStringLiteral("Количество правильных ответов"));
        ++messagesSeen_[text];
    }

    const lesson::TestRun& run = quizPage(wb_->form1).run();
    QVERIFY(run.rightCount() >= 0 && run.rightCount() <= lesson::TestRun::kAsked);
    QVERIFY(run.wrongCount() >= 0 && run.wrongCount() <= lesson::TestRun::kAsked);
    // The position counts from 1: with the fourth question open, position is 4 and right and wrong
    // answers together make 3.
    QCOMPARE(run.rightCount() + run.wrongCount(), run.position() - 1);
    const auto* counter = wb_->form1.findChild<QLabel*>(QStringLiteral("Label40"));
    // An empty label is accepted. After the last answer the position is one past kAsked, and
    // std::min keeps the expected number at kAsked.
    if (!counter->text().isEmpty())
        QCOMPARE(counter->text(), QStringLiteral("Вопрос %1 из %2")
                                      .arg(std::min(run.position(), lesson::TestRun::kAsked))
                                      .arg(lesson::TestRun::kAsked));

    // A page set inside a hidden page is not visible, so its current tab does not count as seen.
    for (QTabWidget* pages : std::as_const(controls_.pageSets))
        if (pages->isVisible())
            tabsShown_.insert(pages->currentWidget());
}

// Draws 1 to 8 characters. One that stands in the alphabet several times, such as the digit 1,
// comes up more often.
QString TestSoak::randomText()
{
    QString text;
    for (int n = 1 + below(8); n > 0; --n)
        text += kAlphabet[below(kAlphabet.size())];
    return text;
}

// The right answer of a judged box, or an entry of its list: what a trainee would type.
QString TestSoak::rightAnswerFor(QWidget* editable)
{
    const QString name = editable->objectName();
    for (lesson::Station s : lesson::kStations) {
        const int i = lesson::stationIndex(s);
        // The memo names count from 1 and the station index from 0, so index 0 belongs to Memo1.
        // Its answer is the station's commands, one to a line.
        if (name == QStringLiteral("Memo%1").arg(1 + i)) {
            const auto lines = lesson::expectedCommands(s);
            return QStringList(lines.begin(), lines.end()).join(QLatin1Char('\n'));
        }
    }
    // The count is tested first because a remainder by zero is undefined; an empty list gives an
    // empty string.
    if (auto* box = qobject_cast<QComboBox*>(editable))
        return box->count() ? box->itemText(static_cast<int>(random_() % box->count())) : QString();
    return QString::fromUtf8(lesson::kLinks[0].receive);
}

void TestSoak::randomEvent()
{
    // A waiting step goes first eight times in ten; otherwise a fresh event slips in between the
    // steps. With nothing waiting, the short circuit skips the draw.
    if (!pending_.isEmpty() && below(10) < 8) {
        lastEvent_ = QStringLiteral("gesture step");
        pending_.takeFirst()();
        return;
    }
    QWidget* page = wb_->form1.pageControl()->currentWidget();
    const QString pageName = page->objectName();
    // One roll shares out the events: 2 in 100 change a tab, 28 do the page's own work, 15 click
    // buttons, 10 click cells, 10 move the pointer, 20 type and 15 choose from a list.
    const int roll = below(100);

    if (roll < 2) {
        QTabWidget* pages = pick(controls_.pageSets);
        const int index = below(pages->count());
        lastEvent_ = QStringLiteral("tab %1 of ").arg(index) + pages->objectName();
        clickTab(pages, index);
    } else if (roll < 30) {
        // The page's own work.
        if (pageName == QLatin1String("TabSheet5")) {
            const auto& plan = lesson::crossConnectPlan();
            const lesson::Pair& pair = plan[below(static_cast<int>(plan.size()))];
            switching::SwitchingPage& field = switchingPage(wb_->form1);
            QPushButton* source = field.cellButton(pair.source);
            QPushButton* target = field.cellButton(pair.target);
            lastEvent_ = QStringLiteral("connect ") + controlPath(source);
            // The pair is drawn from the plan of all stations, so its tab may be hidden. The event
            // then does nothing, but the rules are still checked after it.
            if (!source->isVisible())
                return;
            // The gesture's steps come as later events, with others in between.
            pending_.append([source] { click(source); });
            pending_.append([target] { click(target); });
            pending_.append([target] { QTest::mouseMove(target, target->rect().center()); });
        } else if (pageName == QLatin1String("TabSheet1") && below(3) == 0) {
            // All ten wavelengths, as the first or the second right answer.
            const bool swapped = below(2);
            lastEvent_ = QStringLiteral("all wavelengths");
            for (std::size_t i = 0; i < 2 * lesson::kLinks.size(); ++i) {
                const lesson::Link& link = lesson::kLinks[i / 2];
                // Two fields belong to each link. For i = 4 the field is Edit5 and the link is
                // number 2; it gets the receive wavelength, or the transmit one when swapped.
                const bool transmit = (i % 2 == 1) != swapped;
                auto* edit = page->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1));
                // The link is captured by reference, which holds because it refers to an element
                // of kLinks and not to a copy made in the loop.
                pending_.append([edit, transmit, &link] {
                    paste(edit, QString::fromUtf8(transmit ? link.transmit : link.receive));
                });
            }
            auto* check = page->findChild<QPushButton*>(QStringLiteral("Button1"));
            // Queued last, so the check is pressed after the ten fields are filled, though other
            // events may have changed them in between.
            pending_.append([check] { click(check); });
        } else if (pageName == QLatin1String("TabSheet17")) {
            const auto* next = page->findChild<QPushButton*>(QStringLiteral("Button784"));
            QList<QAbstractButton*> answers;
            for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
                if (b != next)
                    answers.append(b);
            // Three times in four an answer is clicked before moving on; otherwise the next button
            // is pressed with whatever is chosen already.
            if (below(4) != 0) {
                QAbstractButton* answer = pick(answers);
                lastEvent_ = QStringLiteral("answer ") + answer->objectName();
                click(answer);
            }
            lastEvent_ += QStringLiteral(", next question");
            click(page->findChild<QPushButton*>(QStringLiteral("Button784")));
        } else {
            QWidget* editable = pick(controls_.editables);
            if (editable == nullptr)
                return;
            lastEvent_ = QStringLiteral("right answer into ") + controlPath(editable);
            paste(editable, rightAnswerFor(editable));
        }
    } else if (roll < 45) {
        QAbstractButton* button = pick(controls_.buttons);
        if (button == nullptr)
            return;
        lastEvent_ = QStringLiteral("click ") + controlPath(button);
        click(button);
    } else if (roll < 55) {
        QPushButton* cell = pick(controls_.cells);
        if (cell == nullptr)
            return;
        lastEvent_ = QStringLiteral("click ") + controlPath(cell);
        click(cell);
    } else if (roll < 65) {
        QWidget* over = below(2) ? static_cast<QWidget*>(pick(controls_.cells))
                                 : static_cast<QWidget*>(pick(controls_.buttons));
        if (over == nullptr)
            return;
        // Draws a point from 0 to width - 1 and 0 to height - 1, so it lies inside the widget.
        const QPoint at(below(over->width()), below(over->height()));
        lastEvent_ = QStringLiteral("move over ") + controlPath(over);
        QTest::mouseMove(over, at);
    } else if (roll < 85) {
        QWidget* editable = pick(controls_.editables);
        if (editable == nullptr)
            return;
        const QString text = randomText();
        lastEvent_ =
            QStringLiteral("type «") + text + QStringLiteral("» into ") + controlPath(editable);
        if (below(5) == 0)
            QTest::keyClick(editable, Qt::Key_Backspace);
        type(editable, text);
    } else {
        QComboBox* box = pick(controls_.combos);
        if (box == nullptr)
            return;
        const int index = below(box->count());
        lastEvent_ = QStringLiteral("choose %1 in ").arg(index) + controlPath(box);
        chooseFromList(box, index);
    }
}

void TestSoak::randomGesturesKeepTheLessonsRules()
{
    const std::uint32_t seed = soakSeed();
    qInfo("soak seed %u (replay with SOAK_SEED=%u), %d events", seed, seed, kEvents);
    random_.seed(seed);

    app::Workbench workbench;
    // Both members point to locals of this method, so the helpers may be called only while it
    // runs.
    wb_ = &workbench;
    MessageRecorder messages;
    messages_ = &messages;
    workbench.form1.resize(1400, 900);
    QVERIFY(workbench_test::showWithAllPages(workbench.form1));
    controls_ = findControls(workbench);
    watchCells();
    // The cells found by address must be as many as those found by searching the controls;
    // otherwise some would be clicked without being watched.
    QCOMPARE(static_cast<qsizetype>(cells_.size()), controls_.cells.size());

    for (int event = 1; event <= kEvents; ++event) {
        // Cleared first, so that an event which returns early is not reported under the name of
        // the one before.
        lastEvent_.clear();
        randomEvent();
        checkInvariants(event);
        if (QTest::currentTestFailed()) {
            qInfo("failed at event %d with seed %u", event, seed);
            return;
        }
    }

    qInfo("%d pairs connected, %d grades shown, %lld tabs seen", pairsCompleted_, gradesShown_,
          static_cast<long long>(tabsShown_.size()));
    // Carriage returns are printed as bars, since a raw one would send a terminal back to the
    // start of the line.
    for (auto it = messagesSeen_.cbegin(); it != messagesSeen_.cend(); ++it)
        qInfo("%5d x «%s»", it.value(), qPrintable(QString(it.key()).replace(u'\r', u'|')));
    // The mix reached every page and station tab, finished tests and made connections.
    for (QTabWidget* pages : std::as_const(controls_.pageSets))
        for (int i = 0; i < pages->count(); ++i)
            QVERIFY2(tabsShown_.contains(pages->widget(i)),
                     qPrintable(controlPath(pages->widget(i))));
    // Without these a run could pass merely because its gestures never got far enough to put the
    // rules to the test.
    QVERIFY(gradesShown_ > 0);
    QVERIFY(pairsCompleted_ > 0);
}

} // namespace

WORKBENCH_TEST_MAIN(TestSoak)

#include "test_soak.moc"
