#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class QTabWidget;
class QWidget;
class TForm1;

namespace app {
struct Workbench;
}

// What every in-process benchmark shares: its output line, paint waits and the window set-up.
namespace bench {

// One line of a benchmark's output, tab-separated (see bench/README.md):
// figure, median, min, max, p95, baseline median, unit, target.
// No samples prints "n/a" (the control is not there); no baseline prints "-".
void report(const QString& figure, std::vector<double> samples, std::vector<double> baseline,
            const char* unit, const char* target);

// Counts the paint events that reach one widget or any widget inside it while it lives; it is
// no child of the widget, so it may live on the stack.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget);

    void reset() { painted_ = 0; }
    int painted() const { return painted_; }

    // Processes events until the widget has painted since the last reset; false when it has
    // not within a second.
    bool await();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* widget_;
    int painted_ = 0;
};

// Milliseconds, with sub-microsecond resolution.
class Stopwatch {
public:
    Stopwatch();
    double ms() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_;
};

// The workbench as the program starts it, shown big enough for every page and tab to show
// whole, so that every control can be clicked and painted.
std::unique_ptr<app::Workbench> openWorkbench();

// Brings every page and tab that holds `widget` to the front; the main page set by the
// program's own selection, which the lesson does not count as a page change.
void showPagesOf(TForm1& form, QWidget* widget);

// Clicks tab `index` of `tabs` and times it until its page has painted, then lets the event
// loop finish what that frame left it; nullopt when the tab is not on screen or the page did
// not paint.
std::optional<double> clickTab(QTabWidget* tabs, int index);

// A pointer position inside `widget` that differs from the last one given for it, so that
// every call yields a real movement of the pointer.
QPoint nextPointerPosition(QWidget* widget);

} // namespace bench
