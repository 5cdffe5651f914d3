// Page change: a tab click until the new page has painted, on the main page set (through
// PageControl1Change and RestartTest) and on the station tabs of the two inner page sets,
// against the same click on a bare tab widget with empty pages.
#include "harness.h"

#include "app/html_view.h"
#include "app/workbench.h"
#include "lesson/station.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

namespace {

constexpr int kRuns = 30;
// Within one frame of a 120 Hz screen.
constexpr const char* kTarget = "p95<8.3";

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
    return 0;
}
