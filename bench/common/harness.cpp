#include "harness.h"

#include "app/workbench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace bench {

namespace {

struct Summary {
    double median, min, max, p95;
};

Summary summarise(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    const double median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2.0;
    // Nearest rank: the smallest sample that at least 95 % of the samples do not exceed.
    const auto rank = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(n)));
    return {median, samples.front(), samples.back(), samples[std::max<std::size_t>(rank, 1) - 1]};
}

} // namespace

void report(const QString& figure, std::vector<double> samples, std::vector<double> baseline,
            const char* unit, const char* target)
{
    const QByteArray name = figure.toUtf8();
    if (samples.empty()) {
        std::printf("%s\tn/a\tn/a\tn/a\tn/a", name.constData());
    } else {
        const Summary s = summarise(std::move(samples));
        std::printf("%s\t%.3f\t%.3f\t%.3f\t%.3f", name.constData(), s.median, s.min, s.max, s.p95);
    }
    if (baseline.empty())
        std::printf("\t-");
    else
        std::printf("\t%.3f", summarise(std::move(baseline)).median);
    std::printf("\t%s\t%s\n", unit, target);
    std::fflush(stdout);
}

PaintWatch::PaintWatch(QWidget* widget) : widget_(widget)
{
    // A page covered by opaque children gets no paint event of its own; its children's
    // paint events are its painting.
    qApp->installEventFilter(this);
}

bool PaintWatch::await()
{
    QElapsedTimer timeout;
    timeout.start();
    while (painted_ == 0 && timeout.elapsed() < 1000)
        QCoreApplication::processEvents();
    return painted_ > 0;
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto* painted = static_cast<QWidget*>(watched);
        if (painted == widget_ || widget_->isAncestorOf(painted))
            ++painted_;
    }
    return false;
}

Stopwatch::Stopwatch() : start_(Clock::now()) {}

double Stopwatch::ms() const
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
}

std::unique_ptr<app::Workbench> openWorkbench()
{
    auto workbench = std::make_unique<app::Workbench>();
    TForm1& form = workbench->form1;
    form.show();
    // The field reaches 1225 × 617 and the board 1265 × 713 inside their pages; the tab row
    // must fit without scroll buttons hiding a tab.
    const int tabsWidth = form.pageControl()->tabBar()->sizeHint().width() + 40;
    form.resize(std::max(1400, tabsWidth), 900);
    if (!QTest::qWaitForWindowExposed(&form))
        std::fprintf(stderr, "the main window was not exposed\n");
    // The other pages come right after the first frame.
    if (!QTest::qWaitFor([&form] { return form.pagesBuilt(); }))
        std::fprintf(stderr, "the pages were not built\n");
    QCoreApplication::processEvents();
    return workbench;
}

void showPagesOf(TForm1& form, QWidget* widget)
{
    for (QWidget* page = widget; page && page != &form; page = page->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (!tabs)
            continue;
        if (tabs == form.pageControl())
            form.selectPage(tabs->indexOf(page));
        else
            tabs->setCurrentIndex(tabs->indexOf(page));
    }
    QCoreApplication::processEvents();
}

std::optional<double> clickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    const QRect tab = bar->tabRect(index);
    if (!bar->isVisible() || !bar->rect().contains(tab))
        return std::nullopt;
    QWidget* page = tabs->widget(index);
    PaintWatch watch(page);
    const Stopwatch time;
    QTest::mouseClick(bar, Qt::LeftButton, {}, tab.center());
    const bool painted = watch.await();
    const double ms = time.ms();
    // What the frame leaves to the event loop is done before the trainee's next click, which
    // comes a tenth of a second later at the quickest.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    return painted ? std::optional(ms) : std::nullopt;
}

QPoint nextPointerPosition(QWidget* widget)
{
    static bool shifted = false;
    shifted = !shifted;
    return widget->rect().center() + QPoint(shifted ? 1 : 0, 0);
}

} // namespace bench
