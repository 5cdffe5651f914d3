// Page change: a tab click until the new page has painted, on the main page set (through
// PageControl1Change and RestartTest) and on the station tabs of the two inner page sets,
// against the same click on a bare tab widget with empty pages.
#include "harness.h"

#include "app/html_view.h"
#include "app/workbench.h"
#include "lesson/station.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <cstdio>

namespace {

constexpr int kRuns = 30;
// Half a frame of a 120 Hz screen as a rule, and within one frame nearly always.
constexpr const char* kTarget = "median<=4.2&p95<8.3";
// While the other pages are being built after the first frame, a click waits for the page
// under way: within one frame of a 60 Hz screen.
constexpr const char* kDuringBuildTarget = "p95<16.7";

// Clicks each tab kRuns times, each time coming from the next tab (clicked untimed).
std::vector<std::vector<double>> clickEveryTab(QTabWidget* tabs)
{
    const int count = tabs->count();
    std::vector<std::vector<double>> samples(static_cast<std::size_t>(count));
    for (int run = 0; run < kRuns; ++run) {
        for (int i = 0; i < count; ++i) {
            bench::clickTab(tabs, (i + 1) % count);
            if (const auto ms = bench::clickTab(tabs, i))
                samples[static_cast<std::size_t>(i)].push_back(*ms);
        }
    }
    return samples;
}

// The toolkit's own cost of the same click: a bare tab widget, its captions, empty pages.
std::vector<double> bareTabClicks(const QTabWidget& like, QSize size)
{
    QTabWidget bare;
    for (int i = 0; i < like.count(); ++i)
        bare.addTab(new QWidget, like.tabText(i));
    bare.resize(size);
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare))
        return {};
    std::vector<double> all;
    for (const auto& tab : clickEveryTab(&bare))
        all.insert(all.end(), tab.begin(), tab.end());
    return all;
}

void innerTabs(TForm1& form, const char* name, const std::vector<double>& baseline)
{
    auto* tabs = form.findChild<QTabWidget*>(QString::fromLatin1(name));
    std::vector<std::vector<double>> samples(lesson::kStations.size());
    if (tabs && tabs->count() == static_cast<int>(lesson::kStations.size())) {
        bench::showPagesOf(form, tabs);
        samples = clickEveryTab(tabs);
    }
    for (std::size_t i = 0; i < samples.size(); ++i)
        bench::report(QStringLiteral("page change: %1 station %2")
                          .arg(QString::fromLatin1(name),
                               QChar::fromLatin1(lesson::stationLatinLetter(lesson::kStations[i]))),
                      samples[i], baseline, "ms", kTarget);
}

// A click on each tab of PageControl1 made while the pages are still being built after the
// first frame, from exec-like conditions: a new workbench each time, the click queued behind
// what the event loop already has (a page under way), timed until the new page has painted.
// The click comes after a varying number of the loop's turns, so that it meets the build at
// each of its steps.
std::vector<double> clicksDuringTheBuild(QSize size)
{
    std::vector<double> samples;
    constexpr int kTurns = 10;
    for (int run = 0; run < 3; ++run) {
        for (int tab = 0; tab < TForm1::PageCount; ++tab) {
            for (int turns = 0; turns < kTurns; ++turns) {
                app::Workbench workbench;
                TForm1& form = workbench.form1;
                form.resize(size);
                form.show();
                QTabBar* bar = form.pageControl()->tabBar();
                if (!QTest::qWaitFor([&form] { return form.windowHandle()->isExposed(); }, 1000))
                    return {};
                for (int i = 0; i < turns && !form.pagesBuilt(); ++i)
                    QCoreApplication::processEvents();
                if (form.pagesBuilt() || tab == form.pageControl()->currentIndex())
                    continue;
                const QPoint at = bar->tabRect(tab).center();
                bench::PaintWatch watch(form.pageControl()->widget(tab));
                const bench::Stopwatch time;
                for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                    QCoreApplication::postEvent(
                        bar, new QMouseEvent(type, at, bar->mapToGlobal(at), Qt::LeftButton,
                                             type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                              : Qt::NoButton,
                                             Qt::NoModifier));
                if (watch.await())
                    samples.push_back(time.ms());
            }
        }
    }
    return samples;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    app::setUpApplication(application);
    const auto workbench = bench::openWorkbench();
    TForm1& form = workbench->form1;
    QTabWidget* pages = form.pageControl();

    // Shown for the first time, the theory page lays out what it shows at once and the rest
    // in steps from the event loop over the next moments, while the trainee reads; laid out
    // whole before the clicks, so that those steps land in no tab's figure.
    if (auto* theory = form.findChild<app::HtmlView*>()) {
        bench::showPagesOf(form, theory);
        theory->document()->documentLayout()->documentSize();
    }

    const std::vector<double> baseline = bareTabClicks(*pages, form.size());
    form.raise();
    const auto samples = clickEveryTab(pages);
    for (int i = 0; i < pages->count(); ++i)
        bench::report(QStringLiteral("page change: PageControl1 %1 %2")
                          .arg(i)
                          .arg(pages->widget(i)->objectName()),
                      samples[static_cast<std::size_t>(i)], baseline, "ms", kTarget);

    innerTabs(form, "PageControl2", baseline);
    innerTabs(form, "PageControl3", baseline);

    const QSize size = form.size();
    bench::report(QStringLiteral("page change: PageControl1 during the deferred build"),
                  clicksDuringTheBuild(size), baseline, "ms", kDuringBuildTarget);
    return 0;
}
