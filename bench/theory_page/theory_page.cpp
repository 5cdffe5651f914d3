// Theory page: the reload that every activation of the main window does (the first one, and
// every return from a message box or a side window), with the page on screen until it has
// painted and with another page on screen; and a first load into a fresh view. Against the
// same on the goal page, the small page that the goal window reloads at its activations.
#include "harness.h"

#include "app/html_view.h"
#include "app/workbench.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

namespace {

constexpr int kRuns = 31;
// Within two frames: the reload comes with the repaint of a window coming to the front.
constexpr const char* kTarget = "p95<33";

// navigate() as the activation calls it, until the view has painted when it is on screen.
std::vector<double> reloads(app::HtmlView& view)
{
    std::vector<double> samples;
    bench::PaintWatch watch(&view);
    for (int run = 0; run < kRuns; ++run) {
        QCoreApplication::processEvents();
        watch.reset();
        const bench::Stopwatch clock;
        view.navigate();
        if (view.isVisible() && !watch.await())
            return {};
        samples.push_back(clock.ms());
    }
    return samples;
}

std::vector<double> firstLoads(const QString& page)
{
    std::vector<double> samples;
    for (int run = 0; run < kRuns; ++run) {
        app::HtmlView view(page, nullptr);
        const bench::Stopwatch clock;
        view.navigate();
        samples.push_back(clock.ms());
    }
    return samples;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    app::setUpApplication(application);

    // The main window at its stored size, the theory page on screen.
    app::Workbench workbench;
    TForm1& form = workbench.form1;
    form.resize(1075, 501);
    form.show();
    // The theory page comes right after the first frame.
    if (!QTest::qWaitForWindowExposed(&form) ||
        !QTest::qWaitFor([&form] { return form.pagesBuilt(); }))
        return 1;
    auto* theory = form.findChild<app::HtmlView*>();
    if (!theory)
        return 1;
    bench::showPagesOf(form, theory);

    // The goal page in a view of the same size, as the baseline.
    app::HtmlView goal(QStringLiteral("2.htm"), nullptr);
    goal.resize(theory->size());
    goal.show();
    if (!QTest::qWaitForWindowExposed(&goal))
        return 1;

    const std::vector<double> goalShown = reloads(goal);
    form.activateWindow();
    const std::vector<double> theoryShown = reloads(*theory);
    goal.hide();
    form.selectPage(TForm1::NetworkBuildingPage);
    const std::vector<double> goalHidden = reloads(goal);
    const std::vector<double> theoryHidden = reloads(*theory);

    bench::report(
        QStringLiteral("theory page: reload at activation, page on screen, until painted"),
        theoryShown, goalShown, "ms", kTarget);
    bench::report(QStringLiteral("theory page: reload at activation, another page on screen"),
                  theoryHidden, goalHidden, "ms", kTarget);
    bench::report(QStringLiteral("theory page: first load into a new view"),
                  firstLoads(QStringLiteral("1.htm")), firstLoads(QStringLiteral("2.htm")), "ms",
                  kTarget);
    return 0;
}
