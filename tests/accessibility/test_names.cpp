/*
 * Checks what a screen reader is told about the workbench: the name, role and description of its
 * controls, read through Qt's accessibility interfaces. One test sweeps every control of the three
 * windows for names that are empty or repeated, and others compare chosen controls, panels and
 * table numbers with exact texts. The last group works the switching and indication pages and
 * checks that descriptions follow the state while names stay. Each test builds its own Bench,
 * which finishes the pages and starts a quiz run; the tests that use the mouse also show the
 * window and select the page first.
 */
#include "app/page_scroller.h"
#include "app/start_page.h"
#include "app/workbench.h"
#include "mux/scheme_picture.h"
#include "quiz/quiz_page.h"
#include "ui/surface.h"
#include "ui/widgets.h"
#include "workbench_test_main.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace {

// What a trainee works with or reads as a picture: buttons, edits, boxes, memo boxes,
// HTML views and drawings. The ovals of the network page lie under its radio buttons, as
// decoration; the tab bars' scroll arrows and a combo box's own edit belong to Qt.
bool isTraineeControl(QWidget* w)
{
    // Tested before the class list below, because a tab bar's scroll arrows are abstract buttons
    // and a combo box's edit is a line edit, so both would otherwise count as controls.
    QWidget* parent = w->parentWidget();
    if (qobject_cast<QTabBar*>(parent) || qobject_cast<QComboBox*>(parent))
        return false;
    // Decides for every Surface, so that the decorative ones are told apart by their object name
    // and all others need a name for the screen reader.
    if (dynamic_cast<ui::Surface*>(w))
        return !w->objectName().startsWith(QLatin1String("Shape"));
    // QPlainTextEdit and QTextEdit are listed separately, as neither derives from the other. A new
    // kind of control that fits none of these classes is passed over by the sweep until it is
    // added here.
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           qobject_cast<QTextEdit*>(w) || dynamic_cast<mux::SchemeView*>(w) ||
           dynamic_cast<app::TitlePicture*>(w);
}

// Builds the text that a failure message uses to locate a widget: the object names from the window
// down, then the class. A QLineEdit named Edit1 directly in Form2 gives "Form2/Edit1 QLineEdit".
// Ancestors without a name are left out of the path.
QString where(QWidget* w)
{
    QStringList path;
    for (QWidget* p = w; p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            path.prepend(p->objectName());
    return path.join(QLatin1Char('/')) + QLatin1Char(' ') +
           QLatin1String(w->metaObject()->className());
}

// A widget without an interface gives an empty text, so the sweep reports it as unnamed. The
// interface belongs to Qt's accessibility cache and must not be deleted here.
QString accessibleText(QWidget* w, QAccessible::Text t)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(t) : QString();
}

// The workbench as a trainee meets it, with a question shown on the knowledge test.
struct Bench {
    app::Workbench workbench;

    // The pages are finished first, so that the quiz page can be found. Its run is then started to
    // put a question and answers on it, since the answer buttons take their names from their
    // captions. The windows are not shown here.
    Bench()
    {
        workbench.form1.finishBuilding();
        workbench.form1.pageControl()
            ->widget(TForm1::QuizPage)
            ->findChild<quiz::QuizPage*>()
            ->RestartTest();
    }

    // The order matters: the window column of namesOfSampleControls_data() indexes this list, with
    // 0 for form1, 1 for form2 and 2 for form3. An index outside that range is not caught.
    QList<QWidget*> windows() { return {&workbench.form1, &workbench.form2, &workbench.form3}; }

    QWidget* window(int i) { return windows()[i]; }
};

} // namespace

class AccessibilityNamesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Goes through all descendants of each window, those on hidden pages included, and remembers
    // which widget took which name. It stops at the first control that has a blank name or one
    // already taken.
    void everyControlHasItsOwnName()
    {
        Bench bench;
        for (QWidget* window : bench.windows()) {
            // Made anew for each window, so a name has to be unique within its window but may
            // occur again in another.
            QHash<QString, QWidget*> owners;
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (!isTraineeControl(w))
                    continue;
                const QString name = accessibleText(w, QAccessible::Name);
                QVERIFY2(!name.trimmed().isEmpty(), qPrintable(where(w)));
                // A family of controls (cells, check buttons, slot boxes, edits) is told
                // apart by its names, not by a caption repeated on every member.
                QWidget* other = owners.value(name);
                // The message may be built even when the check passes, so it must cope with there
                // being no other owner.
                QVERIFY2(other == nullptr, qPrintable(where(w) + QLatin1String(" and ") +
                                                      (other ? where(other) : QString()) +
                                                      QLatin1String(": ") + name));
                owners.insert(name, w);
            }
        }
    }

    void namesOfSampleControls_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");

        // Object names are plain Latin, while the spoken texts are Cyrillic and need UTF-8. A row
        // that gives no description still tests it: the control must then have an empty one.
        const auto row = [](const char* tag, int window, const char* page, const char* control,
                            QAccessible::Role role, const char* name,
                            const char* description = "") {
            QTest::newRow(tag) << window << QString::fromLatin1(page)
                               << QString::fromLatin1(control) << int(role)
                               << QString::fromUtf8(name) << QString::fromUtf8(description);
        };
        row("start: goal", 0, "TabSheet19", "Button785", QAccessible::Button, "Цель работы");
        row("network: transmit А-Б", 0, "TabSheet1", "Edit2", QAccessible::EditableText,
            "Передача, направление А-Б", "Длина волны в мкм, через запятую до десятых");
        row("network: receive Д-А", 0, "TabSheet1", "Edit9", QAccessible::EditableText,
            "Приём, направление Д-А", "Длина волны в мкм, через запятую до десятых");
        // The names of the node and of a station have the same form, and only the description
        // tells them apart.
        row("network: node А", 0, "TabSheet1", "RadioButton1", QAccessible::RadioButton,
            "Станция А", "Сетевой узел");
        row("network: station Г", 0, "TabSheet1", "RadioButton4", QAccessible::RadioButton,
            "Станция Г", "Сетевая станция");
        row("network: ring", 0, "TabSheet1", "PaintBox1", QAccessible::Client, "Кольцо сети");
        row("registration: type В", 0, "TabSheet18", "ComboBox83", QAccessible::ComboBox,
            "Тип соединения, мультиплексор станции В");
        row("registration: commands А", 0, "TabSheet18", "Memo1", QAccessible::EditableText,
            "Команды мультиплексора станции А",
            "Четыре строки: адрес, таблица узлов, два агрегатных соединения");
        row("registration: check Д", 0, "TabSheet18", "Button783", QAccessible::Button,
            "Проверить команды мультиплексора станции Д");
        row("registration: map", 0, "TabSheet18", "PaintBox3", QAccessible::Client, "Карта кольца");
        row("capacity: grid", 0, "TabSheet2", "PaintBox2", QAccessible::Client,
            "Таблица распределения ёмкости");
        row("mux: slot 9 of Б", 0, "TabSheet3", "ComboBox17", QAccessible::ComboBox,
            "Станция Б, слот 9");
        row("mux: slot 0 of Д", 0, "TabSheet3", "ComboBox80", QAccessible::ComboBox,
            "Станция Д, слот 0");
        row("mux: panel of А", 0, "TabSheet3", "PaintBox5", QAccessible::Client,
            "Передняя панель мультиплексора станции А");
        // The name holds the place and the description the caption, here "xxx" as the cell stands
        // before any gesture.
        row("switching: timeslot cell", 0, "TabSheet5", "Button2", QAccessible::Button,
            "Сетевой узел А, поток 0,0, канальный интервал 1", "xxx");
        row("switching: card port cell", 0, "TabSheet5", "Button197", QAccessible::Button,
            "Сетевой узел А, слот 1, 8АК, порт 0", "xxx");
        row("indication: first check", 0, "TabSheet4", "Button613", QAccessible::Button,
            "Проверить: А-В, Прямой абонент ЦБ, канал 1");
        row("indication: last check", 0, "TabSheet4", "Button1046", QAccessible::Button,
            "Проверить: А-Д, Прямой абонент МБ, канал 6");
        row("quiz: question", 0, "TabSheet17", "Memo6", QAccessible::EditableText, "Вопрос");
        row("quiz: next", 0, "TabSheet17", "Button784", QAccessible::Button, "Следующий вопрос");
        row("questionnaire: surname", 1, "Form2", "Edit1", QAccessible::EditableText, "Фамилия");
        row("questionnaire: enter", 1, "Form2", "Button2", QAccessible::Button, "Ввести");
    }

    // Finds one control by page and object name and compares its role, name and description with
    // the row.
    void namesOfSampleControls()
    {
        QFETCH(int, window);
        QFETCH(QString, page);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        Bench bench;
        QWidget* top = bench.window(window);
        // findChild() looks only below the object it is called on, so a row that gives the window
        // itself as its page, such as Form2, has to be matched here.
        QWidget* holder = top->objectName() == page ? top : top->findChild<QWidget*>(page);
        QVERIFY(holder);
        const QList<QWidget*> found = holder->findChildren<QWidget*>(control);
        // Object names recur: Button2 is a cell on TabSheet5 and also a button of Form2. The
        // search is therefore kept to one page, and a second match there would make the row
        // ambiguous.
        QCOMPARE(found.size(), 1);
        QWidget* w = found.first();
        // Ties the samples to the sweep: each control listed here must also be one that
        // everyControlHasItsOwnName() looks at.
        QVERIFY(isTraineeControl(w));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Description), description);
    }

    // The answer buttons carry no name of their own: a screen reader reads the answer.
    void answerButtonsReadTheirAnswers()
    {
        Bench bench;
        for (int k = 1; k <= 3; ++k) {
            // Answers 1 to 3 are RadioButton6 to RadioButton8, so the second answer is
            // RadioButton7 with the description "Вариант ответа 2".
            auto* radio = bench.workbench.form1.findChild<QAbstractButton*>(
                QStringLiteral("RadioButton%1").arg(k + 5));
            QVERIFY(radio);
            // Without this, two empty texts would compare as equal below.
            QVERIFY(!radio->text().trimmed().isEmpty());
            QCOMPARE(accessibleText(radio, QAccessible::Name), radio->text());
            QCOMPARE(accessibleText(radio, QAccessible::Description),
                     QStringLiteral("Вариант ответа %1").arg(k));
        }
    }

    // Containers are groups, not windows, so that a screen reader takes a focused control for
    // part of the window it is in; those with lettering of their own carry it as their name.
    // The main window is the one window.
    void panelsAreNamedGroupsInsideOneWindow()
    {
        Bench bench;
        TForm1& form1 = bench.workbench.form1;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form1);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), form1.windowTitle());
        // Collects the names of all panels, unnamed ones as empty strings; only the role is
        // required of every panel, and the names are then checked by sample.
        QStringList groups;
        for (ui::Panel* panel : form1.findChildren<ui::Panel*>()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(panel);
            QCOMPARE(iface->role(), QAccessible::Grouping);
            groups << iface->text(QAccessible::Name);
        }
        for (const char* name :
             {"Длина волны, в мкМ", "4ToP 0,0", "4ToP 0,3", "LAN (слот 8)", "слот 1 «8АК»"})
            QVERIFY2(groups.contains(QString::fromUtf8(name)), name);
        // A page's scroll area takes the focus on a page without controls: it names the page.
        const QList<app::PageScrollArea*> areas = form1.findChildren<app::PageScrollArea*>();
        // Every page but one has exactly one such area, so adding a page, or an area within a
        // page, changes this sum.
        QCOMPARE(areas.size(), int(TForm1::PageCount) - 1); // the theory page scrolls itself
        for (app::PageScrollArea* area : areas)
            QVERIFY(!accessibleText(area, QAccessible::Name).isEmpty());
        QCOMPARE(accessibleText(form1.pageControl()
                                    ->widget(TForm1::CapacityPage)
                                    ->findChild<app::PageScrollArea*>(),
                                QAccessible::Name),
                 QStringLiteral("Распределение емкости"));
    }

    // A cell's name says where it is; its caption, the state, is read as its description
    // and follows every gesture. Pressing it through the accessibility interface is a click.
    void cellTellsItsStateAsItChanges()
    {
        Bench bench;
        TForm1& form1 = bench.workbench.form1;
        form1.resize(1300, 800);
        QVERIFY(workbench_test::showWithAllPages(form1));
        form1.selectPage(TForm1::SwitchingPage);
        auto* source = form1.findChild<QPushButton*>(QStringLiteral("Button197"));
        auto* target = form1.findChild<QPushButton*>(QStringLiteral("Button2"));
        // Kept across the press on purpose: the same interface must give the new caption, which
        // shows that the description is read live.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(source);
        QVERIFY(iface->actionInterface());
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(source->text(), QStringLiteral("->"));
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("->"));
        // Completes the connection begun on the source. The target then shows its partner's
        // address: the source is slot 1, port 0, which reads "1-0".
        QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(accessibleText(target, QAccessible::Description), QStringLiteral("1-0"));
        // The name gives the place alone, so it is the same as before the connection.
        QCOMPARE(accessibleText(target, QAccessible::Name),
                 QStringLiteral("Сетевой узел А, поток 0,0, канальный интервал 1"));
    }

    // Each number of the capacity table is read with its kind and its direction.
    void capacityNumbersSayWhatTheyCount_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << QStringLiteral("Прямой абонент ЦБ, направление А-В: 5");
        // The name has to read as one line with single spaces, even where the table breaks the
        // heading in two.
        QTest::newRow("two lines")
            << QStringLiteral("Вынос абоненской ёмкости АТС, направление Б-Г: 2");
        QTest::newRow("last") << QStringLiteral("Прямой абонент МБ, направление А-Д: 6");
    }

    // Gathers the names of all labels on the page and expects the sought one exactly once, so a
    // number read with the wrong direction or kind fails as missing or doubled.
    void capacityNumbersSayWhatTheyCount()
    {
        QFETCH(QString, name);
        Bench bench;
        QStringList names;
        for (QLabel* label : bench.workbench.form1.pageControl()
                                 ->widget(TForm1::CapacityPage)
                                 ->findChildren<QLabel*>())
            names << accessibleText(label, QAccessible::Name);
        QCOMPARE(names.count(name), 1);
        // Counts the names that contain a direction. The total covers the numbers that have no row
        // of their own: one that lost its direction would leave fewer than 18.
        QCOMPARE(names.filter(QStringLiteral(", направление ")).size(), 18);
    }

    // A check's verdict is its button's description while the light shows it.
    void checkTellsItsVerdictWhileItShows()
    {
        Bench bench;
        TForm1& form1 = bench.workbench.form1;
        form1.resize(1300, 800);
        QVERIFY(workbench_test::showWithAllPages(form1));
        form1.selectPage(TForm1::SwitchingPage);
        for (const char* name : {"Button197", "Button2", "Button2"}) // А: slot 1 port 0 to 00-1
            QTest::mouseClick(form1.findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
        QTest::mouseMove(form1.findChild<QPushButton*>(QStringLiteral("Button2")));
        form1.selectPage(TForm1::IndicationPage);
        auto* check = form1.findChild<QPushButton*>(QStringLiteral("Button613")); // А-В, ЦБ 1
        auto* other = form1.findChild<QPushButton*>(QStringLiteral("Button1046"));
        // Nothing has been checked yet, so there must be no verdict to read, although a connection
        // already exists.
        QCOMPARE(accessibleText(check, QAccessible::Description), QString());

        // Both checks run before either description is read, which also shows that the second
        // verdict leaves the first in place.
        QTest::mouseClick(check, Qt::LeftButton);
        QTest::mouseClick(other, Qt::LeftButton);
        // Б and В are not connected yet: the channel is faulty, and the description says where.
        QCOMPARE(accessibleText(check, QAccessible::Description),
                 QStringLiteral("неисправен\n"
                                "Канал А-В: 4ToP 0,0, КИ 1 на станции А\n"
                                "станция Б: 4ToP 0,0, КИ 1 не соединён\n"
                                "станция В: 4ToP 0,2, КИ 17 не соединён"));
        // Here station А is listed as well, because slot 14, port 3 was never connected. In the
        // first check its own cell was connected above, so only Б and В are named.
        QCOMPARE(accessibleText(other, QAccessible::Description),
                 QStringLiteral("неисправен\n"
                                "Канал А-Д: 4ToP 0,2, КИ 30 на станции А\n"
                                "станция А: слот 14 «4МБ», порт 3 не соединён\n"
                                "станция Д: 4ToP 0,2, КИ 30 не соединён"));

        // Leaving the page turns the board grey, and the verdicts go with the lights.
        form1.selectPage(TForm1::CapacityPage);
        // Returning must not bring the verdicts back, so the descriptions are read on the page
        // where they were given.
        form1.selectPage(TForm1::IndicationPage);
        // Polls, since the description may be cleared a little after the page change. The second
        // button is then compared at once, which relies on both verdicts going together.
        QTRY_COMPARE(accessibleText(check, QAccessible::Description), QString());
        QCOMPARE(accessibleText(other, QAccessible::Description), QString());
    }
};

WORKBENCH_TEST_MAIN(AccessibilityNamesTest)

#include "test_names.moc"
