// Message boxes: almost every check ends in one. From the click on the network page's check
// button, and from the click on a wrong card in a slot box's list, until the box that answers
// has painted; against a bare button whose click shows the same box.
#include "harness.h"

#include "app/workbench.h"
#include "lesson/slot_verdict.h"
#include "lesson/wavelength_check.h"
#include "ui/message_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

constexpr int kRuns = 31;
// One frame of a 60 Hz screen.
constexpr const char* kTarget = "p95<16.7";

// Watches for the next message box: once the paint pass that began with the box itself is
// over, notes the time and closes the box.
class BoxWatch : public QObject {
public:
    BoxWatch() { qApp->installEventFilter(this); }

    // `click`, timed until the box it opens has painted; nullopt when no box painted.
    std::optional<double> time(const std::function<void()>& click)
    {
        painted_.reset();
        watching_ = true;
        const bench::Stopwatch clock;
        clock_ = &clock;
        // Should no box come, the click returns by itself; a box that never paints is closed.
        QTimer::singleShot(2000, this, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        click();
        watching_ = false;
        // The main window's activation after the box, untimed.
        QCoreApplication::processEvents();
        return painted_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watching_ && event->type() == QEvent::Paint) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                watching_ = false;
                QMetaObject::invokeMethod(
                    box,
                    [this, box] {
                        painted_ = clock_->ms();
                        box->done(QMessageBox::Ok);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    bool watching_ = false;
    const bench::Stopwatch* clock_ = nullptr;
    std::optional<double> painted_;
};

// `click` kRuns times, each after `prepare` (untimed).
std::vector<double> timeRuns(
    BoxWatch& watch, const std::function<void()>& click,
    const std::function<void()>& prepare = [] {})
{
    std::vector<double> samples;
    for (int run = 0; run < kRuns; ++run) {
        prepare();
        if (const auto ms = watch.time(click))
            samples.push_back(*ms);
    }
    return samples;
}

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Opens the box's list.
void openList(QComboBox* box)
{
    box->showPopup();
    if (!QTest::qWaitForWindowExposed(box->view()->window()))
        std::fputs("the list did not open\n", stderr);
}

// Clicks `entry` in the box's open list.
void pick(QComboBox* box, const QString& entry)
{
    QAbstractItemView* list = box->view();
    const QModelIndex index = list->model()->index(box->findText(entry), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    app::setUpApplication(application);
    const auto workbench = bench::openWorkbench();
    TForm1& form = workbench->form1;
    BoxWatch watch;

    QWidget bare;
    bare.resize(400, 200);
    auto* bareButton = new QPushButton(QStringLiteral("Проверить"), &bare);
    bareButton->setGeometry(20, 20, 120, 25);
    QString text;
    QObject::connect(bareButton, &QPushButton::clicked, [&text] { ui::showMessage(text); });
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare))
        return 1;
    // The network check with no wavelengths entered, and station А's slot 0 given no card.
    const auto timeBare = [&](const QString& answer) {
        text = answer;
        bare.activateWindow();
        return timeRuns(watch, [bareButton] { click(bareButton); });
    };
    const std::vector<double> bareWrong = timeBare(lesson::kWavelengthsWrong);
    const std::vector<double> bareRefusal = timeBare(lesson::kSlotRefusal);
    bare.close();

    form.activateWindow();
    std::vector<double> network;
    if (auto* check = form.findChild<QPushButton*>(QStringLiteral("Button1"))) {
        bench::showPagesOf(form, check);
        network = timeRuns(watch, [check] { click(check); });
    }
    std::vector<double> refusal;
    if (auto* slot = form.findChild<QComboBox*>(QStringLiteral("ComboBox1"))) {
        bench::showPagesOf(form, slot);
        refusal = timeRuns(
            watch, [slot] { pick(slot, QStringLiteral("пусто")); }, [slot] { openList(slot); });
    }
    bench::report(QStringLiteral("message box: network check, click until painted"), network,
                  bareWrong, "ms", kTarget);
    bench::report(QStringLiteral("message box: MUX refusal, click until painted"), refusal,
                  bareRefusal, "ms", kTarget);
    return 0;
}
