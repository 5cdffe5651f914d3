/*
 * Drives the whole workbench, its main window with nine pages and its two side windows, through
 * clicks, keys and activations, and checks what the trainee then sees. Each test builds its own
 * Workbench; those that read lesson pages make an HtmlFolder before it, because the first
 * activation already loads the theory. The page build is spread over turns of the event loop, so
 * tests differ in how they start: some finish it at once, some wait for it, and some count turns
 * to catch it halfway. The small event filters here record activations and paints as they arrive,
 * without swallowing them.
 */
#include "app/html_view.h"
#include "app/start_page.h"
#include "app/workbench.h"
#include "indication/indication_page.h"
#include "mux/mux_config_page.h"
#include "network/capacity_page.h"
#include "network/network_building_page.h"
#include "network/registration_page.h"
#include "quiz/quiz_page.h"
#include "switching/switching_page.h"
#include "ui/colours.h"
#include "ui/message_box.h"
#include "ui/surface.h"
#include "workbench_fixture.h"
#include "workbench_test_main.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <map>
#include <type_traits>

namespace {

// The lesson's "html" folder beside this test executable, with small pages of our own,
// for as long as the fixture lives.
class HtmlFolder {
public:
    // Each page carries its own file name as its title, so a test can tell from documentTitle()
    // which file a view has really read. The object must exist before the window under test is
    // first activated.
    HtmlFolder()
    {
        // Starts from an empty folder, so files left by a run that was cut short, a changed 1.htm
        // or a figure for instance, cannot leak into this test.
        dir_.removeRecursively();
        QDir().mkpath(dir_.path());
        for (const char* name : {"1.htm", "2.htm", "elsewhere.htm"}) {
            QFile file(dir_.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArrayLiteral("<html><head><title>") + name +
                       QByteArrayLiteral("</title></head><body><p>text</p></body></html>"));
        }
    }
    // Removes the files that writeHtmlFile() added as well, since the whole folder goes.
    ~HtmlFolder() { dir_.removeRecursively(); }

    // Asks app::lessonHtmlPath for the place, while dir_ spells the folder out on its own. The
    // tests hold only while both mean the same folder.
    static QUrl url(const char* name)
    {
        return QUrl::fromLocalFile(app::lessonHtmlPath(QString::fromLatin1(name)));
    }

private:
    QDir dir_{QCoreApplication::applicationDirPath() + QStringLiteral("/html")};
};

// Null as long as the theory page is not built: the sheet is there from the start, its browser
// comes with the build. Callers either have the pages built already or wait for a non-null result.
QTextBrowser* theoryView(TForm1& form1)
{
    return form1.pageControl()->widget(TForm1::TheoryPage)->findChild<QTextBrowser*>();
}

// A missing button ends the whole test program through qFatal(), so callers use the result without
// a null check. The name is the object name, not the caption.
QPushButton* button(QWidget& window, const char* name)
{
    auto* b = window.findChild<QPushButton*>(QString::fromLatin1(name));
    if (b == nullptr)
        qFatal("no button %s", name);
    return b;
}

// The main window is a meta-object of its own, so that findChild and qobject_cast tell it apart.
// (Q_OBJECT declares metaObject() in the class itself.)
static_assert(!std::is_same_v<decltype(&TForm1::metaObject), decltype(&QWidget::metaObject)>);

// Counts the activations that reach a window.
class ActivationCounter : public QObject {
public:
    // Counting starts here. Make the counter after the window has been shown and activated, and
    // the next activation is number 1.
    explicit ActivationCounter(QWidget* window) { window->installEventFilter(this); }
    int count = 0;

protected:
    // The filter sits on the window alone, so one activation counts once even though Qt passes the
    // event on to child widgets too.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            ++count;
        return false;
    }
};

// Calls `onFirstPaint` when the first paint event reaches a widget.
class PaintWatch : public QObject {
public:
    // The filter runs before the widget handles its paint event, so the callback sees the state of
    // things just before that first frame is drawn.
    PaintWatch(QWidget* widget, std::function<void()> onFirstPaint)
        : onFirstPaint_(std::move(onFirstPaint))
    {
        widget->installEventFilter(this);
    }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            // Set before the call, so that a paint event arriving while the callback runs does not
            // call it a second time.
            painted = true;
            onFirstPaint_();
        }
        return false;
    }

private:
    std::function<void()> onFirstPaint_;
};

// The whole window as a paint of it from scratch draws it, in the screen's format.
QImage freshPaint(QWidget& window)
{
    // grab() renders the widget tree again into a pixmap instead of reading the screen, so a
    // region that missed its repaint shows up as a difference from the screen's image.
    return window.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The paint events of the window's next frame, by widget.
class FramePaints : public QObject {
public:
    // Installed on the application, the filter sees the events of all widgets, not only those of
    // `window`. Make it right before the action under test, when earlier paints have settled, or
    // they are counted too.
    explicit FramePaints(QWidget* window) : window_(window) { qApp->installEventFilter(this); }

    // The frame has painted, and the window has asked for its next one or has nothing left.
    bool framePainted()
    {
        // Meant to be polled. If one round of events has painted anything, the frame lies behind
        // us and counting stops for good; if not, the next poll tries again.
        QCoreApplication::processEvents();
        if (!counts.empty())
            done_ = true;
        return done_;
    }

    // Keyed by the bare widget pointer, so read it while the painted widgets still exist.
    std::map<QWidget*, int> counts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An update request before any paint is the one that starts the frame, so it is let
        // through. One that comes after a paint belongs to the following frame: from there on
        // paints no longer count, and a widget drawn once in each of two frames is not taken for
        // one drawn twice.
        if (watched == window_ && event->type() == QEvent::UpdateRequest && !counts.empty())
            done_ = true;
        // Paint events can also go to objects that are not widgets, such as the native window; the
        // check on isWidgetType() is what makes the cast below valid.
        if (event->type() == QEvent::Paint && !done_ && watched->isWidgetType())
            ++counts[static_cast<QWidget*>(watched)];
        return false;
    }

private:
    QWidget* window_;
    bool done_ = false;
};

// Closes the modal box that the next showMessage() opens, once it is up.
void closeNextMessageBox()
{
    // Call it before showMessage(): the timer can fire only while the box's own event loop runs.
    // If no modal widget is up after 50 ms, nothing is closed and there is no second try.
    QTimer::singleShot(50, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
}

// Returns with the main window active, which is where the activation tests have to start from:
// only a window that has been active can lose the activation and get it back.
void showStartedWorkbench(app::Workbench& workbench)
{
    QVERIFY(workbench_test::showWithAllPages(workbench.form1));
    QVERIFY(QTest::qWaitForWindowActive(&workbench.form1));
}

// The knowledge test's counter: "Вопрос n из 20" while a run is on.
QString testCounter(TForm1& form1)
{
    // Looks the label up by name at each call and uses it unchecked, so the page with the
    // knowledge test must be built by then.
    return form1.findChild<QLabel*>(QStringLiteral("Label40"))->text();
}

// Answers the question on screen, so that a restart shows as the counter going back to 1.
void answerOneQuestion(TForm1& form1)
{
    // The one click moves the counter on, from 1 to 2 on a fresh run; startRunWithOneAnswer()
    // checks that it did.
    QTest::mouseClick(form1.findChild<QPushButton*>(QStringLiteral("Button784")), Qt::LeftButton);
}

// A click on the tab itself, as the trainee makes it. selectPage() would not do in its place: a
// page chosen by the program does not restart the test.
void clickTab(TForm1& form1, int index)
{
    fixture::clickTab(form1.pageControl(), index);
}

// Shows the whole window, opens the test by a click on tab `from` and answers one question,
// so that a restart shows as the counter going back from 2 to 1.
void startRunWithOneAnswer(app::Workbench& workbench, int from)
{
    // The size is set before the window shows, so the first layout already has it.
    workbench.form1.resize(1300, 800);
    showStartedWorkbench(workbench);
    clickTab(workbench.form1, from);
    answerOneQuestion(workbench.form1);
    // Proves the starting point. Without it a counter that never left 1 would pass for a restarted
    // one in the tests that follow.
    QCOMPARE(testCounter(workbench.form1), QStringLiteral("Вопрос 2 из 20"));
}

// Writes `bytes` into the file `name` of the lesson's "html" folder beside this test.
void writeHtmlFile(const char* name, const QByteArray& bytes)
{
    // The folder is not created here, so an HtmlFolder must be alive. Truncating matters when a
    // file is replaced: a shorter text would otherwise keep the tail of the old one.
    QFile file(app::lessonHtmlPath(QString::fromLatin1(name)));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A theory page long enough to scroll, a link to its end, and a figure at its top.
QByteArray theoryPage(const char* word)
{
    // `word` is the text of the link, so two versions of the page differ in their plain text and
    // nowhere else. The image has its size written out, so the layout does not depend on the
    // figure file.
    QByteArray page = QByteArrayLiteral("<html><body><p><img src=\"figure.png\" width=\"40\" "
                                        "height=\"40\"/></p><p><a href=\"#end\">") +
                      word + QByteArrayLiteral("</a></p>");
    for (int i = 0; i < 200; ++i)
        page += QByteArrayLiteral("<p>line</p>");
    return page + QByteArrayLiteral("<p><a name=\"end\">end</a></p></body></html>");
}

// One solid colour in a lossless format: the pixels come back exactly as filled, which the exact
// comparison in shows() needs.
QByteArray figure(QColor colour)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// One pixel of exactly this colour is enough, so pick a colour that nothing else in the view has.
// Only the part scrolled into sight is grabbed: a figure further up or down the page does not
// count.
bool shows(QWidget* view, QColor colour)
{
    const QImage shot = view->grab().toImage();
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == colour)
                return true;
    return false;
}

// The main window takes the activation back from the goal window, as from any side window.
void activateFromInside(app::Workbench& workbench)
{
    // Form3 has to become active first. If the main window still had the activation,
    // activateWindow() would change nothing and no activation event would come.
    workbench.form3.show();
    QVERIFY(QTest::qWaitForWindowActive(&workbench.form3));
    workbench.form1.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &workbench.form1);
}

// Every widget of `window`: its place in the tree, class, name, geometry, visibility and text.
QStringList describe(QWidget& window)
{
    // Two windows are alike when their lists are equal, and a failed comparison names the first
    // line that differs.
    QStringList lines;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        QString place;
        // Builds the path from the widget upwards, so a widget b inside a gives "a/b/". A widget
        // without a name adds just the slash. The walk ends because findChildren() returns only
        // descendants of `window`.
        for (QWidget* p = w; p != &window; p = p->parentWidget())
            place.prepend(p->objectName() + QLatin1Char('/'));
        const QRect g = w->geometry();
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            text = l->text();
        // The place and the class go in through one arg() call, so a percent sign in a name is not
        // taken for a later placeholder; the free text goes in last for the same reason.
        // isVisibleTo() leaves out whether the window itself is on screen.
        lines << QStringLiteral("%1 %2 %3,%4 %5x%6 %7 %8")
                     .arg(place, QString::fromLatin1(w->metaObject()->className()))
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(w->isVisibleTo(&window))
                     .arg(text);
    }
    // The order of findChildren() follows the creation and stacking of the children, which differs
    // between a window built whole and one built in steps. Sorting leaves only real differences.
    lines.sort();
    return lines;
}

} // namespace

// Each slot makes its own Workbench on the stack, so no window state passes from one test to the
// next. Slots ending in _data fill the table for the slot of the same name without the ending.
class AppShellTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyTabChangeOfTheTraineeRestartsTheTest_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("test page to start page") << int(TForm1::QuizPage) << int(TForm1::StartPage);
        QTest::newRow("between two exercises")
            << int(TForm1::QuizPage) << int(TForm1::SwitchingPage);
    }

    // The run stands at question 2 before the click, so a counter at 1 afterwards can only come
    // from a restart.
    void everyTabChangeOfTheTraineeRestartsTheTest()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        app::Workbench workbench;
        startRunWithOneAnswer(workbench, from);

        clickTab(workbench.form1, to);
        QCOMPARE(workbench.form1.pageControl()->currentIndex(), to);
        QCOMPARE(testCounter(workbench.form1), QStringLiteral("Вопрос 1 из 20"));
    }

    // The Left key moves from the knowledge test, the last tab, to the indication page beside it.
    // The focus must be on the tab bar, which turns the arrow key into a page change, and that
    // change counts like a click.
    void keyboardTabChangeRestartsTheTest()
    {
        app::Workbench workbench;
        startRunWithOneAnswer(workbench, TForm1::QuizPage);
        QTabBar* bar = workbench.form1.pageControl()->tabBar();
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Left);
        QCOMPARE(workbench.form1.pageControl()->currentIndex(), int(TForm1::IndicationPage));
        QCOMPARE(testCounter(workbench.form1), QStringLiteral("Вопрос 1 из 20"));
    }

    void currentTabAndProgramSelectionAreNoPageChange()
    {
        app::Workbench workbench;
        startRunWithOneAnswer(workbench, TForm1::QuizPage);

        // The tab is already the current one, so the click changes no page and the answered
        // question has to stay answered.
        clickTab(workbench.form1, TForm1::QuizPage);
        QCOMPARE(testCounter(workbench.form1), QStringLiteral("Вопрос 2 из 20"));

        // Goes away and comes back through the program. The same trip made by clicks would have
        // put the counter back to 1.
        workbench.form1.selectPage(TForm1::StartPage);
        workbench.form1.selectPage(TForm1::QuizPage);
        QCOMPARE(testCounter(workbench.form1), QStringLiteral("Вопрос 2 из 20"));
    }
    void mainWindowHoldsTheNinePagesAndStartsOnNetworkBuilding()
    {
        app::Workbench workbench;
        const QTabWidget* pages = workbench.form1.pageControl();
        // Listed in tab order. Captions are compared exactly, so the space at the end of "Прописка
        // соединения " is part of what is expected.
        const std::pair<const char*, const char*> expected[] = {
            {"TabSheet19", "Начало"},
            {"TabSheet16", "Теория"},
            {"TabSheet1", "Построение сети"},
            {"TabSheet18", "Прописка соединения "},
            {"TabSheet2", "Распределение емкости"},
            {"TabSheet3", "Конфигурирование MUX"},
            {"TabSheet5", "Распределение коммутационной нагрузки"},
            {"TabSheet4", "Индикация правильности соединения"},
            {"TabSheet17", "Проверка знаний"},
        };
        // Must come before the loop: a failed comparison leaves the test, and so the loop never
        // reads past the end of `expected`.
        QCOMPARE(pages->count(), int(std::size(expected)));
        for (int i = 0; i < pages->count(); ++i) {
            QCOMPARE(pages->widget(i)->objectName(), QString::fromLatin1(expected[i].first));
            QCOMPARE(pages->tabText(i), QString::fromUtf8(expected[i].second));
        }
        // The window opens on the third tab, not on the first.
        QCOMPARE(pages->currentIndex(), int(TForm1::NetworkBuildingPage));
        QCOMPARE(workbench.form1.windowTitle(),
                 QStringLiteral("Лабораторно-практическое занятие ''Распределение канальной "
                                "нагрузки в сети PDH, режим offline\""));
        QVERIFY(!workbench.form2.isVisible());
        QVERIFY(!workbench.form3.isVisible());
    }

    // Each page class is its own meta-object: findChild and qobject_cast find the page itself
    // in its own tab, whatever the order the children were created in.
    void everyPageIsFoundByItsClass()
    {
        app::Workbench workbench;
        TForm1& form = workbench.form1;
        // Builds all pages at once without running the event loop. The window is never shown here,
        // and findChild() would find nothing on a page not yet built.
        form.finishBuilding();
        const QTabWidget* pages = form.pageControl();
        // A null from findChild() counts as a failure, and so does a page that exists but sits in
        // another tab.
        const auto inPage = [pages](QWidget* found, int page) {
            return found && pages->widget(page)->isAncestorOf(found);
        };
        QVERIFY(inPage(form.findChild<app::StartPage*>(), TForm1::StartPage));
        QVERIFY(inPage(form.findChild<app::HtmlView*>(), TForm1::TheoryPage));
        QVERIFY(
            inPage(form.findChild<network::NetworkBuildingPage*>(), TForm1::NetworkBuildingPage));
        QVERIFY(inPage(form.findChild<network::RegistrationPage*>(), TForm1::RegistrationPage));
        QVERIFY(inPage(form.findChild<network::CapacityPage*>(), TForm1::CapacityPage));
        QVERIFY(inPage(form.findChild<mux::MuxConfigPage*>(), TForm1::MuxConfigPage));
        QVERIFY(inPage(form.findChild<switching::SwitchingPage*>(), TForm1::SwitchingPage));
        QVERIFY(inPage(form.findChild<indication::IndicationPage*>(), TForm1::IndicationPage));
        QVERIFY(inPage(form.findChild<quiz::QuizPage*>(), TForm1::QuizPage));
    }

    // `whole` has its pages before it is first shown, `deferred` gets them in turns afterwards.
    // Whatever depends on that order shows up as a difference between the two descriptions.
    void pagesBuiltAfterTheFirstFrameEndAsTheSameWindow()
    {
        HtmlFolder html;
        app::Workbench whole;
        whole.form1.finishBuilding();
        app::Workbench deferred;
        for (app::Workbench* workbench : {&whole, &deferred}) {
            workbench->form1.resize(1300, 800);
            showStartedWorkbench(*workbench);
        }
        // The first activation came before the other pages existed; the theory page shows
        // its page all the same.
        QTRY_VERIFY(theoryView(deferred.form1) != nullptr);
        // Waits, because the theory's file may be read only some turns after the view has come
        // into being.
        QTRY_COMPARE(theoryView(deferred.form1)->source(), HtmlFolder::url("1.htm"));
        // A page gets its final geometry only when it is first shown, so both windows visit all
        // pages. They end on the same tab because visibility is part of the description.
        for (app::Workbench* workbench : {&whole, &deferred}) {
            for (int page = 0; page < TForm1::PageCount; ++page)
                workbench->form1.selectPage(page);
            workbench->form1.selectPage(TForm1::NetworkBuildingPage);
        }
        QCOMPARE(describe(deferred.form1), describe(whole.form1));
    }

    // A page with station tabs builds the tab on screen first and the others in later turns;
    // a station tab opened before its turn shows whole at once, and the page ends as if
    // built whole.
    void stationTabsOpenedBeforeTheirTurnShowWhole_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("stationTabs");
        QTest::newRow("mux") << int(TForm1::MuxConfigPage) << QStringLiteral("PageControl2");
        QTest::newRow("switching") << int(TForm1::SwitchingPage) << QStringLiteral("PageControl3");
    }

    void stationTabsOpenedBeforeTheirTurnShowWhole()
    {
        QFETCH(int, page);
        QFETCH(QString, stationTabs);
        HtmlFolder html;
        app::Workbench whole;
        whole.form1.finishBuilding();
        app::Workbench deferred;
        // The same visits on both, so that both pages' areas are laid out alike; a window
        // smaller than the pages, which then scroll.
        for (app::Workbench* workbench : {&whole, &deferred}) {
            // The window is shown directly and not through showStartedWorkbench(), which would
            // wait for all pages and leave no tab to be opened early.
            TForm1& form = workbench->form1;
            form.resize(900, 600);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            clickTab(form, page);
            // Guards the test itself: for `deferred` the build must still be running at this
            // point, or the clicks below would meet finished tabs and prove nothing.
            QCOMPARE(form.pagesBuilt(), workbench == &whole);
            auto* tabs = form.findChild<QTabWidget*>(stationTabs);
            const int last = tabs->count() - 1;
            // With five stations this is tab 4, reached straight from tab 0.
            fixture::clickTab(tabs, last);
            const QList<QWidget*> controls =
                tabs->widget(last)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            QVERIFY(!controls.isEmpty());
            for (QWidget* control : controls)
                QVERIFY(control->isVisible());
            // Back to the first station, so that both windows are compared with the same tab in
            // front.
            fixture::clickTab(tabs, 0);
        }
        // The comparison needs the finished page, so the remaining steps run out first.
        QVERIFY(QTest::qWaitFor([&deferred] { return deferred.form1.pagesBuilt(); }));
        QCOMPARE(describe(*deferred.form1.pageControl()->widget(page)),
                 describe(*whole.form1.pageControl()->widget(page)));
    }

    // Ctrl+Tab (Ctrl+Shift+Tab) from a control of a station tab gives the focus to the first
    // control of the tab it opens, also of one opened before its turn.
    void stationKeysTakeTheFocusToTheNextTab_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("stationTabs");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("opened");
        QTest::addColumn<QString>("focused");
        const int mux = TForm1::MuxConfigPage;
        const int switching = TForm1::SwitchingPage;
        const QString muxTabs = QStringLiteral("PageControl2");
        const QString switchingTabs = QStringLiteral("PageControl3");
        // The tests start on tab 0. Ctrl+Tab therefore opens tab 1, and Ctrl+Shift+Tab wraps round
        // to the last one, tab 4, which is station Д. The last column is only the beginning of the
        // accessible name, which starts with the station.
        QTest::newRow("mux ctrl+tab")
            << mux << muxTabs << int(Qt::Key_Tab) << 1 << QStringLiteral("Станция Б, слот 15");
        QTest::newRow("mux ctrl+shift+tab")
            << mux << muxTabs << int(Qt::Key_Backtab) << 4 << QStringLiteral("Станция Д, слот 15");
        QTest::newRow("switching ctrl+tab") << switching << switchingTabs << int(Qt::Key_Tab) << 1
                                            << QStringLiteral("Сетевая станция Б, поток 0,0, ");
        QTest::newRow("switching ctrl+shift+tab")
            << switching << switchingTabs << int(Qt::Key_Backtab) << 4
            << QStringLiteral("Сетевая станция Д, поток 0,0, ");
    }

    void stationKeysTakeTheFocusToTheNextTab()
    {
        QFETCH(int, page);
        QFETCH(QString, stationTabs);
        QFETCH(int, key);
        QFETCH(int, opened);
        QFETCH(QString, focused);
        HtmlFolder html;
        // Runs once with the pages built beforehand and once in the middle of the build; the keys
        // have to behave the same in both.
        for (const bool built : {true, false}) {
            app::Workbench workbench;
            TForm1& form = workbench.form1;
            if (built)
                form.finishBuilding();
            form.resize(900, 600);
            form.show();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            clickTab(form, page);
            auto* tabs = form.findChild<QTabWidget*>(stationTabs);
            // Follows the focus chain from the sheet to the first visible widget that Tab can
            // reach. The chain is a ring and the loop has no other end, so the first station must
            // hold such a control.
            QWidget* first = tabs->widget(0)->nextInFocusChain();
            while (!(first->focusPolicy() & Qt::TabFocus) || !first->isVisible())
                first = first->nextInFocusChain();
            first->setFocus();
            // Makes sure the build is still as far as this round means it to be when the key is
            // pressed.
            QCOMPARE(form.pagesBuilt(), built);
            // Qt reports Shift+Tab as the key Backtab with Shift still held, so the row's key and
            // the modifiers have to fit together.
            const Qt::KeyboardModifiers modifiers =
                key == Qt::Key_Tab ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
            QCOMPARE(tabs->currentIndex(), opened);
            QWidget* now = QApplication::focusWidget();
            // The focus must lie inside the opened sheet. Staying on the tab bar or on a hidden
            // control of the old tab is a failure, and so is no focus at all.
            QVERIFY2(now != nullptr && tabs->widget(opened)->isAncestorOf(now),
                     qPrintable(now ? now->objectName() : QStringLiteral("no focus")));
            const QString name =
                QAccessible::queryAccessibleInterface(now)->text(QAccessible::Name);
            QVERIFY2(name.startsWith(focused),
                     qPrintable(now->objectName() + QStringLiteral(": ") + name));
        }
    }

    void otherPagesComeRightAfterTheFirstFrame()
    {
        app::Workbench workbench;
        // Starts as true, the failing value, so only the callback at the first paint can make the
        // check succeed.
        bool builtAtFirstPaint = true;
        PaintWatch watch(&workbench.form1,
                         [&] { builtAtFirstPaint = workbench.form1.pagesBuilt(); });
        // Shown without the helper, which would wait for all pages and hide the moment this test
        // looks at.
        workbench.form1.show();
        QTRY_VERIFY(watch.painted);
        QVERIFY(!builtAtFirstPaint);
        QTRY_VERIFY(workbench.form1.pagesBuilt());
        QVERIFY(workbench.form1.findChild<QWidget*>(QStringLiteral("Memo6")) != nullptr);
    }

    // A page brought to the front while the others are still being built paints before the
    // next build step runs: the click's frame never waits for a step queued behind it.
    void pageChangedDuringTheBuildPaintsBeforeTheNextStep()
    {
        app::Workbench workbench;
        TForm1& form = workbench.form1;
        form.show();
        QVERIFY(QTest::qWaitFor([&form] { return form.windowHandle()->isExposed(); }));
        // A sheet without direct children is one whose page is not built yet, so counting the
        // others tells how far the build has come without asking the window.
        const auto builtPages = [&form] {
            int built = 0;
            for (int page = 0; page < TForm1::PageCount; ++page)
                built += int(!form.pageControl()
                                  ->widget(page)
                                  ->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)
                                  .isEmpty());
            return built;
        };
        // One turn at a time: a wait that runs the loop for a while would build every page.
        for (int turn = 0; turn < 100 && builtPages() < 3; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(builtPages(), 3);
        QVERIFY(!form.pagesBuilt());
        // This page is already among the three, so the click builds nothing itself and any rise in
        // the count would come from a queued step.
        const int page = TForm1::TheoryPage; // the first page the build makes
        const int before = builtPages();
        int atPaint = -1;
        // Takes the count just before the page's first paint. Had a build step run between click
        // and paint, it would read 4 and not 3.
        PaintWatch watch(form.pageControl()->widget(page), [&] { atPaint = builtPages(); });
        clickTab(form, page);
        QTRY_VERIFY(watch.painted);
        QCOMPARE(atPaint, before);
        // The visit must only put the build off, not stop it.
        QTRY_VERIFY(form.pagesBuilt());
    }

    // The trainee changes pages while the others are still being built, at each step of the
    // build: every page ends built once, in its own tab, and the test shows a fresh run.
    // The theory page built before the others, by the trainee's visit: an activation meanwhile
    // reads it, as every activation does.
    void activationAfterTheTheoryAloneIsBuiltReadsIt()
    {
        HtmlFolder html;
        app::Workbench workbench;
        // Builds the theory page alone. The window is never shown, and the check below confirms
        // that the rest is still missing.
        workbench.form1.selectPage(TForm1::TheoryPage);
        QVERIFY(!workbench.form1.pagesBuilt());
        QEvent activate(QEvent::WindowActivate);
        // sendEvent() delivers at once, without a turn of the event loop in which further pages
        // could be built, so the source can be compared without waiting.
        QCoreApplication::sendEvent(&workbench.form1, &activate);
        QCOMPARE(theoryView(workbench.form1)->source(), HtmlFolder::url("1.htm"));
    }

    void pageChangesDuringTheBuildFindEveryPageBuilt()
    {
        // Each round lets the build go one turn further before the first click: with nine pages,
        // from 0 turns up to 8. The clicks thus meet the build at different stages.
        for (int turns = 0; turns < TForm1::PageCount; ++turns) {
            app::Workbench workbench;
            TForm1& form = workbench.form1;
            form.resize(1300, 800);
            form.show();
            QVERIFY(QTest::qWaitFor([&form] { return form.windowHandle()->isExposed(); }));
            for (int i = 0; i < turns; ++i)
                QCoreApplication::processEvents();
            // The knowledge test is visited first and last. Leaving it and coming back must work
            // while its neighbours are still being made, and the counter must stand at 1.
            for (int page :
                 {int(TForm1::QuizPage), int(TForm1::TheoryPage), int(TForm1::SwitchingPage),
                  int(TForm1::StartPage), int(TForm1::QuizPage)}) {
                clickTab(form, page);
                QCOMPARE(form.pageControl()->currentIndex(), page);
                QCoreApplication::processEvents();
            }
            QCOMPARE(testCounter(form), QStringLiteral("Вопрос 1 из 20"));
            QTRY_VERIFY(form.pagesBuilt());
            for (int page = 0; page < TForm1::PageCount; ++page) {
                QWidget* sheet = form.pageControl()->widget(page);
                // A built page is the one direct child of its sheet. Two would mean that both the
                // click and the queued step had built it, none that it was skipped.
                QCOMPARE(sheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 1);
            }
            QCOMPARE(form.findChildren<quiz::QuizPage*>().size(), 1);
        }
    }

    void pageChangeBeforeTheFirstFrameFindsThePageBuilt()
    {
        app::Workbench workbench;
        workbench.form1.resize(1300, 800);
        workbench.form1.show();
        // No event runs between show() and the click, so no queued step can have made the page:
        // the page change has to build it on the spot.
        clickTab(workbench.form1, TForm1::QuizPage);
        auto* question = workbench.form1.findChild<QWidget*>(QStringLiteral("Memo6"));
        QVERIFY(question != nullptr);
        QVERIFY(question->isVisible());
        QCOMPARE(testCounter(workbench.form1), QStringLiteral("Вопрос 1 из 20"));
    }

    void windowsKeepTheirOuterGeometry_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("outer");
        // The rectangles include the window frame, so they depend on the frame the test platform
        // draws. The empty caption skips the title check, which the test of the nine pages makes
        // for the main window.
        QTest::newRow("main window") << 1 << QString() << QRect(190, 106, 1075, 501);
        QTest::newRow("questionnaire")
            << 2 << QStringLiteral("Анкета") << QRect(192, 109, 416, 403);
        QTest::newRow("goal of work")
            << 3 << QStringLiteral("Цель работы") << QRect(192, 109, 870, 500);
    }

    void windowsKeepTheirOuterGeometry()
    {
        QFETCH(int, window);
        QFETCH(QString, caption);
        QFETCH(QRect, outer);
        app::Workbench workbench;
        // The table numbers the windows from 1, the array from 0.
        QWidget* const windows[] = {&workbench.form1, &workbench.form2, &workbench.form3};
        QWidget* w = windows[window - 1];
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The frame may settle only after the window is exposed, hence the retry.
        QTRY_COMPARE(w->frameGeometry(), outer);
        if (!caption.isEmpty())
            QCOMPARE(w->windowTitle(), caption);
    }

    void theoryShowsThePageBesideTheExecutable()
    {
        HtmlFolder html;
        app::Workbench workbench;
        showStartedWorkbench(workbench);
        QTextBrowser* view = theoryView(workbench.form1);
        QCOMPARE(view->source(), HtmlFolder::url("1.htm"));
        QCOMPARE(view->documentTitle(), QStringLiteral("1.htm"));
        // Works the path out from the executable's folder, so this check does not lean on
        // app::lessonHtmlPath as url() does.
        QCOMPARE(QDir(QCoreApplication::applicationDirPath())
                     .relativeFilePath(view->source().toLocalFile()),
                 QStringLiteral("html/1.htm"));
    }

    void activationFromInsideReloadsTheory_data()
    {
        // `way` is either the name of the questionnaire's button to press or one of the words
        // "goal" and "message", which choose another branch in the test.
        QTest::addColumn<QString>("way");
        QTest::newRow("questionnaire, Отмена") << QStringLiteral("Button1");
        QTest::newRow("questionnaire, Ввести") << QStringLiteral("Button2");
        QTest::newRow("goal window, then main window") << QStringLiteral("goal");
        QTest::newRow("message box") << QStringLiteral("message");
    }

    void activationFromInsideReloadsTheory()
    {
        QFETCH(QString, way);
        HtmlFolder html;
        app::Workbench workbench;
        showStartedWorkbench(workbench);
        workbench.form1.selectPage(TForm1::StartPage);
        QTextBrowser* view = theoryView(workbench.form1);
        // Leads the view away from its page. Back at 1.htm, it can only have been loaded again by
        // the activation.
        view->setSource(HtmlFolder::url("elsewhere.htm"));

        if (way == QLatin1String("message")) {
            // Comes before showMessage(), which returns only when its box has been closed.
            closeNextMessageBox();
            ui::showMessage(QStringLiteral("Правильно !"));
        } else if (way == QLatin1String("goal")) {
            QTest::mouseClick(button(workbench.form1, "Button785"), Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowActive(&workbench.form3));
            workbench.form1.activateWindow();
        } else {
            QTest::mouseClick(button(workbench.form1, "Button786"), Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowActive(&workbench.form2));
            // Typed in before the button is pressed, so the check below can tell a questionnaire
            // left alone from one that was cleared.
            workbench.form2.findChild<QLineEdit*>(QStringLiteral("Edit1"))
                ->setText(QStringLiteral("Иванов"));
            QTest::mouseClick(button(workbench.form2, way.toLatin1().constData()), Qt::LeftButton);
            // The questionnaire stays open behind, its texts untouched.
            QVERIFY(workbench.form2.isVisible());
            QCOMPARE(workbench.form2.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(),
                     QStringLiteral("Иванов"));
        }
        QTRY_COMPARE(QApplication::activeWindow(), &workbench.form1);
        QTRY_COMPARE(view->source(), HtmlFolder::url("1.htm"));
    }

    void returnFromAnotherProgramDoesNotReloadTheory()
    {
        HtmlFolder html;
        app::Workbench workbench;
        showStartedWorkbench(workbench);
        QTextBrowser* view = theoryView(workbench.form1);
        view->setSource(HtmlFolder::url("elsewhere.htm"));
        // Made after the start, so the activation by the first show is not counted.
        ActivationCounter activations(&workbench.form1);

        // The trainee switches to another program and back: a window that is none of the
        // workbench's takes the focus and the application goes inactive. The headless
        // platform never leaves the active state, so that is announced here as a desktop would.
        QWindow otherProgram;
        otherProgram.resize(10, 10);
        otherProgram.show();
        // The focus must really have gone to the other window. Otherwise activateWindow() below
        // would bring no activation, and the test would have nothing to look at.
        QTRY_COMPARE(QGuiApplication::focusWindow(), &otherProgram);
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        workbench.form1.activateWindow();
        // Waits for the activation itself before looking at the source. A view that has not
        // changed proves something only once the event has arrived.
        QTRY_COMPARE(activations.count, 1);
        QCOMPARE(view->source(), HtmlFolder::url("elsewhere.htm"));

        // The next activation from inside the workbench reloads again.
        workbench.form3.show();
        // Being back must clear the memory of the other program: this second activation comes from
        // a window of the workbench, so the page is read again.
        QVERIFY(QTest::qWaitForWindowActive(&workbench.form3));
        workbench.form1.activateWindow();
        QTRY_COMPARE(activations.count, 2);
        QCOMPARE(view->source(), HtmlFolder::url("1.htm"));
    }

    void goalWindowReloadsItsPageAtEveryActivation()
    {
        HtmlFolder html;
        app::Workbench workbench;
        showStartedWorkbench(workbench);
        workbench.form1.selectPage(TForm1::StartPage);
        QTest::mouseClick(button(workbench.form1, "Button785"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&workbench.form3));
        auto* view = workbench.form3.findChild<QTextBrowser*>();
        QCOMPARE(view->source(), HtmlFolder::url("2.htm"));
        QCOMPARE(view->documentTitle(), QStringLiteral("2.htm"));

        // Each window reloads its own page only: activating the main window leaves the goal page
        // where it was led, and only activating the goal window brings 2.htm back.
        view->setSource(HtmlFolder::url("elsewhere.htm"));
        workbench.form1.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &workbench.form1);
        QCOMPARE(view->source(), HtmlFolder::url("elsewhere.htm"));
        workbench.form3.activateWindow();
        QTRY_COMPARE(view->source(), HtmlFolder::url("2.htm"));
    }

    void theoryShowsItsFilesAsTheyAreAtEveryActivation_data()
    {
        // `followLink` says whether the trainee has moved down the page before the activation,
        // `change` which file is replaced meanwhile. An empty `change` replaces none.
        QTest::addColumn<bool>("followLink");
        QTest::addColumn<QString>("change");
        QTest::newRow("unchanged") << false << QString();
        QTest::newRow("unchanged, after a link inside the page") << true << QString();
        QTest::newRow("page changed") << false << QStringLiteral("page");
        QTest::newRow("page changed, after a link inside the page")
            << true << QStringLiteral("page");
        QTest::newRow("figure changed") << false << QStringLiteral("figure");
    }

    void theoryShowsItsFilesAsTheyAreAtEveryActivation()
    {
        QFETCH(bool, followLink);
        QFETCH(QString, change);
        HtmlFolder html;
        // Replaces the short page of HtmlFolder before the workbench is made, so the first load
        // already gets the long one.
        writeHtmlFile("1.htm", theoryPage("before"));
        writeHtmlFile("figure.png", figure(Qt::red));
        app::Workbench workbench;
        // Small on purpose, so that the page is longer than the view and the link has somewhere to
        // scroll to.
        workbench.form1.resize(800, 400);
        showStartedWorkbench(workbench);
        workbench.form1.selectPage(TForm1::TheoryPage);
        auto* view = static_cast<app::HtmlView*>(theoryView(workbench.form1));
        // Waits until the red figure is on screen, so the view is known to have shown the old
        // files before one of them is replaced.
        QTRY_VERIFY(shows(view, Qt::red));
        QVERIFY(view->toPlainText().contains(QStringLiteral("before")));

        if (followLink) {
            // From the figure down to the link, and Enter: the caret goes along.
            QTest::keyClick(view, Qt::Key_Down);
            QTest::keyClick(view, Qt::Key_Return);
            QTRY_COMPARE(view->source().fragment(), QStringLiteral("end"));
            QCOMPARE(view->textCursor().block().text(), QStringLiteral("end"));
        } else {
            // Leaves a selection behind that the activation has to drop, as in the other branch it
            // has to undo the scrolling, the caret's move and the fragment.
            view->selectAll();
        }
        // Asks for a scrolled view only when the link was followed; without it, position 0 is
        // right.
        QVERIFY(view->verticalScrollBar()->value() > 0 || !followLink);
        if (change == QLatin1String("page"))
            writeHtmlFile("1.htm", theoryPage("after"));
        else if (change == QLatin1String("figure"))
            writeHtmlFile("figure.png", figure(Qt::green));
        // Made after the files are replaced and just before the activation, so it records only
        // what the activation does to the document.
        QSignalSpy rebuilt(view->document(), &QTextDocument::contentsChanged);

        activateFromInside(workbench);
        QCOMPARE(view->source(), HtmlFolder::url("1.htm"));
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        QVERIFY(!view->textCursor().hasSelection());
        QCOMPARE(view->textCursor().position(), 0);
        const bool pageChanged = change == QLatin1String("page");
        // Exactly one of the two words may be there: "after" when the page was replaced, "before"
        // in the other rows, including the one where only the figure changed.
        QCOMPARE(view->toPlainText().contains(QStringLiteral("after")), pageChanged);
        QCOMPARE(view->toPlainText().contains(QStringLiteral("before")), !pageChanged);
        QTRY_VERIFY(shows(view, change == QLatin1String("figure") ? Qt::green : Qt::red));
        // Files with the bytes shown leave the page laid out as it is.
        QCOMPARE(rebuilt.isEmpty(), change.isEmpty());
    }

    void missingHtmlFolderIsNotReportedAndTriedAgain()
    {
        // An earlier run may have left the folder behind, and here it has to be missing from the
        // first activation on.
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/html")).removeRecursively();
        // Made before the workbench, so that a message during construction or the first load is
        // caught too.
        const fixture::MessageCapture messages;
        app::Workbench workbench;
        showStartedWorkbench(workbench);
        workbench.form1.selectPage(TForm1::StartPage);
        QTest::mouseClick(button(workbench.form1, "Button785"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&workbench.form3));
        QTextBrowser* view = theoryView(workbench.form1);
        QVERIFY(view->toPlainText().isEmpty());
        QVERIFY(workbench.form3.findChild<QTextBrowser*>()->toPlainText().isEmpty());

        // The folder appears while the workbench is running. The next activation must find it, so
        // the failed first try may not be remembered.
        HtmlFolder html;
        workbench.form1.activateWindow();
        QTRY_COMPARE(view->documentTitle(), QStringLiteral("1.htm"));
        QVERIFY(messages.texts.isEmpty());
    }

    void sideWindowsAreSingleModelessAndKeepTheirTexts_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<int>("window");
        QTest::newRow("Регистрация обучаемых") << QStringLiteral("Button786") << 2;
        QTest::newRow("Цель работы") << QStringLiteral("Button785") << 3;
    }

    void sideWindowsAreSingleModelessAndKeepTheirTexts()
    {
        QFETCH(QString, opener);
        QFETCH(int, window);
        app::Workbench workbench;
        showStartedWorkbench(workbench);
        workbench.form1.selectPage(TForm1::StartPage);
        QWidget* side = window == 2 ? static_cast<QWidget*>(&workbench.form2) : &workbench.form3;
        // Counted before the side window is first opened. The same number at the end shows that
        // opening it twice made no second window.
        const int topLevels = QApplication::topLevelWidgets().size();
        QPushButton* open = button(workbench.form1, opener.toLatin1().constData());

        QTest::mouseClick(open, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(side));
        QVERIFY(!side->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        const QList<QLineEdit*> edits = side->findChildren<QLineEdit*>();
        // Each edit gets a text made from its own name, so swapped texts would be noticed. For a
        // window without edits both loops do nothing.
        for (QLineEdit* edit : edits)
            QTest::keyClicks(edit, edit->objectName() + QStringLiteral(" text"));

        workbench.form1.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &workbench.form1);
        // The side window is still open behind the main one; the click must bring that same window
        // to the front.
        QTest::mouseClick(open, Qt::LeftButton);
        QTRY_COMPARE(QApplication::activeWindow(), side);
        // Closing only hides the window. It stays the same object, which is why its texts must
        // still be there when it opens again.
        side->close();
        QVERIFY(!side->isVisible());
        QTest::mouseClick(open, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(side));

        QCOMPARE(QApplication::topLevelWidgets().size(), topLevels);
        for (QLineEdit* edit : edits)
            QCOMPARE(edit->text(), edit->objectName() + QStringLiteral(" text"));
    }

    void questionnaireEditsAreNamedForScreenReaders()
    {
        app::Workbench workbench;
        const char* const names[] = {"Фамилия", "Имя", "Группа"};
        for (int i = 0; i < 3; ++i) {
            // The edits are numbered from 1: i = 0 looks up Edit1, which must be named "Фамилия".
            auto* edit = workbench.form2.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1));
            QCOMPARE(edit->accessibleName(), QString::fromUtf8(names[i]));
        }
    }

    void keyboardOrder_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QStringList>("chain");
        // One press of Tab is all this row tests. The questionnaire's chain names Edit1 again at
        // its end, to show that Tab leads round from the last button to the first edit.
        QTest::newRow("start page: Цель работы first")
            << 1 << QStringList{QStringLiteral("Button785"), QStringLiteral("Button786")};
        QTest::newRow("questionnaire")
            << 2 << QStringList{QStringLiteral("Edit1"),   QStringLiteral("Edit2"),
                                QStringLiteral("Edit3"),   QStringLiteral("Button1"),
                                QStringLiteral("Button2"), QStringLiteral("Edit1")};
    }

    void keyboardOrder()
    {
        QFETCH(int, window);
        QFETCH(QStringList, chain);
        app::Workbench workbench;
        workbench.form1.selectPage(TForm1::StartPage);
        QWidget* w = window == 1 ? static_cast<QWidget*>(&workbench.form1) : &workbench.form2;
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The first name only sets the starting point; each later name costs one press of Tab,
        // sent to whatever has the focus by then.
        w->findChild<QWidget*>(chain.first())->setFocus();
        for (const QString& next : chain.mid(1)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
    }

    void titlePictureIsCentredAndNeverEnlarged_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("stored size: scaled down") << QSize(1071, 474);
        QTest::newRow("large window: natural size") << QSize(1500, 950);
    }

    void titlePictureIsCentredAndNeverEnlarged()
    {
        QFETCH(QSize, windowSize);
        app::Workbench workbench;
        workbench.form1.resize(windowSize);
        workbench.form1.selectPage(TForm1::StartPage);
        showStartedWorkbench(workbench);
        // The page as laid out: no smaller than its buttons reach, scrolled when the window is.
        QWidget* page =
            workbench.form1.findChild<QWidget*>(QStringLiteral("Image1"))->parentWidget();
        const QImage shot = page->grab().toImage();
        // The picture's natural size. On a page of 1000 by 600 it is too wide, so it shrinks to
        // 1000 by 563 and starts at (0, 18). On one of 1490 by 800 it keeps its size and starts at
        // (110, 42).
        QSize picture(1270, 716);
        if (picture.width() > page->width() || picture.height() > page->height())
            picture.scale(page->size(), Qt::KeepAspectRatio);
        const QRect expected(
            QPoint((page->width() - picture.width()) / 2, (page->height() - picture.height()) / 2),
            picture);
        const QColor background = ui::colour::BtnFace;
        const int midY = expected.center().y();
        const int midX = expected.center().x();
        // Probes 3 pixels on either side of the edge, which leaves room for rounding in the
        // scaling. Where the margin is 3 pixels or less there is no background to probe.
        if (expected.left() > 3)
            QCOMPARE(shot.pixelColor(expected.left() - 3, midY), background);
        QVERIFY(shot.pixelColor(expected.left() + 3, midY) != background);
        QVERIFY(shot.pixelColor(expected.right() - 3, midY) != background);
        if (expected.top() > 3) {
            QCOMPARE(shot.pixelColor(midX, expected.top() - 3), background);
            QVERIFY(shot.pixelColor(midX, expected.top() + 3) != background);
        }
    }

    void drawnMarksGoWheneverTheirPageIsDrawnAnew_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("surface");
        QTest::addColumn<QString>("occasion");
        const struct {
            const char* tag;
            TForm1::Page page;
            const char* surface;
        } marked[] = {
            {"registration map", TForm1::RegistrationPage, "PaintBox3"},
            {"front panel", TForm1::MuxConfigPage, "PaintBox5"},
            {"indicator board", TForm1::IndicationPage, "PaintBox10"},
        };
        // Three surfaces with two occasions each make six rows. The station tabs belong to the
        // front panel's page alone, so that seventh row is added by itself.
        for (const auto& m : marked)
            for (const char* occasion : {"leaving the page", "restoring the window"})
                QTest::addRow("%s, %s", m.tag, occasion)
                    << int(m.page) << QString::fromLatin1(m.surface)
                    << QString::fromLatin1(occasion);
        QTest::addRow("front panel, another station's tab")
            << int(TForm1::MuxConfigPage) << QStringLiteral("PaintBox5")
            << QStringLiteral("another station's tab");
    }

    void drawnMarksGoWheneverTheirPageIsDrawnAnew()
    {
        QFETCH(int, page);
        QFETCH(QString, surface);
        QFETCH(QString, occasion);
        app::Workbench workbench;
        workbench.form1.resize(1300, 800);
        showStartedWorkbench(workbench);
        clickTab(workbench.form1, page);
        auto* marked = workbench.form1.findChild<ui::Surface*>(surface);
        marked->drawMark(0, [](QPainter& p) { p.fillRect(2, 2, 8, 8, Qt::red); });
        // Shows that the mark was there; without this the final count of 0 would also pass if
        // nothing had ever been drawn.
        QCOMPARE(marked->markCount(), 1);

        if (occasion == QLatin1String("leaving the page")) {
            clickTab(workbench.form1, TForm1::StartPage);
            clickTab(workbench.form1, page);
        } else if (occasion == QLatin1String("restoring the window")) {
            workbench.form1.showMinimized();
            workbench.form1.showNormal();
        } else {
            auto* stations = workbench.form1.findChild<QTabWidget*>(QStringLiteral("PageControl2"));
            // Goes to the second station and back, so the front panel ends on the tab it was
            // marked on, yet without its mark.
            stations->setCurrentIndex(1);
            stations->setCurrentIndex(0);
        }
        QCOMPARE(marked->markCount(), 0);
    }

    void pageChangePaintsEachWidgetOnceAndLeavesNothingStale_data()
    {
        QTest::addColumn<int>("page");
        for (int page = 0; page < TForm1::PageCount; ++page)
            QTest::addRow("%d", page) << page;
    }

    // What a page change leaves on screen is what a fresh paint of the window draws, and the
    // frame that shows it paints no widget twice.
    void pageChangePaintsEachWidgetOnceAndLeavesNothingStale()
    {
        QFETCH(int, page);
        app::Workbench workbench;
        workbench.form1.resize(1300, 800);
        showStartedWorkbench(workbench);
        // Starts from the following page, and from page 0 when the last one is tested: with nine
        // pages, (8 + 1) % 9 = 0. The click under test is therefore always a real page change.
        clickTab(workbench.form1, (page + 1) % TForm1::PageCount);
        // Waits until the screen has caught up with the first page, so its late paints do not fall
        // into the frame that is counted.
        QTRY_COMPARE(fixture::onScreen(workbench.form1), freshPaint(workbench.form1));

        FramePaints paints(&workbench.form1);
        clickTab(workbench.form1, page);
        QTRY_VERIFY(paints.framePainted());
        // Only widgets that painted are in the map. One that should have painted and did not is
        // caught by the comparison with a fresh paint below.
        for (const auto& [widget, count] : paints.counts)
            QVERIFY2(count == 1,
                     qPrintable(QStringLiteral("%1 %2 painted %3 times")
                                    .arg(QString::fromLatin1(widget->metaObject()->className()))
                                    .arg(widget->objectName())
                                    .arg(count)));
        QCOMPARE(fixture::onScreen(workbench.form1), freshPaint(workbench.form1));
    }

    void closingTheMainWindowEndsTheRunWithSideWindowsOpen()
    {
        app::Workbench workbench;
        showStartedWorkbench(workbench);
        workbench.form2.show();
        workbench.form3.show();
        bool ended = false;
        // Queued, so that it runs once exec() has started. A close before that would ask an event
        // loop to end that is not running yet.
        QTimer::singleShot(0, &workbench.form1, [&] { workbench.form1.close(); });
        QTimer failSafe;
        failSafe.setSingleShot(true);
        // If the close does not end the loop, this does after five seconds with code 1, so the
        // test fails instead of hanging.
        connect(&failSafe, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        failSafe.start(5000);
        // Two windows are still open when the main one closes, so waiting for the last window to
        // close would not end the loop. Code 0 tells the wanted end from the timer's 1.
        ended = QCoreApplication::exec() == 0;
        QVERIFY(ended);
    }
};

WORKBENCH_TEST_MAIN(AppShellTest)

#include "test_app_shell.moc"
