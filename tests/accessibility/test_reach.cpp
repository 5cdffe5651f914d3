#include "app/workbench.h"
#include "ui/surface.h"
#include "workbench_test_main.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

// Run on three screens (see CMakeLists.txt): a desktop with the window at its stored size, a
// laptop with the window maximised, and a high-density screen at twice the scale.
namespace {

bool maximised()
{
    return qEnvironmentVariableIsSet("REACH_MAXIMISED");
}

// The workbench as it opens on this screen, every message box answered at once.
struct Bench {
    Bench()
    {
        if (maximised())
            form1().showMaximized();
        else
            form1().show();
        static_cast<void>(QTest::qWaitForWindowExposed(&form1()));
        static_cast<void>(QTest::qWaitFor([this] { return form1().pagesBuilt(); }));
    }
    TForm1& form1() { return workbench.form1; }

    // The page's content, as the scroll area holds it.
    QScrollArea* area(int page)
    {
        return form1().pageControl()->widget(page)->findChild<QScrollArea*>();
    }

    // First, so that it outlives the workbench and the boxes its closing may show.
    fixture::MessageCapture messages;
    app::Workbench workbench;
};

// Notes the first widget that each mouse press reaches.
class PressWatch : public QObject {
public:
    PressWatch() { qApp->installEventFilter(this); }
    ~PressWatch() override { qApp->removeEventFilter(this); }

    QWidget* pressed = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && !pressed)
            pressed = static_cast<QWidget*>(watched);
        return false;
    }
};

// What a trainee clicks or types into on a page; the combo boxes' own edits belong to them.
bool isControl(QWidget* w)
{
    if (qobject_cast<QComboBox*>(w->parentWidget()))
        return false;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           qobject_cast<QTextEdit*>(w);
}

// Scrolls `w` into view as the trainee would reach it: by the focus where it takes the focus
// from the keyboard, by the scroll bars otherwise. Then clicks the middle of what shows of
// `at` (all of `w` by default) through the window, as the pointer does.
void reachAndClick(QScrollArea* area, QWidget* w, const QRect& at = {})
{
    if (w->focusPolicy() & Qt::TabFocus)
        w->setFocus(Qt::TabFocusReason);
    else
        area->ensureWidgetVisible(w);
    QRect part = at.isNull() ? w->rect() : at;
    part &= w->visibleRegion().boundingRect();
    QVERIFY2(!part.isEmpty(), qPrintable(w->objectName()));
    QWidget* window = w->window();
    const QPoint point = w->mapTo(window, part.center());
    QVERIFY2(window->rect().contains(point), qPrintable(w->objectName()));
    PressWatch watch;
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
    QVERIFY2(watch.pressed && (watch.pressed == w || w->isAncestorOf(watch.pressed)),
             qPrintable(w->objectName() + QLatin1String(" pressed: ") +
                        (watch.pressed ? watch.pressed->objectName() : QString())));
    if (auto* box = qobject_cast<QComboBox*>(w))
        box->hidePopup();
}

QList<QWidget*> controlsShownOn(QWidget* sheet)
{
    QList<QWidget*> controls;
    for (QWidget* w : sheet->findChildren<QWidget*>())
        if (isControl(w) && w->isVisibleTo(sheet))
            controls << w;
    return controls;
}

} // namespace

class ReachTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowOpensInsideTheScreen()
    {
        Bench bench;
        const QRect available = bench.form1().screen()->availableGeometry();
        QTRY_VERIFY(available.contains(bench.form1().frameGeometry()));
        if (!maximised() && available.contains(QRect(190, 106, 1075, 501)))
            QTRY_COMPARE(bench.form1().frameGeometry(), QRect(190, 106, 1075, 501));
    }

    void everyControlCanBeReachedAndClicked_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("station"); // -1: a page without station tabs
        QTest::newRow("start") << int(TForm1::StartPage) << -1;
        QTest::newRow("theory") << int(TForm1::TheoryPage) << -1;
        QTest::newRow("network") << int(TForm1::NetworkBuildingPage) << -1;
        QTest::newRow("registration") << int(TForm1::RegistrationPage) << -1;
        for (int s = 0; s < 5; ++s)
            QTest::addRow("mux %d", s) << int(TForm1::MuxConfigPage) << s;
        for (int s = 0; s < 5; ++s)
            QTest::addRow("switching %d", s) << int(TForm1::SwitchingPage) << s;
        QTest::newRow("indication") << int(TForm1::IndicationPage) << -1;
        QTest::newRow("quiz") << int(TForm1::QuizPage) << -1;
    }

    void everyControlCanBeReachedAndClicked()
    {
        QFETCH(int, page);
        QFETCH(int, station);
        Bench bench;
        bench.form1().pageControl()->setCurrentIndex(page); // as the trainee: a test is on
        QWidget* sheet = bench.form1().pageControl()->widget(page);
        // The command boxes and their check buttons show once a type is right.
        if (page == TForm1::RegistrationPage)
            for (QComboBox* type : sheet->findChildren<QComboBox*>())
                type->setCurrentText(QStringLiteral("точка-многоточка"));
        QScrollArea* area = bench.area(page);
        if (station >= 0) {
            QVERIFY(area);
            auto* tabs = area->widget()->findChild<QTabWidget*>();
            // The station tabs scroll with their page, to the left edge of its top.
            area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
            reachAndClick(area, tabs->tabBar(), tabs->tabBar()->tabRect(station));
            QCOMPARE(tabs->currentIndex(), station);
            sheet = tabs->currentWidget();
        }
        const QList<QWidget*> controls = controlsShownOn(sheet);
        QVERIFY(!controls.isEmpty());
        for (QWidget* w : controls) {
            if (page == TForm1::TheoryPage) {
                QVERIFY(!area); // it scrolls itself
                QVERIFY(w->visibleRegion().boundingRect().size() == w->size());
                continue;
            }
            reachAndClick(area, w);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Card faces stay on the panel while the page scrolls; only leaving the tab drops them.
    void scrollingKeepsTheDrawnMarks()
    {
        Bench bench;
        bench.form1().selectPage(TForm1::MuxConfigPage);
        QScrollArea* area = bench.area(TForm1::MuxConfigPage);
        auto* box = bench.form1().findChild<QComboBox*>(QStringLiteral("ComboBox1")); // А, slot 0
        auto* panel = bench.form1().findChild<ui::Surface*>(QStringLiteral("PaintBox5"));
        area->ensureWidgetVisible(box);
        box->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(box->view()->window()));
        const QModelIndex entry = box->model()->index(box->findText(QStringLiteral("4ToP")), 0);
        box->view()->setCurrentIndex(entry);
        QTest::keyClick(box->view(), Qt::Key_Return);
        QCOMPARE(panel->markCount(), 1);
        const QColor lit(0, 255, 0);
        const QPoint led = QRect(883, 40, 12, 12).center(); // slot 0's LED
        QCOMPARE(panel->grab().toImage().pixelColor(led * panel->devicePixelRatio()), lit);
        for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
            bar->setValue(bar->minimum());
            QCoreApplication::processEvents();
            bar->setValue(bar->maximum());
            QCoreApplication::processEvents();
        }
        QCOMPARE(panel->markCount(), 1);
        QCOMPARE(panel->grab().toImage().pixelColor(led * panel->devicePixelRatio()), lit);
    }

    // Large enough for every page, nothing scrolls: each page fills its sheet at the
    // sheet's own origin, as before there were scroll areas.
    void largeWindowShowsWholePagesWithoutScrollBars()
    {
        if (maximised() || bench_scaled())
            QSKIP("a desktop screen only");
        Bench bench;
        bench.form1().resize(1300, 800);
        for (int page = 0; page < TForm1::PageCount; ++page) {
            bench.form1().selectPage(page);
            QScrollArea* area = bench.area(page);
            if (page == TForm1::TheoryPage) {
                QVERIFY(!area);
                continue;
            }
            QWidget* sheet = bench.form1().pageControl()->widget(page);
            QTRY_COMPARE(area->widget()->size(), sheet->size());
            QCOMPARE(area->widget()->mapTo(sheet, QPoint(0, 0)), QPoint(0, 0));
            // The bars follow their ranges a moment after the resize.
            QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
            QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
        }
    }

private:
    static bool bench_scaled() { return qEnvironmentVariableIsSet("QT_SCALE_FACTOR"); }
};

WORKBENCH_TEST_MAIN(ReachTest)

#include "test_reach.moc"
