/*
 * Drives the network pages of the main window as a student would, with keys, clicks and pointer
 * moves, and checks the messages, the layout and the painted map. Every test builds its own
 * Lesson, so no state passes from one to another. Helpers find a station's controls by object name
 * or label text. On the registration page the order is fixed: choosing the right type reveals the
 * command box and check button, and right commands then draw the station's figure and show its
 * label. Verdicts pile up in captured.texts, which tests compare whole or clear between steps.
 */
#include "app/tform1.h"
#include "app/workbench.h"
#include "lesson/lesson.h"
#include "lesson/registration_rules.h"
#include "lesson/wavelength_check.h"
#include "network/registration_layout.h"
#include "ui/surface.h"
#include "workbench_fixture.h"
#include "workbench_test_main.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

using lesson::Station;

// Lets QTest keep a Station in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(Station)

namespace {

// The main window shown at full size, with every message the pages show collected.
struct Lesson {
    Lesson()
    {
        form.resize(1300, 800);
        QVERIFY(workbench_test::showWithAllPages(form));
        form.activateWindow();
    }

    template <class T = QWidget> T* find(const QString& name) const
    {
        // Looks through all descendants, so controls on hidden pages are found too. A missing name
        // ends the program, which is why callers use the result without a null check.
        T* w = form.findChild<T*>(name);
        if (w == nullptr)
            qFatal("no control %s", qPrintable(name));
        return w;
    }

    // The order of these members matters. The form is built from work, so work must exist first,
    // and members are destroyed in reverse, so the form goes before the lesson and the message
    // list.
    fixture::MessageCapture captured;
    lesson::Lesson work;
    TForm1 form{work};
};

// Types `text` key by key, whatever script it is in.
void typeText(QWidget* widget, const QString& text)
{
    // The text travels in the event itself with no key code, so Cyrillic needs no key mapping. A
    // high surrogate is sent together with the unit after it, as two halves sent apart would not
    // be one character; at the end of the text it goes alone. An emoji thus takes one event, and i
    // moves on by two.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
}

QString name(const char* prefix, int number)
{
    return QString::fromLatin1(prefix) + QString::number(number);
}

QComboBox* typeBox(const Lesson& l, Station s)
{
    // Index 0 gives ComboBox81 and index 4 gives ComboBox85.
    return l.find<QComboBox>(name("ComboBox", 81 + lesson::stationIndex(s)));
}
QPlainTextEdit* commandBox(const Lesson& l, Station s)
{
    return l.find<QPlainTextEdit>(name("Memo", 1 + lesson::stationIndex(s)));
}
QPushButton* checkButton(const Lesson& l, Station s)
{
    // These numbers follow no formula, so the list must stay in the order of stationIndex.
    static const char* const names[] = {"Button635", "Button655", "Button659", "Button782",
                                        "Button783"};
    return l.find<QPushButton>(QString::fromLatin1(names[lesson::stationIndex(s)]));
}
QLabel* mapLabel(const Lesson& l, Station s)
{
    const QString text = QStringLiteral("Ст. ") + lesson::stationLetter(s);
    // Searches by the exact text, not by object name, and returns the label even while it is
    // hidden, so callers can test isVisible() before and after a registration.
    for (QLabel* label : l.form.findChildren<QLabel*>()) {
        if (label->text() == text)
            return label;
    }
    qFatal("no map label %s", qPrintable(text));
}

// Chooses the right entry with the arrow key; the verdict on the wrong entry passed on the way
// is dropped.
void chooseRightType(Lesson& l, Station s)
{
    QComboBox* box = typeBox(l, s);
    box->setFocus();
    // From an empty box the first press reaches the wrong entry and the second the right one. The
    // loop ends only if the right entry lies below the current one; if it is already chosen, no
    // key is sent.
    while (box->currentText() != lesson::kExpectedType)
        QTest::keyClick(box, Qt::Key_Down);
    // Empties the whole list, earlier messages included, so compare captured.texts before calling
    // this or registerStation.
    l.captured.texts.clear();
}

// Types the station's commands line by line and presses its check button.
void registerStation(Lesson& l, Station s)
{
    // Has to come first, because the command box and the button stay hidden until the right type
    // is chosen.
    chooseRightType(l, s);
    QPlainTextEdit* box = commandBox(l, s);
    box->clear();
    const auto lines = lesson::expectedCommands(s);
    for (const QString& line : lines) {
        typeText(box, line);
        // Return is pressed after the last command too, so the box ends with an empty line, which
        // the check must accept.
        QTest::keyClick(box, Qt::Key_Return);
    }
    QTest::mouseClick(checkButton(l, s), Qt::LeftButton);
}

QImage mapImage(const Lesson& l)
{
    // Points are looked up as pixels of the grabbed image, so the coordinates below hold for a
    // device pixel ratio of 1.
    return l.find(QStringLiteral("PaintBox3"))->grab().toImage();
}

bool isBlack(const QImage& image, QPoint p)
{
    // The colour must match exactly; a pixel blended at a smoothed edge would count as neither
    // black nor white.
    return image.pixelColor(p) == QColor(Qt::black);
}
bool isWhite(const QImage& image, QPoint p)
{
    return image.pixelColor(p) == QColor(Qt::white);
}

// Where the figures of neighbours on the ring meet, points on their lines, and the circles.
const QList<QPoint> kMeetingPoints{{290, 40}, {350, 135}, {215, 180}, {80, 135}, {140, 40}};
// All these lists go round the ring from station А, so entry 0 belongs to А and entry 1 to Б. A
// meeting point lies between its station and the next: (290, 40) is between the circles of А and
// Б, and the last, (140, 40), closes the ring between Д and А.
const QList<QPoint> kLinePoints{{264, 36}, {330, 60}, {250, 180}, {180, 180}, {100, 60}};
const QList<QPoint> kCircleTops{{215, 20}, {370, 80}, {300, 170}, {130, 170}, {60, 80}};
// Each centre is 10 pixels below the matching top, such as (215, 30) under (215, 20). A black top
// with a white centre shows an outlined circle, not a black disc.
const QList<QPoint> kCircleCentres{{215, 30}, {370, 90}, {300, 180}, {130, 180}, {60, 90}};

} // namespace

class NetworkPagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wavelengthsAreTypedRowByRowAndJudged();
    void ringLineCrossesTheOvalsUnderTheRadioButtons();
    void hoverOverAStationNamesItsRole_data();
    void hoverOverAStationNamesItsRole();
    void hoverOverThePanelSurfaceShowsTheEntryHint();
    void blocksStandWhereTheLessonPutsThem_data();
    void blocksStandWhereTheLessonPutsThem();
    void typeBoxJudgesEachChosenEntryOnce();
    void typingTheTypeJudgesEveryLetter();
    void wrongCommandsReferToTheTheory();
    void registeringAllFiveDrawsTheClosedRing();
    void frameOfStationACoversEarlierFigures();
    void showingThePageAgainClearsTheMapButKeepsTheLabels();
    void hostileTextOnlyGetsTheVerdicts_data();
    void hostileTextOnlyGetsTheVerdicts();
    void unlabelledControlsHaveDistinctAccessibleNames();
};

void NetworkPagesTest::wavelengthsAreTypedRowByRowAndJudged()
{
    Lesson l;
    // Without an active window there is no focus widget, and the loop below types into whatever
    // has the focus.
    QVERIFY(QTest::qWaitForWindowActive(&l.form));
    // Set 2, typed edit after edit with the Tab key.
    const QStringList set2{QStringLiteral("1,5"), QStringLiteral("1,3"), QStringLiteral("1,3"),
                           QStringLiteral("1,5"), QStringLiteral("1,5"), QStringLiteral("1,3"),
                           QStringLiteral("1,3"), QStringLiteral("1,5"), QStringLiteral("1,5"),
                           QStringLiteral("1,3")};
    l.find(QStringLiteral("Edit1"))->setFocus();
    for (int i = 0; i < set2.size(); ++i) {
        // Checked before each entry, so a break in the Tab order fails here and not as a puzzling
        // wrong verdict later.
        QCOMPARE(QApplication::focusWidget()->objectName(), name("Edit", i + 1));
        typeText(QApplication::focusWidget(), set2[i]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    auto* check = l.find<QPushButton>(QStringLiteral("Button1"));
    QTest::mouseClick(check, Qt::LeftButton);
    QCOMPARE(l.captured.texts, QStringList{lesson::kWavelengthsRight});

    // Judged again after a correction, the edits keeping their texts.
    auto* last = l.find<QLineEdit>(QStringLiteral("Edit10"));
    // Selecting first makes the typed text replace the old 1,3; otherwise it would be added to it.
    last->selectAll();
    typeText(last, QStringLiteral("1,5"));
    QTest::mouseClick(check, Qt::LeftButton);
    QCOMPARE(l.captured.texts.last(), lesson::kWavelengthsWrong);
    QCOMPARE(last->text(), QStringLiteral("1,5"));
    QCOMPARE(l.find<QLineEdit>(QStringLiteral("Edit1"))->text(), QStringLiteral("1,5"));
}

void NetworkPagesTest::ringLineCrossesTheOvalsUnderTheRadioButtons()
{
    Lesson l;
    QWidget* page = l.form.findChild<QWidget*>(QStringLiteral("TabSheet1"));
    const QImage image = page->grab().toImage();
    // Inside station Б's oval, above its radio button, the grey ring passes at about x = 837.
    int grey = 0;
    // Scans 16 pixels, since the exact column of the line is not fixed here; each grey one adds 1
    // to the count. The white pixel at x = 820 then shows that the oval around the line is not
    // grey itself.
    for (int x = 830; x <= 845; ++x)
        grey += image.pixelColor(x, 180) == QColor(128, 128, 128);
    QVERIFY(grey > 0);
    QCOMPARE(image.pixelColor(820, 180), QColor(Qt::white));
    // The radio button lies above the ring where it crosses it.
    auto* radio = l.find(QStringLiteral("RadioButton1"));
    // childAt returns the topmost child at a point, so getting the radio button means that it, and
    // not the drawing, receives the pointer there.
    QCOMPARE(page->childAt(581, 122), radio);
}

void NetworkPagesTest::hoverOverAStationNamesItsRole_data()
{
    QTest::addColumn<int>("station");
    QTest::addColumn<QPoint>("labelAt");
    QTest::addColumn<QString>("role");

    QTest::newRow("A") << 0 << QPoint(512, 88) << QStringLiteral("Сетевой узел");
    QTest::newRow("B") << 1 << QPoint(760, 152) << QStringLiteral("Сетевая станция");
    QTest::newRow("V") << 2 << QPoint(680, 320) << QStringLiteral("Сетевая станция");
    QTest::newRow("G") << 3 << QPoint(376, 320) << QStringLiteral("Сетевая станция");
    QTest::newRow("D") << 4 << QPoint(272, 152) << QStringLiteral("Сетевая станция");
}

void NetworkPagesTest::hoverOverAStationNamesItsRole()
{
    QFETCH(int, station);
    QFETCH(QPoint, labelAt);
    QFETCH(QString, role);
    Lesson l;
    QVERIFY(QTest::qWaitForWindowExposed(&l.form));
    QTest::mouseMove(l.find(name("RadioButton", station + 1)), {30, 8});
    // The pointer leaves the radio button before the labels are read, so the role has to remain
    // after the hover ends. Label2 to Label6 belong to stations 0 to 4, and the other four must
    // stay empty.
    QTest::mouseMove(l.find(QStringLiteral("PaintBox1")), {300, 130});
    for (int i = 0; i < 5; ++i) {
        auto* label = l.find<QLabel>(name("Label", i + 2));
        QCOMPARE(label->text(), i == station ? role : QString());
        if (i == station) {
            QCOMPARE(label->pos(), labelAt);
            // Makes sure the role is not cut off.
            QVERIFY(label->width() >= label->sizeHint().width());
        }
    }
}

void NetworkPagesTest::hoverOverThePanelSurfaceShowsTheEntryHint()
{
    Lesson l;
    QVERIFY(QTest::qWaitForWindowExposed(&l.form));
    auto* panel = l.find(QStringLiteral("Panel2"));
    auto* hint = l.find<QLabel>(QStringLiteral("Label16"));
    QTest::mouseMove(l.find(QStringLiteral("Edit3")), {10, 10});
    QTest::mouseMove(panel, {20, 25}); // over the heading "Направление"
    // Neither the edit nor the heading counts as the panel's surface, so passing over them must
    // not bring up the hint.
    QCOMPARE(hint->text(), QString());
    QTest::mouseMove(panel, {150, 165});
    // Moving on to the button must not take the hint away again.
    QTest::mouseMove(l.find(QStringLiteral("Button1")));
    QCOMPARE(hint->text(), QStringLiteral("Данные заносятся через запятую до десятых"));
    QCOMPARE(hint->pos(), QPoint(696, 472));
}

void NetworkPagesTest::blocksStandWhereTheLessonPutsThem_data()
{
    QTest::addColumn<Station>("station");
    QTest::addColumn<QStringList>("texts"); // title, address, two connections ("4ТоР" Cyrillic)
    QTest::addColumn<QPoint>("title");
    QTest::addColumn<QPoint>("typeBox");
    QTest::addColumn<QPoint>("commandBox");
    QTest::addColumn<QPoint>("checkButton");

    // The letters are Cyrillic and are compared exactly with the page, so a Latin look-alike here
    // would fail. The row names beside them are Latin.
    const auto texts = [](const char* letter, const char* ip, const char* first,
                          const char* second) {
        return QStringList{
            QStringLiteral("Мультиплексор в станции ") + QString::fromUtf8(letter),
            QStringLiteral("(IP-адрес:192.168.0.") + QString::fromUtf8(ip) + QLatin1Char(')'),
            QStringLiteral("Соединение ") + QString::fromUtf8(first) + QStringLiteral(" 4ТоР"),
            QStringLiteral("Соединение ") + QString::fromUtf8(second) + QStringLiteral(" 4ТоР")};
    };
    QTest::newRow("A") << Station::A << texts("А", "20", "А-Б 00,01", "А-Д 02,03") << QPoint(8, 128)
                       << QPoint(40, 216) << QPoint(264, 120) << QPoint(528, 264);
    QTest::newRow("B") << Station::B << texts("Б", "21", "Б-А 00,01", "Б-В 02,03") << QPoint(8, 320)
                       << QPoint(40, 408) << QPoint(264, 304) << QPoint(528, 448);
    QTest::newRow("V") << Station::V << texts("В", "22", "В-Б 02,03", "В-Г 00,01") << QPoint(8, 504)
                       << QPoint(40, 592) << QPoint(264, 488) << QPoint(528, 632);
    QTest::newRow("G") << Station::G << texts("Г", "23", "Г-В 00,01", "Г-Д 02,03")
                       << QPoint(624, 136) << QPoint(664, 224) << QPoint(888, 120)
                       << QPoint(1152, 264);
    QTest::newRow("D") << Station::D << texts("Д", "24", "Д-Г 00,01", "Д-А 02,03")
                       << QPoint(624, 320) << QPoint(664, 408) << QPoint(888, 304)
                       << QPoint(1152, 448);
}

void NetworkPagesTest::blocksStandWhereTheLessonPutsThem()
{
    QFETCH(Station, station);
    QFETCH(QStringList, texts);
    QFETCH(QPoint, title);
    QFETCH(QPoint, typeBox);
    QFETCH(QPoint, commandBox);
    QFETCH(QPoint, checkButton);
    Lesson l;
    l.form.selectPage(TForm1::RegistrationPage);
    QWidget* page = l.form.findChild<QWidget*>(QStringLiteral("TabSheet18"));
    // Title, address and the two connections stand one under the other, the address indented.
    const QList<QPoint> at{title, title + QPoint(16, 16), title + QPoint(0, 40),
                           title + QPoint(0, 64)};
    for (int i = 0; i < texts.size(); ++i) {
        // Finds the label by place: a point 2 pixels inside its expected corner must hit it. For
        // station А the title at (8, 128) puts the address at (24, 144) and the connections at (8,
        // 168) and (8, 192). childAt skips hidden widgets, so the page has to be selected first.
        auto* label = qobject_cast<QLabel*>(page->childAt(at[i] + QPoint(2, 2)));
        QVERIFY2(label != nullptr, qPrintable(texts[i]));
        QCOMPARE(label->pos(), at[i]);
        QCOMPARE(label->text(), texts[i]);
    }
    // The fetched columns have the same names as the helper functions and hide them, hence the
    // leading ::.
    QCOMPARE(::typeBox(l, station)->geometry(), QRect(typeBox, QSize(161, 24)));
    QCOMPARE(::commandBox(l, station)->geometry(), QRect(commandBox, QSize(345, 137)));
    QCOMPARE(::checkButton(l, station)->geometry(), QRect(checkButton, QSize(75, 25)));
}

void NetworkPagesTest::typeBoxJudgesEachChosenEntryOnce()
{
    Lesson l;
    l.form.selectPage(TForm1::RegistrationPage);
    QVERIFY(QTest::qWaitForWindowActive(&l.form));
    QComboBox* box = typeBox(l, Station::B);
    QCOMPARE(box->currentText(), QString());
    box->setFocus();

    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentText(), QStringLiteral("точка-точка"));
    QCOMPARE(l.captured.texts, QStringList{lesson::kTypeWrong});
    QVERIFY(!commandBox(l, Station::B)->isVisible());
    QVERIFY(!checkButton(l, Station::B)->isVisible());

    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentText(), lesson::kExpectedType);
    // Still the one verdict from before: the right entry is accepted without a message.
    QCOMPARE(l.captured.texts.size(), 1);
    QVERIFY(commandBox(l, Station::B)->isVisible());
    QVERIFY(checkButton(l, Station::B)->isVisible());
    // An empty document counts as one block, so the command box opens with no text prepared.
    QCOMPARE(commandBox(l, Station::B)->document()->blockCount(), 1);

    // Choosing the wrong entry again does not close the block.
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(l.captured.texts, QStringList(2, lesson::kTypeWrong));
    QVERIFY(commandBox(l, Station::B)->isVisible());
    QVERIFY(checkButton(l, Station::B)->isVisible());
    // Opening the block of one station leaves the others closed.
    QVERIFY(!commandBox(l, Station::A)->isVisible());
}

void NetworkPagesTest::typingTheTypeJudgesEveryLetter()
{
    Lesson l;
    l.form.selectPage(TForm1::RegistrationPage);
    QVERIFY(QTest::qWaitForWindowActive(&l.form));
    QComboBox* box = typeBox(l, Station::V);
    box->setFocus();
    // Typed into the inner line edit letter by letter, so the text changes once for each letter.
    // If the box completed the word by itself, the number of verdicts would be different.
    typeText(box->lineEdit(), lesson::kExpectedType);
    QCOMPARE(box->currentText(), lesson::kExpectedType);
    // One verdict for each letter that does not yet complete the type, none for the last.
    QCOMPARE(l.captured.texts, QStringList(lesson::kExpectedType.size() - 1, lesson::kTypeWrong));
    QVERIFY(commandBox(l, Station::V)->isVisible());
    // Typed text is not added to the list; it keeps its two entries.
    QCOMPARE(box->count(), 2);
}

void NetworkPagesTest::wrongCommandsReferToTheTheory()
{
    Lesson l;
    l.form.selectPage(TForm1::RegistrationPage);
    chooseRightType(l, Station::A);
    QPlainTextEdit* box = commandBox(l, Station::A);
    const auto lines = lesson::expectedCommands(Station::A);
    // The only difference from the right answer is a space at the end of the second line, so the
    // commands must be compared exactly, without trimming.
    box->setPlainText(lines[0] + QLatin1Char('\n') + lines[1] + QStringLiteral(" \n") + lines[2] +
                      QLatin1Char('\n') + lines[3]);
    QTest::mouseClick(checkButton(l, Station::A), Qt::LeftButton);
    QCOMPARE(l.captured.texts, QStringList{lesson::kCommandsWrong});
    // A refused answer leaves no trace on the map, neither the label nor the figure.
    QVERIFY(!mapLabel(l, Station::A)->isVisible());
    QVERIFY(!isBlack(mapImage(l), kCircleTops[0]));
}

void NetworkPagesTest::registeringAllFiveDrawsTheClosedRing()
{
    Lesson l;
    l.form.selectPage(TForm1::RegistrationPage);
    // Station А has to come before the others, because its frame paints over figures already drawn
    // and the ring would lose them.
    for (Station s : lesson::kStations) {
        registerStation(l, s);
        QVERIFY(mapLabel(l, s)->isVisible());
    }
    // Each registration clears the list when it chooses the type, so this covers the last
    // station's commands; the visible labels vouch for the others.
    QCOMPARE(l.captured.texts, QStringList());
    const QImage map = mapImage(l);
    for (const QList<QPoint>& points : {kMeetingPoints, kLinePoints, kCircleTops}) {
        for (QPoint p : points)
            QVERIFY2(isBlack(map, p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }
    for (QPoint p : kCircleCentres)
        QVERIFY(isWhite(map, p));
    QVERIFY(isBlack(map, {1, 100}));   // the frame
    QVERIFY(isWhite(map, {215, 100})); // inside the ring
}

void NetworkPagesTest::frameOfStationACoversEarlierFigures()
{
    Lesson l;
    l.form.selectPage(TForm1::RegistrationPage);
    registerStation(l, Station::B);
    QVERIFY(isBlack(mapImage(l), kCircleTops[1]));
    registerStation(l, Station::A);
    QImage map = mapImage(l);
    // The figure of Б is only paint and is covered by the frame, while its label is a widget of
    // its own and stays.
    QVERIFY(isWhite(map, kCircleTops[1]));
    QVERIFY(isWhite(map, kLinePoints[1]));
    QVERIFY(isBlack(map, kCircleTops[0]));
    QVERIFY(mapLabel(l, Station::B)->isVisible());
    // A later check draws the figure again.
    QTest::mouseClick(checkButton(l, Station::B), Qt::LeftButton);
    // The commands are still in the box, so pressing the button is enough.
    QVERIFY(isBlack(mapImage(l), kCircleTops[1]));
}

void NetworkPagesTest::showingThePageAgainClearsTheMapButKeepsTheLabels()
{
    Lesson l;
    l.form.selectPage(TForm1::RegistrationPage);
    registerStation(l, Station::A);
    QVERIFY(isBlack(mapImage(l), kCircleTops[0]));
    l.form.selectPage(TForm1::CapacityPage);
    l.form.selectPage(TForm1::RegistrationPage);
    const QImage map = mapImage(l);
    // Asks only that the pixel is no longer black, so the test does not depend on the colour of
    // the cleared map.
    QVERIFY(!isBlack(map, kCircleTops[0]));
    QVERIFY(!isBlack(map, {1, 100}));
    QVERIFY(mapLabel(l, Station::A)->isVisible());
    QVERIFY(commandBox(l, Station::A)->isVisible());
}

void NetworkPagesTest::hostileTextOnlyGetsTheVerdicts_data()
{
    QTest::addColumn<QString>("text");

    QString controls;
    for (char16_t c : {u'\0', u'\x01', u'\a', u'\b', u'\t', u'\x1b', u'\x7f', u'\x85', u'\u200b',
                       u'\u202e', u'\u2028', u'\ufeff'})
        controls += QChar(c);
    // The rows after this one each contain an acceptable value or the right type with something
    // around it, so a check that merely searched for the answer would let them through.
    QTest::newRow("ten_thousand_letters") << QString(10000, QLatin1Char('x'));
    QTest::newRow("answer_ten_thousand_times") << lesson::kExpectedType.repeated(625);
    QTest::newRow("control_characters") << controls + QStringLiteral("1,3");
    QTest::newRow("emoji") << QStringLiteral(
        "1,3😀 точка‍многоточка 👩‍👩‍👧");
    // Half of a surrogate pair with no partner, which is not valid UTF-16 text.
    QTest::newRow("lone_surrogate") << QChar(0xd83d) + QStringLiteral("1,5");
    QTest::newRow("line_breaks") << QStringLiteral("1,3\n1,5\r\n\r");
}

void NetworkPagesTest::hostileTextOnlyGetsTheVerdicts()
{
    QFETCH(QString, text);
    Lesson l;

    // insert() puts the whole text in as one change, unlike typeText, so the type box below gives
    // a single verdict and not one for each letter.
    for (int i = 1; i <= 10; ++i)
        l.find<QLineEdit>(name("Edit", i))->insert(text);
    QTest::mouseClick(l.find(QStringLiteral("Button1")), Qt::LeftButton);
    QCOMPARE(l.captured.texts, QStringList{lesson::kWavelengthsWrong});

    l.form.selectPage(TForm1::RegistrationPage);
    l.captured.texts.clear();
    typeBox(l, Station::G)->lineEdit()->insert(text);
    QCOMPARE(l.captured.texts, QStringList{lesson::kTypeWrong});
    QVERIFY(!commandBox(l, Station::G)->isVisible());

    // The arrow key replaces the text left in the box with a listed entry, which opens the command
    // box for the next step.
    chooseRightType(l, Station::G);
    l.captured.texts.clear();
    QPlainTextEdit* box = commandBox(l, Station::G);
    box->insertPlainText(text);
    QTest::mouseClick(checkButton(l, Station::G), Qt::LeftButton);
    QCOMPARE(l.captured.texts, QStringList{lesson::kCommandsWrong});
    QVERIFY(!mapLabel(l, Station::G)->isVisible());

    // After the four right lines, whatever follows is not read.
    const auto lines = lesson::expectedCommands(Station::G);
    // The right lines are joined with \r\n here, so this form of line break has to be accepted as
    // well.
    box->setPlainText(QStringList(lines.begin(), lines.end()).join(QStringLiteral("\r\n")));
    box->moveCursor(QTextCursor::End);
    box->insertPlainText(QLatin1Char('\n') + text);
    QTest::mouseClick(checkButton(l, Station::G), Qt::LeftButton);
    // The one message is the refusal from before; the second check added none.
    QCOMPARE(l.captured.texts.size(), 1);
    QVERIFY(mapLabel(l, Station::G)->isVisible());
}

void NetworkPagesTest::unlabelledControlsHaveDistinctAccessibleNames()
{
    Lesson l;
    QWidgetList controls;
    for (int i = 1; i <= 10; ++i)
        controls << l.find(name("Edit", i));
    for (Station s : lesson::kStations)
        controls << typeBox(l, s) << commandBox(l, s) << checkButton(l, s);
    QSet<QString> names;
    for (QWidget* w : controls) {
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        names.insert(w->accessibleName());
    }
    // The set drops repeats, so equal sizes mean that all 25 names differ: 10 edits and three
    // controls for each of the five stations.
    QCOMPARE(names.size(), controls.size());
}

WORKBENCH_TEST_MAIN(NetworkPagesTest)

#include "test_network_pages.moc"
