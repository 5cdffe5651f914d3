// Theory page: what every activation of the main window does to it (the first one, and every
// return from a message box or a side window). With its files as they were shown, with the
// page on screen and with another page on screen; after the trainee scrolled away and selected
// text, until the page has painted at its top again; with the page's file changed, until the
// page laid out anew has painted; and a first load into a fresh view. Against the same on the
// goal page, the small page that the goal window shows afresh at its activations.
#include "harness.h"

#include "app/html_view.h"
#include "app/workbench.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace {

constexpr int kRuns = 31;
// What an activation with unchanged files does must not be felt at all.
constexpr const char* kUnchangedTarget = "p95<1";
// Within two frames: the new page comes with the repaint of a window coming to the front.
constexpr const char* kLoadTarget = "p95<33";

// navigate() as the activation calls it, after `before` (untimed), until the view has painted
// when it is on screen and something changed, else until the events it posted are handled.
std::vector<double> activations(app::HtmlView& view, const std::function<void()>& before,
                                bool untilPainted)
{
    std::vector<double> samples;
    bench::PaintWatch watch(&view);
    for (int run = 0; run < kRuns; ++run) {
        // A page read anew lays out its lower part in steps from the event loop: those of the
        // activation before come before this one, as they do at a trainee's pace.
        view.document()->documentLayout()->documentSize();
        before();
        QCoreApplication::processEvents();
        watch.reset();
        const bench::Stopwatch clock;
        view.navigate();
        if (untilPainted) {
            if (!watch.await())
                return {};
        } else {
            QCoreApplication::processEvents();
        }
        samples.push_back(clock.ms());
    }
    return samples;
}

std::vector<double> unchanged(app::HtmlView& view)
{
    return activations(
        view, [] {}, false);
}

// The trainee has scrolled to the page's end, as a link there takes him, and selected text.
std::vector<double> awayFromTop(app::HtmlView& view)
{
    return activations(
        view,
        [&view] {
            view.selectAll();
            view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        },
        true);
}

// The page's file gets one byte more or less before each activation.
std::vector<double> changedFile(app::HtmlView& view, const QString& page)
{
    QFile file(app::lessonHtmlPath(page));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray original = file.readAll();
    file.close();
    bool longer = false;
    const auto write = [&file](const QByteArray& bytes) {
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(bytes) == bytes.size() && (file.close(), true);
    };
    std::vector<double> samples = activations(
        view,
        [&] {
            longer = !longer;
            write(longer ? original + '\n' : original);
        },
        view.isVisible());
    write(original);
    view.navigate(); // shows the file as it is again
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

    const QString theoryPage = QStringLiteral("1.htm");
    const QString goalPage = QStringLiteral("2.htm");
    const std::vector<double> goalShown = unchanged(goal);
    const std::vector<double> goalLink = awayFromTop(goal);
    const std::vector<double> goalChanged = changedFile(goal, goalPage);
    form.activateWindow();
    const std::vector<double> theoryShown = unchanged(*theory);
    const std::vector<double> theoryLink = awayFromTop(*theory);
    const std::vector<double> theoryChanged = changedFile(*theory, theoryPage);
    goal.hide();
    form.selectPage(TForm1::NetworkBuildingPage);
    const std::vector<double> goalHidden = unchanged(goal);
    const std::vector<double> theoryHidden = unchanged(*theory);
    const std::vector<double> goalChangedHidden = changedFile(goal, goalPage);
    const std::vector<double> theoryChangedHidden = changedFile(*theory, theoryPage);

    bench::report(QStringLiteral("theory page: activation, files unchanged, page on screen"),
                  theoryShown, goalShown, "ms", kUnchangedTarget);
    bench::report(QStringLiteral("theory page: activation, files unchanged, another page"),
                  theoryHidden, goalHidden, "ms", kUnchangedTarget);
    bench::report(QStringLiteral("theory page: activation, scrolled and selected, until painted"),
                  theoryLink, goalLink, "ms", "p95<8.3");
    bench::report(QStringLiteral("theory page: activation, page changed, until painted"),
                  theoryChanged, goalChanged, "ms", kLoadTarget);
    bench::report(QStringLiteral("theory page: activation, page changed, another page"),
                  theoryChangedHidden, goalChangedHidden, "ms", kLoadTarget);
    bench::report(QStringLiteral("theory page: first load into a new view"), firstLoads(theoryPage),
                  firstLoads(goalPage), "ms", kLoadTarget);
    return 0;
}
