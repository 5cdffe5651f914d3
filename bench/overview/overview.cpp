// The lesson's overview: opening it from the start page until it has painted, and its recount
// after one change of the trainee's work until it has painted again; with the whole
// cross-connect plan made, so that every channel check reads all its cells. Against a bare
// window of the same size with one label: shown, and its text changed.
#include "harness.h"

#include "app/workbench.h"
#include "lesson/channel_plan.h"
#include "switching/switching_page.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int kRuns = 31;
// Within one frame.
constexpr const char* kTarget = "p95<16";

// Opens `window` by `open` and closes it again, `kRuns` times; each time until it has painted.
template <typename Open> std::vector<double> openings(QWidget& window, Open open)
{
    std::vector<double> samples;
    bench::PaintWatch watch(&window);
    for (int run = 0; run < kRuns; ++run) {
        window.close();
        QCoreApplication::processEvents();
        watch.reset();
        const bench::Stopwatch clock;
        open();
        if (!watch.await())
            return {};
        samples.push_back(clock.ms());
    }
    return samples;
}

// `change` with `window` open, `kRuns` times; each time until it has painted.
template <typename Change> std::vector<double> changes(QWidget& window, Change change)
{
    std::vector<double> samples;
    bench::PaintWatch watch(&window);
    for (int run = 0; run < kRuns; ++run) {
        QCoreApplication::processEvents();
        watch.reset();
        const bench::Stopwatch clock;
        change(run);
        if (!watch.await())
            return {};
        samples.push_back(clock.ms());
    }
    return samples;
}

// Select, attach and complete every pair of the plan on the switching page.
bool makeWholePlan(TForm1& form)
{
    auto* page = form.findChild<switching::SwitchingPage*>();
    if (!page)
        return false;
    for (const lesson::Pair& pair : lesson::crossConnectPlan()) {
        QPushButton* source = page->cellButton(pair.source);
        QPushButton* target = page->cellButton(pair.target);
        if (!source || !target)
            return false;
        bench::showPagesOf(form, source);
        QTest::mouseClick(source, Qt::LeftButton);
        QTest::mouseClick(target, Qt::LeftButton);
        QTest::mouseMove(target, bench::nextPointerPosition(target));
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    app::setUpApplication(application);
    const auto workbench = bench::openWorkbench();
    TForm1& form = workbench->form1;
    app::LessonOverview& overview = workbench->overview();
    auto* button = form.findChild<QPushButton*>(QStringLiteral("Button1047"));
    const bool ready = makeWholePlan(form) && button;
    if (button)
        bench::showPagesOf(form, button);

    QWidget bare;
    bare.resize(overview.size());
    auto* label = new QLabel(QStringLiteral("Итоги занятия"), &bare);
    const std::vector<double> bareShown = openings(bare, [&bare] { app::bringToFront(&bare); });
    const std::vector<double> bareChanged = changes(
        bare, [label](int run) { label->setText(QStringLiteral("Итоги занятия %1").arg(run)); });
    bare.close();

    std::vector<double> opened;
    std::vector<double> recounted;
    if (ready) {
        opened = openings(overview, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        // Station А's slot 0, as the page hands it on: each change takes one slot in or out
        // of the count, a card chosen from the list or the box emptied by a key.
        lesson::Lesson& lesson = workbench->lesson;
        recounted = changes(overview, [&lesson](int run) {
            if (run % 2 == 0)
                lesson.chooseSlot(lesson::Station::A, 0, QStringLiteral("4ToP"));
            else
                lesson.setSlotText(lesson::Station::A, 0, QString());
        });
    }
    bench::report(QStringLiteral("overview: open from the start page, until painted"), opened,
                  bareShown, "ms", kTarget);
    bench::report(QStringLiteral("overview: recount after one change, until painted"), recounted,
                  bareChanged, "ms", kTarget);
    return 0;
}
