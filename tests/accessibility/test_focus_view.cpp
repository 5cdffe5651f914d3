// What the keyboard's focus shows at the size the window opens with: each control that Tab
// reaches is scrolled into its page's view by its start, and wholly where it fits; a click of
// the pointer scrolls nothing.
#include "app/page_scroller.h"
#include "app/workbench.h"
#include "indication/board_checks.h"
#include "keyboard_support.h"
#include "ui/message_box.h"
#include "workbench_test_main.h"

#include <QComboBox>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// The workbench as it opens, with the trainee's way into each page.
struct Bench : workbench_test::OpenWorkbench {
    // The page as the trainee opens it, on station tab `station` where it has station tabs.
    app::PageScrollArea* open(int page, int station)
    {
        form1().pageControl()->setCurrentIndex(page);
        auto* area = form1().pageControl()->widget(page)->findChild<app::PageScrollArea*>();
        if (!area)
            return nullptr;
        if (station >= 0)
            area->widget()->findChild<QTabWidget*>()->setCurrentIndex(station);
        // The command boxes and their check buttons show once a type is right.
        if (page == TForm1::RegistrationPage)
            for (QComboBox* type : area->widget()->findChildren<QComboBox*>())
                type->setCurrentText(QStringLiteral("точка-многоточка"));
        return area;
    }
};

QString describe(const QWidget* w, const QRect& inView, const QRect& view)
{
    return QStringLiteral("%1 at %2,%3 %4x%5 in a view of %6x%7")
        .arg(w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className())
                                       : w->objectName())
        .arg(inView.x())
        .arg(inView.y())
        .arg(inView.width())
        .arg(inView.height())
        .arg(view.width())
        .arg(view.height());
}

// Walks the whole Tab chain of the window with `key`, from the page tabs back to them, and
// checks where each control of `area` that takes the focus shows. Returns how many it met.
int walkChecking(app::PageScrollArea* area, Qt::Key key)
{
    QTabBar* pageTabs =
        area->window()->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->tabBar();
    pageTabs->setFocus(Qt::TabFocusReason);
    int met = 0;
    for (int i = 0; i < 1000; ++i) {
        keys::press(key);
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus == pageTabs)
            return met;
        // The page tabs change pages with Ctrl+PageUp and Ctrl+PageDown, not with arrows.
        if (qobject_cast<QTabBar*>(focus->parentWidget())) {
            qWarning() << "Tab stops on a tab bar's arrow" << focus->objectName();
            return -1;
        }
        if (!area->widget()->isAncestorOf(focus))
            continue;
        ++met;
        const QRect view = area->viewport()->rect();
        const QRect inView(focus->mapTo(area->viewport(), QPoint(0, 0)), focus->size());
        if (!view.contains(inView.topLeft()) ||
            (inView.width() <= view.width() && inView.height() <= view.height() &&
             !view.contains(inView))) {
            qWarning() << "shown out of view:" << describe(focus, inView, view);
            return -1;
        }
    }
    qWarning() << "the Tab chain does not come back to the page tabs";
    return -1;
}

// The first widgets that a press and a release of the pointer reach.
class ClickWatch : public QObject {
public:
    ClickWatch() { qApp->installEventFilter(this); }
    ~ClickWatch() override { qApp->removeEventFilter(this); }
    ClickWatch(const ClickWatch&) = delete;
    ClickWatch& operator=(const ClickWatch&) = delete;

    QObject* pressed = nullptr;
    QObject* released = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        if (event->type() == QEvent::MouseButtonPress && !pressed)
            pressed = watched;
        if (event->type() == QEvent::MouseButtonRelease && !released)
            released = watched;
        return false;
    }
};

} // namespace

class FocusViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tabShowsEachControlFromItsStart_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("station"); // -1: a page without station tabs
        QTest::addColumn<int>("key");
        for (int key : {int(Qt::Key_Tab), int(Qt::Key_Backtab)}) {
            const char* way = key == Qt::Key_Tab ? "Tab" : "Backtab";
            QTest::addRow("start, %s", way) << int(TForm1::StartPage) << -1 << key;
            QTest::addRow("network, %s", way) << int(TForm1::NetworkBuildingPage) << -1 << key;
            QTest::addRow("registration, %s", way) << int(TForm1::RegistrationPage) << -1 << key;
            for (int s = 0; s < 5; ++s)
                QTest::addRow("mux %d, %s", s, way) << int(TForm1::MuxConfigPage) << s << key;
            for (int s = 0; s < 5; ++s)
                QTest::addRow("switching %d, %s", s, way) << int(TForm1::SwitchingPage) << s << key;
            QTest::addRow("indication, %s", way) << int(TForm1::IndicationPage) << -1 << key;
            QTest::addRow("quiz, %s", way) << int(TForm1::QuizPage) << -1 << key;
        }
    }

    void tabShowsEachControlFromItsStart()
    {
        QFETCH(int, page);
        QFETCH(int, station);
        QFETCH(int, key);
        Bench bench;
        QTRY_COMPARE(bench.form1().frameGeometry().size(), QSize(1075, 501));
        app::PageScrollArea* area = bench.open(page, station);
        QVERIFY(area);
        // Only a view smaller than its page shows whether the focus scrolls it right.
        QVERIFY(area->widget()->width() > area->viewport()->width() ||
                area->widget()->height() > area->viewport()->height());
        QVERIFY(walkChecking(area, Qt::Key(key)) > 0);
    }

    // The click reaches the control where it was pressed, however little of it shows.
    void clickScrollsNothing_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::newRow("wavelength edit")
            << int(TForm1::NetworkBuildingPage) << QStringLiteral("Edit1");
        QTest::newRow("last check button")
            << int(TForm1::IndicationPage) << indication::boardChecks().back().buttonName;
        QTest::newRow("answer") << int(TForm1::QuizPage) << QStringLiteral("RadioButton8");
    }

    void clickScrollsNothing()
    {
        QFETCH(int, page);
        QFETCH(QString, control);
        Bench bench;
        app::PageScrollArea* area = bench.open(page, -1);
        QVERIFY(area);
        QWidget* w = area->widget()->findChild<QWidget*>(control);
        QVERIFY(w);
        // As near as the page lets, only the control's top-left corner shows, at the view's
        // bottom-right.
        const QPoint at = w->mapTo(area->widget(), QPoint(0, 0));
        const QSize view = area->viewport()->size();
        area->horizontalScrollBar()->setValue(at.x() - view.width() + 8);
        area->verticalScrollBar()->setValue(at.y() - view.height() + 8);
        const QPoint scrolled(area->horizontalScrollBar()->value(),
                              area->verticalScrollBar()->value());
        const QRect shown = w->visibleRegion().boundingRect();
        QVERIFY(!shown.isEmpty());
        QVERIFY(shown != w->rect());
        ClickWatch watch;
        QWidget* window = w->window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          w->mapTo(window, shown.center()));
        QCOMPARE(watch.pressed, w);
        QCOMPARE(watch.released, w);
        QVERIFY(w->hasFocus());
        QCOMPARE(QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()),
                 scrolled);
    }
};

WORKBENCH_TEST_MAIN(FocusViewTest)

#include "test_focus_view.moc"
