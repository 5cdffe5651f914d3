/*
 * Plays the lesson through the workbench and checks that the overview window's bars, accessible
 * texts, focus order and scrolling follow it. The Trainee helper performs gestures on the real
 * pages, which change the lesson; the overview is then read back as short strings after one turn
 * of the event loop. One test skips the pages and changes the lesson object directly, to show that
 * the overview needs no built page. The scripted test is cumulative: each expected figure includes
 * the steps before it, so its steps cannot be reordered alone.
 */
#include "app/html_view.h"
#include "app/overview_row.h"
#include "app/workbench.h"
#include "lesson/channel_plan.h"
#include "lesson/registration_rules.h"
#include "mux/slot_box.h"
#include "reliability/lesson.h"
#include "switching/switching_page.h"
#include "workbench_test_main.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

using lesson::Station;

// The overview's six bars, the five exercises and the whole lesson, as "done/total"; the
// lesson's bar as its per cent.
QStringList figures(const app::LessonOverview& overview)
{
    QStringList shown;
    // The bars are numbered from 1 and found by object name without a null check, so renaming one
    // crashes the test here. Bars 1 to 5 give "16/80" from value and maximum, while bar 6 gives
    // only its value, as "28 %".
    for (int i = 1; i <= 6; ++i) {
        const auto* bar = overview.findChild<QProgressBar*>(QStringLiteral("ProgressBar%1").arg(i));
        shown << (i < 6 ? QStringLiteral("%1/%2").arg(bar->value()).arg(bar->maximum())
                        : QStringLiteral("%1 %").arg(bar->value()));
    }
    return shown;
}

QStringList texts(std::initializer_list<const char*> list)
{
    QStringList t;
    for (const char* text : list)
        t << QString::fromUtf8(text);
    return t;
}

// The row of bar `n`: what it says to a screen reader.
QWidget* row(const app::LessonOverview& overview, int n)
{
    // The accessible texts belong to the widget that holds the bar, so the bar must stay its
    // direct child.
    return overview.findChild<QProgressBar*>(QStringLiteral("ProgressBar%1").arg(n))
        ->parentWidget();
}

// What the overview shows one turn of the event loop after a change.
QStringList figuresAfterOneTurn(const app::LessonOverview& overview)
{
    // A single pass, with no waiting or retrying: an overview that refreshed later than the next
    // turn would still show old figures and fail.
    QCoreApplication::processEvents();
    return figures(overview);
}

QPushButton* overviewButton(TForm1& form)
{
    return form.findChild<QPushButton*>(QStringLiteral("Button1047"));
}

// The trainee's gestures on the real pages.
class Trainee {
public:
    // A failed QVERIFY inside a gesture returns from that gesture only. The failure is recorded,
    // but the calling test carries on with its next step.
    explicit Trainee(app::Workbench& workbench) : form_(workbench.form1) {}

    void typeWavelength(int edit, bool swapped = false)
    {
        // Two edits share one link, and the parity picks its end. Edit index 3 is the widget
        // "Edit4", on link 3 / 2 = 1, and gets the transmit wavelength; index 2 gets the receive
        // one. `swapped` exchanges the two ends.
        const lesson::Link& link = lesson::kLinks[edit / 2];
        const bool receive = (edit % 2 == 0) != swapped;
        auto* box = form_.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(edit + 1));
        QVERIFY(reliability::reveal(box));
        reliability::type(box, QString::fromUtf8(receive ? link.receive : link.transmit));
    }

    void chooseType(Station s)
    {
        // The type boxes are numbered in station order from 81, so station index 2 is
        // "ComboBox83".
        auto* box = control<QComboBox>("ComboBox%1", 81 + lesson::stationIndex(s));
        QVERIFY(reliability::reveal(box));
        QVERIFY(reliability::chooseFromList(box, box->findText(lesson::kExpectedType)));
    }

    void enterCommands(Station s, int lines)
    {
        // `lines` counts from the first command and must not exceed the number expected. Each call
        // passes the text from its beginning, so going from 3 to 4 repeats the first three lines
        // and does not add only the last.
        const auto expected = lesson::expectedCommands(s);
        auto* box = control<QPlainTextEdit>("Memo%1", 1 + lesson::stationIndex(s));
        QVERIFY(reliability::paste(
            box, QStringList(expected.begin(), expected.begin() + lines).join(QLatin1Char('\n'))));
    }

    void chooseSlot(Station s, int slot, const QString& entry)
    {
        // mux::comboBoxNumber turns station and slot into the number in the widget's name, so the
        // script can speak in slots.
        auto* box = control<QComboBox>("ComboBox%1", mux::comboBoxNumber(s, slot));
        QVERIFY(reliability::reveal(box));
        QVERIFY(reliability::chooseFromList(box, box->findText(entry)));
    }

    void typeSlot(Station s, int slot, const QString& text)
    {
        // Reaches the same box as chooseSlot but enters the text by pasting, without the list. The
        // script depends on the difference: a card entered this way is expected not to count, even
        // when it is the right one.
        auto* box = control<QComboBox>("ComboBox%1", mux::comboBoxNumber(s, slot));
        QVERIFY(reliability::reveal(box));
        QVERIFY(reliability::paste(box, text));
    }

    // "Проверить результат", or a station's "Проверить".
    void checkWavelengths() { press("Button1"); }
    void checkCommands(Station s)
    {
        // Ordered by station index; the numbers follow no pattern, so they cannot be computed as
        // the other names are.
        static const char* const names[] = {"Button635", "Button655", "Button659", "Button782",
                                            "Button783"};
        press(names[lesson::stationIndex(s)]);
    }

    void fitStation(Station s)
    {
        // Uses the list for each slot, so an entry typed there earlier is replaced by an accepted
        // choice.
        for (int slot = 0; slot < lesson::kSlotCount; ++slot)
            chooseSlot(s, slot, lesson::cardName(lesson::slotPlan(s)[slot]));
    }

    // Select, attach, complete.
    void connect(const lesson::Pair& pair)
    {
        // The buttons come from the page by cell, so the pair's order decides which end is
        // selected first and which is attached. The mouse move over the target afterwards is the
        // completing gesture, not a leftover.
        switching::SwitchingPage& page = reliability::switchingPage(form_);
        QPushButton* source = page.cellButton(pair.source);
        QPushButton* target = page.cellButton(pair.target);
        QVERIFY(reliability::reveal(source));
        reliability::click(source);
        reliability::click(target);
        QTest::mouseMove(target, target->rect().center());
    }

private:
    void press(const char* name)
    {
        auto* button = form_.findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY(reliability::reveal(button));
        QVERIFY(reliability::click(button));
    }

    template <typename T> T* control(const char* pattern, int number)
    {
        // Gives null when no widget of type T has that name, so both the type and the number must
        // match.
        return form_.findChild<T*>(QString::fromLatin1(pattern).arg(number));
    }

    TForm1& form_;
};

const lesson::Channel& firstChannel(lesson::Direction d)
{
    // The direction must have at least one channel: running off the end of this loop is declared
    // unreachable and has no defined result.
    for (const lesson::Channel& c : lesson::channels())
        if (c.direction == d)
            return c;
    Q_UNREACHABLE();
}

// The theory page and another page beside the test, for as long as it lives.
class TheoryFolder {
public:
    TheoryFolder()
    {
        // The folder has to exist before the files can be opened for writing. Each page holds just
        // its own file name as text, and an existing file of that name is overwritten.
        QDir().mkpath(dir_.path());
        for (const char* name : {"1.htm", "elsewhere.htm"}) {
            QFile file(dir_.filePath(QString::fromLatin1(name)));
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArrayLiteral("<html><body><p>") + name +
                           QByteArrayLiteral("</p></body></html>"));
        }
    }
    // Removes the folder with everything in it, so nothing that must outlast the test may be kept
    // there.
    ~TheoryFolder() { dir_.removeRecursively(); }

    static QUrl url(const char* name)
    {
        // Built through the application's own path function, so that the result can be compared
        // with the source the theory view reports.
        return QUrl::fromLocalFile(app::lessonHtmlPath(QString::fromLatin1(name)));
    }

private:
    // applicationDirPath needs a live application object, so this class cannot be used for a
    // static object.
    QDir dir_{QCoreApplication::applicationDirPath() + QStringLiteral("/html")};
};

} // namespace

class LessonOverviewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void figuresFollowAScriptedLessonWithinOneTurn()
    {
        const fixture::MessageCapture messages;
        app::Workbench workbench;
        TForm1& form = workbench.form1;
        app::LessonOverview& overview = workbench.overview();
        form.resize(1400, 900);
        QVERIFY(workbench_test::showWithAllPages(form));
        Trainee trainee(workbench);

        QVERIFY(reliability::showPage(form, "TabSheet19"));
        QVERIFY(reliability::click(overviewButton(form)));
        QVERIFY(QTest::qWaitForWindowExposed(&overview));
        QVERIFY(messages.texts.isEmpty());
        // The starting totals explain the later ones: 5 stations with 16 slots make 80, and 28 +
        // 30 + 30 channels make 88.
        QCOMPARE(figures(overview), (texts({"0/1", "0/5", "0/80", "0/234", "0/88", "0 %"})));
        QCOMPARE(row(overview, 1)->accessibleName(),
                 QStringLiteral("Построение сети: Длины волн ещё не проверены или не верны"));
        QCOMPARE(row(overview, 6)->accessibleName(), QStringLiteral("Всё занятие: Выполнено 0 %"));

        // Nine wavelengths of ten, then the tenth; they count once their check accepts them.
        for (int edit = 0; edit < 9; ++edit)
            trainee.typeWavelength(edit);
        // Checking with nine values must leave the bar at 0/1: this exercise is all or nothing.
        trainee.checkWavelengths();
        QCOMPARE(figuresAfterOneTurn(overview).first(), QStringLiteral("0/1"));
        trainee.typeWavelength(9);
        QCOMPARE(figuresAfterOneTurn(overview).first(), QStringLiteral("0/1"));
        trainee.checkWavelengths();
        // One finished exercise of five gives 20 %. The later percentages fit the same equal
        // shares, each exercise adding its own fraction of 20.
        QCOMPARE(figuresAfterOneTurn(overview),
                 (texts({"1/1", "0/5", "0/80", "0/234", "0/88", "20 %"})));
        QCOMPARE(row(overview, 1)->accessibleName(),
                 QStringLiteral("Построение сети: Все десять длин волн верны"));

        // Station А: three lines of four, then all four, then "Проверить".
        trainee.chooseType(Station::A);
        trainee.enterCommands(Station::A, 3);
        trainee.checkCommands(Station::A);
        QCOMPARE(figuresAfterOneTurn(overview).at(1), QStringLiteral("0/5"));
        trainee.enterCommands(Station::A, 4);
        QCOMPARE(figuresAfterOneTurn(overview).at(1), QStringLiteral("0/5"));
        trainee.checkCommands(Station::A);
        // One station of five is a fifth of this exercise's 20 %, so 4 is added to the 20 already
        // there.
        QCOMPARE(figuresAfterOneTurn(overview),
                 (texts({"1/1", "1/5", "0/80", "0/234", "0/88", "24 %"})));
        QCOMPARE(row(overview, 2)->accessibleName(),
                 QStringLiteral("Прописка соединения: Зарегистрировано мультиплексоров: 1 из 5"));
        QCOMPARE(row(overview, 2)->accessibleDescription(),
                 QStringLiteral("А: да  ·  Б: нет  ·  В: нет  ·  Г: нет  ·  Д: нет"));

        // Station А's sixteen slots from the lists; Б's slot 15 typed, its slot 1 wrong, its
        // slot 0 typed with the plan's card: only the choices the page accepted count.
        trainee.fitStation(Station::A);
        // Б gets three entries that must all be left out: typed text in slot 15, a wrong card from
        // the list in slot 1, and a typed card in slot 0.
        trainee.typeSlot(Station::B, 15, QStringLiteral("пусто"));
        trainee.chooseSlot(Station::B, 1, QStringLiteral("4АЛ"));
        trainee.typeSlot(Station::B, 0, QStringLiteral("4ToP"));
        // Only А's 16 slots count: 16/80 of 20 is 4, which takes 24 % to 28 %.
        QCOMPARE(figuresAfterOneTurn(overview),
                 (texts({"1/1", "1/5", "16/80", "0/234", "0/88", "28 %"})));
        QCOMPARE(row(overview, 3)->accessibleDescription(),
                 QStringLiteral("А: 16 из 16  ·  Б: 0 из 16  ·  В: 0 из 16  ·  Г: 0 из 16  ·  "
                                "Д: 0 из 16"));

        // A whole А-Д channel; an А-В channel without its connection at Б.
        for (const lesson::Pair& pair : lesson::route(firstChannel(lesson::Direction::AD)))
            trainee.connect(pair);
        // Leaving out pairs[1] makes a channel with both ends connected and a gap between them.
        // Its two connections count in the fourth bar, but the channel must not count in the
        // fifth.
        const lesson::Route av = lesson::route(firstChannel(lesson::Direction::AV));
        trainee.connect(av.pairs[0]);
        trainee.connect(av.pairs[2]);
        // Two connections from each channel make 4, and only the А-Д channel is whole. They add
        // 4/234 and 1/88 of 20, about 0.34 and 0.23, and the sum of 28.57 is expected as 28,
        // rounded down.
        QCOMPARE(figuresAfterOneTurn(overview),
                 (texts({"1/1", "1/5", "16/80", "4/234", "1/88", "28 %"})));
        // The stations' parts must agree with the bar: 2 + 0 + 1 + 0 + 1 is 4, and 58 + 58 + 58 +
        // 30 + 30 is 234.
        QCOMPARE(row(overview, 4)->accessibleDescription(),
                 QStringLiteral("А: 2 из 58  ·  Б: 0 из 58  ·  В: 1 из 58  ·  Г: 0 из 30  ·  "
                                "Д: 1 из 30"));
        QCOMPARE(row(overview, 5)->accessibleName(),
                 QStringLiteral("Индикация правильности соединения: Каналов, которые пройдут "
                                "проверку: 1 из 88"));
        QCOMPARE(row(overview, 5)->accessibleDescription(),
                 QStringLiteral("А-В: 0 из 28  ·  Б-Г: 0 из 30  ·  А-Д: 1 из 30"));

        // Then the rest of the lesson.
        for (Station s : {Station::B, Station::V, Station::G, Station::D}) {
            // The type is chosen before the commands, as for А. fitStation also replaces the
            // entries of Б that did not count.
            trainee.chooseType(s);
            trainee.enterCommands(s, 4);
            trainee.checkCommands(s);
            trainee.fitStation(s);
        }
        // The whole plan is played, with no filter for the connections made above, and the count
        // must still end at exactly 234.
        for (const lesson::Pair& pair : lesson::crossConnectPlan())
            trainee.connect(pair);
        QCOMPARE(figuresAfterOneTurn(overview),
                 (texts({"1/1", "5/5", "80/80", "234/234", "88/88", "100 %"})));
        QCOMPARE(row(overview, 6)->accessibleName(),
                 QStringLiteral("Всё занятие: Выполнено 100 %"));

        // A typed entry takes one slot back out; counting it shows nothing and changes no page.
        const qsizetype messagesShown = messages.texts.size();
        trainee.typeSlot(Station::G, 3, QStringLiteral("4С6"));
        // 79/80 of 20 is 19.75, so the lesson stands at 99.75 % and must show 99: 100 is kept for
        // a lesson with nothing left open.
        QCOMPARE(figuresAfterOneTurn(overview),
                 (texts({"1/1", "5/5", "79/80", "234/234", "88/88", "99 %"})));
        QCOMPARE(messages.texts.size(), messagesShown);
        // The slot was typed on this page, so the form must still be there after the count.
        QCOMPARE(form.pageControl()->currentIndex(), int(TForm1::MuxConfigPage));
    }

    // Finishes an exercise while the overview is closed, then reopens it. Opening and closing it
    // first matters, because it shows that a window that has already counted once stops doing so
    // when hidden.
    void countsOnlyWhileOpenAndAfreshWhenOpened()
    {
        const fixture::MessageCapture messages;
        app::Workbench workbench;
        TForm1& form = workbench.form1;
        app::LessonOverview& overview = workbench.overview();
        QVERIFY(workbench_test::showWithAllPages(form));
        app::bringToFront(&overview);
        QVERIFY(QTest::qWaitForWindowExposed(&overview));
        overview.close();
        QVERIFY(!overview.isVisible());

        for (int edit = 0; edit < 10; ++edit) {
            const lesson::Link& link = lesson::kLinks[edit / 2];
            // Even edits get the transmit wavelength here, the reverse of what Trainee types by
            // default, and the check is expected to accept this order as well.
            form.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(edit + 1))
                ->setText(QString::fromUtf8(edit % 2 == 0 ? link.transmit : link.receive));
        }
        form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        // The old figure is the proof that a hidden overview does not count, since the exercise is
        // already complete at this point.
        QCOMPARE(figuresAfterOneTurn(overview).first(), QStringLiteral("0/1"));
        app::bringToFront(&overview);
        // Read without a turn of the event loop in between, so opening has to recount before it
        // returns.
        QCOMPARE(figures(overview).first(), QStringLiteral("1/1"));
    }

    // The main form is never shown here, so its pages stay unbuilt and the figures can only come
    // from the lesson object.
    void readsTheLessonAloneBeforeAnyPageIsBuilt()
    {
        app::Workbench workbench;
        lesson::Lesson& lesson = workbench.lesson;
        app::LessonOverview& overview = workbench.overview();
        app::bringToFront(&overview);
        QVERIFY(QTest::qWaitForWindowExposed(&overview));
        QVERIFY(!workbench.form1.pagesBuilt());
        QCOMPARE(figures(overview), (texts({"0/1", "0/5", "0/80", "0/234", "0/88", "0 %"})));
        // The knowledge test's row has no progress bar to be found by, so it is taken as the last
        // OverviewRow beside the others. A row added after it would break this lookup.
        QCOMPARE(row(overview, 6)
                     ->parentWidget()
                     ->findChildren<app::OverviewRow*>()
                     .last()
                     ->accessibleName(),
                 QStringLiteral("Проверка знаний: Последний шаг занятия. Законченных тестов "
                                "пока нет."));

        lesson.chooseSlot(Station::A, 0, QStringLiteral("4ToP"));
        lesson.setType(Station::B, lesson::kExpectedType);
        const auto lines = lesson::expectedCommands(Station::B);
        lesson.setCommands(Station::B,
                           QStringList(lines.begin(), lines.end()).join(QLatin1Char('\n')));
        lesson.checkCommands(Station::B);
        lesson.traineeChangedPage();
        // Answering kAsked questions completes one run. Choice 0 is expected to be wrong
        // throughout, which gives the 0 of 20 below.
        for (int i = 0; i < lesson::TestRun::kAsked; ++i)
            lesson.answerQuestion(0);
        // One station is 4 % and one slot is 1/80 of 20, or 0.25 %, so 4.25 is shown as 4.
        QCOMPARE(figuresAfterOneTurn(overview),
                 (texts({"0/1", "1/5", "1/80", "0/234", "0/88", "4 %"})));
        QCOMPARE(row(overview, 6)
                     ->parentWidget()
                     ->findChildren<app::OverviewRow*>()
                     .last()
                     ->accessibleName(),
                 QStringLiteral("Проверка знаний: Законченных тестов: 1. Последний: правильных "
                                "ответов 0 из 20, оценка «Плохо!!!»."));
        // Checked again at the end because counting the changes might have built the pages as a
        // side effect.
        QVERIFY(!workbench.form1.pagesBuilt());
    }

    void opensOnceAndClosingOrEscapeOnlyHidesIt()
    {
        // Declared before the workbench so that the pages exist when it first loads them and are
        // removed only after it is destroyed.
        const TheoryFolder html;
        app::Workbench workbench;
        TForm1& form = workbench.form1;
        app::LessonOverview& overview = workbench.overview();
        QVERIFY(workbench_test::showWithAllPages(form));
        form.selectPage(TForm1::StartPage);
        // Counted once the overview object exists. Hidden windows are in this list too, so an
        // equal count at the end means that reopening made no second window and closing deleted
        // none.
        const int topLevels = QApplication::topLevelWidgets().size();

        QTest::mouseClick(overviewButton(form), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&overview));
        QVERIFY(!overview.isModal());
        // Back to the main window: an activation from inside, as from the other side windows,
        // which reloads the theory page.
        auto* theory = form.findChild<app::HtmlView*>();
        // The view is moved to another page first; otherwise its source would already be 1.htm and
        // the check below would pass without a reload.
        theory->setSource(TheoryFolder::url("elsewhere.htm"));
        form.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &form);
        QTRY_COMPARE(theory->source(), TheoryFolder::url("1.htm"));
        // The overview is still open behind the form, so this click has to bring it forward again,
        // not create or toggle it.
        QTest::mouseClick(overviewButton(form), Qt::LeftButton);
        QTRY_COMPARE(QApplication::activeWindow(), &overview);

        QTest::keyClick(&overview, Qt::Key_Escape);
        QVERIFY(!overview.isVisible());
        QTest::mouseClick(overviewButton(form), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&overview));
        overview.close();
        QVERIFY(!overview.isVisible());
        QCOMPARE(QApplication::topLevelWidgets().size(), topLevels);
        QCOMPARE(form.pageControl()->currentIndex(), int(TForm1::StartPage));
    }

    void keyboardReachesTheButtonAndEveryRow()
    {
        app::Workbench workbench;
        TForm1& form = workbench.form1;
        QVERIFY(workbench_test::showWithAllPages(form));
        form.selectPage(TForm1::StartPage);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Starts from the button that comes just before the overview's in the tab order, so a
        // single Tab must land on it.
        form.findChild<QWidget*>(QStringLiteral("Button786"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), overviewButton(form));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(QTest::qWaitForWindowActive(&workbench.overview()));

        QStringList reached;
        // Seven presses for the six rows with bars and the knowledge test. The first must reach
        // the first row, so no row may hold the focus on opening.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(&workbench.overview(), Qt::Key_Tab);
            // Keeps only what precedes the first colon, the row's title, so changing figures in
            // the name do not matter.
            reached << QApplication::focusWidget()->accessibleName().section(QLatin1Char(':'), 0,
                                                                             0);
        }
        QCOMPARE(reached,
                 (texts({"Построение сети", "Прописка соединения", "Конфигурирование MUX",
                         "Распределение коммутационной нагрузки",
                         "Индикация правильности соединения", "Всё занятие", "Проверка знаний"})));
    }

    void scrollsOnlyWhenSmallerThanItsRows()
    {
        app::Workbench workbench;
        app::LessonOverview& overview = workbench.overview();
        app::bringToFront(&overview);
        QVERIFY(QTest::qWaitForWindowActive(&overview));
        auto* scroll = overview.findChild<QScrollArea*>();
        // Lets the layout settle, as the bars' visibility is only known after it.
        QCoreApplication::processEvents();
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());

        overview.resize(320, 240);
        QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
        // Tab to the lesson's row, near the bottom: it comes into view.
        QWidget* whole = row(overview, 6);
        // The limit of 10 is above the number of rows, so a broken tab order ends in the
        // comparison below and not in an endless loop. Keys go to the overview itself while
        // nothing has the focus.
        for (int i = 0; i < 10 && QApplication::focusWidget() != whole; ++i) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &overview, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), whole);
        // Tests the row's centre in the viewport's coordinates, so a row cut off at an edge passes
        // as long as its middle shows.
        QTRY_VERIFY(scroll->viewport()->rect().contains(
            whole->mapTo(scroll->viewport(), whole->rect().center())));
    }
};

WORKBENCH_TEST_MAIN(LessonOverviewTest)
#include "test_app_overview.moc"
