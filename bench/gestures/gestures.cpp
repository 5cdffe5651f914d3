// Gestures: a cross-connect gesture until the caption has repainted, the whole plan of 234
// pairs, a channel check until its indicator shows and all 88 of them, and a full repaint of
// every drawing surface; each against the toolkit doing the same with bare widgets.
#include "harness.h"

#include "app/workbench.h"
#include "lesson/channel_plan.h"
#include "lesson/field_cells.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cstdio>
#include <functional>
#include <numeric>

namespace {

// Samples behind a single-action row. With 30 samples, report's nearest rank is ceil(28.5) = 29,
// so p95 is the second largest.
constexpr int kRuns = 30;
// A whole-plan run gives one sample, its sum. With 5 samples the rank is ceil(4.75) = 5, so p95
// equals the maximum.
constexpr int kPlanRuns = 5;
constexpr const char* kFrame = "p95<16";

using Times = std::vector<double>;

double sum(const Times& times)
{
    // The start value 0.0 makes the accumulator a double; an integer 0 would cut the fraction off
    // at each addition.
    return std::accumulate(times.begin(), times.end(), 0.0);
}

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// One event, timed until `watched` has repainted if the event changed its caption; nullopt
// when the caption changed and never reached the screen.
std::optional<double> step(QAbstractButton* watched, const std::function<void()>& event)
{
    // The caption is saved before the event because the comparison afterwards decides whether a
    // repaint is awaited at all.
    const QString before = watched->text();
    // The watch must exist before the event: a paint delivered while the event is still being
    // handled then counts, and await returns at once.
    bench::PaintWatch watch(watched);
    const bench::Stopwatch time;
    event();
    if (watched->text() != before) {
        if (!watch.await())
            return std::nullopt;
    } else {
        // With the caption unchanged no repaint need follow, and await could spend its whole
        // second in vain. One pass over pending events is timed instead, so a returned time does
        // not prove that the event had an effect.
        QCoreApplication::processEvents();
    }
    return time.ms();
}

// Select (click the source), attach (click the target), complete (move over the target).
std::optional<double> gesture(QAbstractButton* source, QAbstractButton* target)
{
    // The watched button is the one whose caption should change, not always the one that gets the
    // event: the source for select, the target for attach, and the source again for complete,
    // although the pointer moves over the target.
    const auto select = step(source, [source] { click(source); });
    const auto attach = step(target, [target] { click(target); });
    const auto complete =
        step(source, [target] { QTest::mouseMove(target, bench::nextPointerPosition(target)); });
    // The results are looked at only after all three steps have run, so a missed repaint in one
    // step does not keep the later events from being sent.
    if (!select || !attach || !complete)
        return std::nullopt;
    return *select + *attach + *complete;
}

// The same protocol on two bare buttons: what the toolkit alone spends on a gesture.
class BareTarget : public QPushButton {
public:
    using QPushButton::QPushButton;
    // Must be set before a mouse move arrives, since calling an empty std::function throws.
    std::function<void()> moved;

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        moved();
        QPushButton::mouseMoveEvent(event);
    }
};

struct BareGestures {
    Times one;  // single gestures
    Times plan; // 234 gestures in a row
};

// The two captions are the whole state of the bare protocol: source "xxx" to "->", target "xxx" to
// "1-0", source "->" to "00-1". Each step changes the caption that gesture watches, so each one
// waits for a real repaint.
BareGestures bareGestures()
{
    // Declared before its children: locals are destroyed in reverse order, so the buttons leave
    // the window first. Otherwise the window would delete objects that live on the stack.
    QWidget window;
    window.resize(200, 100);
    QPushButton source(QStringLiteral("xxx"), &window);
    BareTarget target(QStringLiteral("xxx"), &window);
    source.setGeometry(10, 10, 32, 27);
    target.setGeometry(60, 10, 32, 27);
    // Without tracking, a widget gets move events only while a mouse button is held, and the
    // completing move is made with none.
    target.setMouseTracking(true);
    QObject::connect(&source, &QPushButton::clicked, [&] { source.setText(QStringLiteral("->")); });
    QObject::connect(&target, &QPushButton::clicked, [&] {
        if (source.text() == QStringLiteral("->"))
            target.setText(QStringLiteral("1-0"));
    });
    target.moved = [&] {
        if (target.text() == QStringLiteral("1-0"))
            source.setText(QStringLiteral("00-1"));
    };
    window.show();
    // Without an exposed window both lists stay empty, and report prints "-" for the baseline.
    if (!QTest::qWaitForWindowExposed(&window))
        return {};

    BareGestures bare;
    const auto bareGesture = [&]() -> std::optional<double> {
        const auto ms = gesture(&source, &target);
        // Read before the captions are put back. It is needed beside the time because step also
        // returns a time when a caption did not change.
        const bool completed = source.text() == QStringLiteral("00-1");
        source.setText(QStringLiteral("xxx"));
        target.setText(QStringLiteral("xxx"));
        // Lets the repaints caused by the reset happen now, untimed; left pending, they could
        // satisfy the next gesture's watch too early.
        QCoreApplication::processEvents();
        return completed ? ms : std::nullopt;
    };
    for (int run = 0; run < kRuns; ++run)
        if (const auto ms = bareGesture())
            bare.one.push_back(*ms);
    for (int run = 0; run < kPlanRuns; ++run) {
        Times each;
        for (std::size_t i = 0; i < lesson::crossConnectPlan().size(); ++i)
            if (const auto ms = bareGesture())
                each.push_back(*ms);
        // Only a run with all its gestures counts, since a sum with one missing would look faster
        // than it was. The resets between gestures are not part of the sum.
        if (each.size() == lesson::crossConnectPlan().size())
            bare.plan.push_back(sum(each));
    }
    if (bare.one.empty())
        std::fputs("the pointer movement did not reach the bare target\n", stderr);
    return bare;
}

// Where a cell stands on its station page, by the layout of the field: the four aggregate
// rows and the LAN row across the top, below them one card panel per tributary card, the
// highest slot on the left.
std::optional<QPoint> cellCentre(const lesson::Cell& cell)
{
    // Half of 27 is 13.5, cut to 13, which still lies well inside the cell.
    const QPoint half(16, 13); // cells are 32 × 27
    // For example, index 2 in row 1 has its corner at (164, 93) and its centre at (180, 106).
    if (cell.kind == lesson::Cell::Kind::Aggregate)
        return QPoint(16 + 78 + 35 * cell.index, 56 + 33 * cell.row + 4) + half;
    if (cell.row == lesson::lanSlot(cell.station))
        return QPoint(16 + 78 + 35 * cell.index, 188 + 4) + half;
    const std::vector<lesson::CardPanel> panels = lesson::cardPanels(cell.station);
    // The column follows from the panel's position in the list, not from the slot number. The
    // second panel (position 1) with index 2 has its corner at (96, 420) and its centre at (112,
    // 433).
    for (std::size_t panel = 0; panel < panels.size(); ++panel)
        if (panels[panel].slot == cell.row)
            return QPoint(48 + 40 * static_cast<int>(panel) + 8, 296 + 60 + 32 * cell.index) + half;
    return std::nullopt;
}

QAbstractButton* cellButton(QTabWidget* fields, const lesson::Cell& cell)
{
    const auto centre = cellCentre(cell);
    // The point is relative to the station page, so the lookup starts from that page. A missing
    // page, a cell without a place or a widget that is no button all end in nullptr.
    QWidget* page = fields->widget(lesson::stationIndex(cell.station));
    return centre && page ? qobject_cast<QAbstractButton*>(page->childAt(*centre)) : nullptr;
}

// Completes every pair of the plan, station by station; the time of each gesture, or nothing
// when a cell is not found or a pair does not show its two addresses afterwards.
std::optional<Times> completePlan(TForm1& form)
{
    auto* fields = form.findChild<QTabWidget*>(QStringLiteral("PageControl3"));
    if (!fields)
        return std::nullopt;
    Times times;
    for (const lesson::Station station : lesson::kStations) {
        // Pairs are grouped by the source's station, so a page is brought to the front once per
        // station and outside the timed gestures.
        bench::showPagesOf(form, fields->widget(lesson::stationIndex(station)));
        for (const lesson::Pair& pair : lesson::crossConnectPlan()) {
            if (pair.source.station != station)
                continue;
            QAbstractButton* source = cellButton(fields, pair.source);
            QAbstractButton* target = cellButton(fields, pair.target);
            if (!source || !target)
                return std::nullopt;
            const auto ms = gesture(source, target);
            // The captions must cross: the source shows the target's address and the target the
            // source's. One failed pair discards the times of the whole run.
            if (!ms || source->text() != lesson::cellAddress(pair.target) ||
                target->text() != lesson::cellAddress(pair.source))
                return std::nullopt;
            times.push_back(*ms);
        }
    }
    return times;
}

// A bare surface with one indicator, and a button that repaints the indicator at once.
class BareBoard : public QWidget {
public:
    using QWidget::QWidget;
    static constexpr QRect kIndicator{221, 51, 20, 20};
    QColor fill = Qt::gray;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setBrush(fill);
        painter.drawEllipse(kIndicator);
    }
};

struct BareChecks {
    Times one; // single clicks
    Times all; // 88 clicks in a row
};

// Takes the size of the real board, so that both sides paint into a surface of equal extent.
BareChecks bareChecks(QSize boardSize)
{
    QWidget window;
    window.resize(boardSize);
    BareBoard board(&window);
    board.resize(boardSize);
    // Created after the board, the button stacks above it; the board fills the window and would
    // otherwise cover it.
    QPushButton check(QStringLiteral("Проверить"), &window);
    check.setGeometry(280, 48, 65, 25);
    QObject::connect(&check, &QPushButton::clicked, [&] {
        // The first click turns gray to green, later ones alternate between red and green, so each
        // click changes the colour.
        board.fill = board.fill == Qt::green ? Qt::red : Qt::green;
        // repaint paints before it returns, so the board's paint event has already been counted
        // when await is called.
        board.repaint(BareBoard::kIndicator);
    });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    const auto timedClick = [&]() -> std::optional<double> {
        bench::PaintWatch watch(&board);
        const bench::Stopwatch time;
        click(&check);
        return watch.await() ? std::optional(time.ms()) : std::nullopt;
    };
    BareChecks bare;
    for (int run = 0; run < kRuns; ++run)
        if (const auto ms = timedClick())
            bare.one.push_back(*ms);
    for (int run = 0; run < kPlanRuns; ++run) {
        Times clicks;
        for (std::size_t i = 0; i < lesson::channels().size(); ++i)
            if (const auto ms = timedClick())
                clicks.push_back(*ms);
        if (clicks.size() == lesson::channels().size())
            bare.all.push_back(sum(clicks));
    }
    return bare;
}

// Unlike step, this expects a paint after every click: without one it waits out the second and
// gives no sample.
std::optional<double> checkChannel(QAbstractButton* button, QWidget* board)
{
    bench::PaintWatch watch(board);
    const bench::Stopwatch time;
    click(button);
    return watch.await() ? std::optional(time.ms()) : std::nullopt;
}

void checks(TForm1& form)
{
    auto* board = form.findChild<QWidget*>(QStringLiteral("PaintBox10"));
    auto* first = form.findChild<QAbstractButton*>(QStringLiteral("Button613"));
    // Measured even when the controls are absent, with a fixed size in place of the board's, so
    // the rows keep their baseline.
    const BareChecks bare = bareChecks(board ? board->size() : QSize(1265, 713));

    Times one, all, each;
    if (board && first) {
        bench::showPagesOf(form, first);
        for (int run = 0; run < kRuns; ++run)
            if (const auto ms = checkChannel(first, board))
                one.push_back(*ms);

        std::vector<QAbstractButton*> buttons;
        if (auto* page = form.findChild<QWidget*>(QStringLiteral("TabSheet4")))
            for (auto* button : page->findChildren<QAbstractButton*>())
                if (button->text() == QStringLiteral("Проверить"))
                    buttons.push_back(button);
        // The buttons are collected by caption, so their number is checked against the channels;
        // on a mismatch both rows for the 88 print "n/a".
        if (buttons.size() == lesson::channels().size()) {
            for (int run = 0; run < kPlanRuns; ++run) {
                Times clicks;
                for (QAbstractButton* button : buttons)
                    if (const auto ms = checkChannel(button, board))
                        clicks.push_back(*ms);
                // Both lists take only complete runs. Five of them give 5 sums in `all` and 440
                // single clicks in `each`.
                if (clicks.size() == buttons.size()) {
                    all.push_back(sum(clicks));
                    each.insert(each.end(), clicks.begin(), clicks.end());
                }
            }
        }
    }
    bench::report(QStringLiteral("check: Button613 until its indicator shows"), one, bare.one, "ms",
                  kFrame);
    bench::report(QStringLiteral("check: any of the 88"), each, bare.one, "ms", kFrame);
    bench::report(QStringLiteral("check: all 88 in a row"), all, bare.all, "ms", "-");
}

void surfaces(TForm1& form)
{
    static const char* const kSurfaces[] = {"PaintBox1", "PaintBox2", "PaintBox3",
                                            "PaintBox5", "PaintBox6", "PaintBox7",
                                            "PaintBox8", "PaintBox9", "PaintBox10"};
    QWidget bareWindow;
    QWidget bare(&bareWindow);
    for (const char* name : kSurfaces) {
        Times times, baseline;
        if (auto* surface = form.findChild<QWidget*>(QString::fromLatin1(name))) {
            bench::showPagesOf(form, surface);
            // Visibility is tested before each run because repaint does nothing on a hidden
            // widget, and the time of an empty call would pass for a very fast paint.
            for (int run = 0; run < kRuns && surface->isVisible(); ++run) {
                const bench::Stopwatch time;
                // repaint is synchronous, so the stopwatch alone is enough and no PaintWatch is
                // needed.
                surface->repaint();
                times.push_back(time.ms());
            }
            bareWindow.resize(surface->size());
            bare.resize(surface->size());
            bareWindow.show();
            if (QTest::qWaitForWindowExposed(&bareWindow)) {
                for (int run = 0; run < kRuns; ++run) {
                    const bench::Stopwatch time;
                    bare.repaint();
                    baseline.push_back(time.ms());
                }
            }
            // Hidden again before the next surface is measured, so that the bare window does not
            // stay in front of the workbench.
            bareWindow.hide();
        }
        bench::report(QStringLiteral("repaint: %1").arg(QString::fromLatin1(name)), times, baseline,
                      "ms", "-");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    app::setUpApplication(application);
    // Measured before any workbench window exists: the pointer goes to the window under it.
    const BareGestures bare = bareGestures();

    auto workbench = bench::openWorkbench();
    Times one;
    auto* source = workbench->form1.findChild<QAbstractButton*>(QStringLiteral("Button197"));
    auto* target = workbench->form1.findChild<QAbstractButton*>(QStringLiteral("Button2"));
    if (source && target) {
        bench::showPagesOf(workbench->form1, source);
        for (int run = 0; run < kRuns; ++run)
            if (const auto ms = gesture(source, target))
                one.push_back(*ms);
    }
    bench::report(QStringLiteral("gesture: Button197 to Button2"), one, bare.one, "ms", kFrame);

    // Every run of the plan but the first starts from a fresh workbench, all cells free.
    Times plan, each;
    for (int run = 0; run < kPlanRuns; ++run) {
        if (run > 0) {
            // Destroys the old workbench before the new one opens; assignment alone would have
            // both windows alive at once. From here on `source` and `target` dangle and must not
            // be used.
            workbench.reset();
            workbench = bench::openWorkbench();
        }
        const auto times = completePlan(workbench->form1);
        // Stops at the first failed run but keeps the samples of the runs before it.
        if (!times)
            break;
        plan.push_back(sum(*times));
        each.insert(each.end(), times->begin(), times->end());
    }
    bench::report(QStringLiteral("gesture: any of the 234 pairs"), each, bare.one, "ms", kFrame);
    bench::report(QStringLiteral("gesture: all 234 pairs"), plan, bare.plan, "ms", "-");

    // Both work on the last workbench opened, in the state the final plan run left it.
    checks(workbench->form1);
    surfaces(workbench->form1);
    // The exit code does not reflect the figures; a control that was not found shows only as "n/a"
    // in its row.
    return 0;
}
