/*
 * Checks the indication page on three levels: the table painted into a bare image, the widgets
 * laid over it, and what clicks, keys and tooltips do to both. The indicators are paint and not
 * widgets, so the tests find them through indicatorBox() and read their state from pixel colours,
 * while buttons and labels are looked up as child widgets. Expected verdicts are steered through
 * FakeCaptions, where an untouched field gives a red light and the completed plan a lime one.
 * Tests of showing and hiding put the page in a tab set or the main window, because a change of
 * tab is what turns the board grey again.
 */
#include "app/workbench.h"
#include "fixtures.h"
#include "indication/board_checks.h"
#include "indication/indication_page.h"
#include "indication/indicator_board.h"
#include "ui/colours.h"
#include "workbench_fixture.h"
#include "workbench_test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QtTest>

using indication::BoardCheck;
using indication::boardChecks;
using indication::BoardPlace;
using indication::IndicationPage;
using indication::kSections;
using lesson::Direction;

// Lets the enum travel through QVariant, which addColumn and QFETCH need for the "hints" column.
// It has to stand at global scope and before the first use of the type as a column.
Q_DECLARE_METATYPE(lesson::CheckHints)

namespace {

// Half the size is added to the corner because QRect::center() works from the last pixel and
// rounds down: a 20 by 20 box at 221,51 gives 231,61 here and 230,60 there.
QPoint centreOf(const QRect& box)
{
    return box.topLeft() + QPoint(box.width(), box.height()) / 2;
}

QImage boardPicture()
{
    QImage image(indication::kBoardSize, QImage::Format_RGB32);
    // White stands for "never painted": an area that drawBoard() leaves out fails the comparisons
    // with BtnFace instead of showing leftover memory.
    image.fill(Qt::white);
    QPainter p(&image);
    indication::drawBoard(p);
    return image;
}

// Looks at the 3 by 3 pixels around the point, so a line may lie one pixel off through rounding or
// pen placement. Points outside the image are skipped, which allows a probe on the outer edge such
// as 0,300.
bool blackNear(const QImage& image, QPoint at)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (image.valid(at + QPoint(dx, dy)) &&
                image.pixelColor(at + QPoint(dx, dy)) == ui::colour::Black)
                return true;
    return false;
}

// The page inside a page set with one other page, shown at full size.
struct ShownPage {
    // The captions must outlive this object, since the page reads them again at each check and not
    // just here. A failed QVERIFY leaves only the constructor; the calling test runs on with the
    // failure recorded.
    explicit ShownPage(const lesson::CaptionSource& captions,
                       lesson::CheckHints hints = lesson::CheckHints::Shown)
        : page(new IndicationPage(captions, hints))
    {
        // The tab set becomes the page's parent and deletes it, so `page` is a plain pointer
        // without ownership.
        tabs.addTab(page, QStringLiteral("Индикация"));
        tabs.addTab(new QWidget, QStringLiteral("Другая"));
        // Large enough for the 1265 by 713 board plus the tab bar, so clicks and grabs reach the
        // outermost cells.
        tabs.resize(1300, 800);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    }

    // Gives null for an unknown name; callers pass names taken from boardChecks() and use the
    // result unchecked.
    QPushButton* button(const QString& name) const { return page->findChild<QPushButton*>(name); }

    QTabWidget tabs;
    IndicationPage* page;
};

// The pointer resting at `at` on `widget`, as the toolkit tells a widget to show its tooltip.
void restPointer(QWidget* widget, QPoint at)
{
    // The event carries the place twice, in widget and in screen coordinates, because a tooltip is
    // placed on the screen while the hit test works inside the widget.
    QHelpEvent rest(QEvent::ToolTip, at, widget->mapToGlobal(at));
    // Sent directly, so the widget has handled it on return and no hover delay has to be waited
    // for.
    QApplication::sendEvent(widget, &rest);
}

// The tooltip on screen, or none once it has gone.
QString shownToolTip()
{
    // A hidden tooltip lingers for a moment after hideText(), so callers that expect it to vanish
    // poll with QTRY_COMPARE instead of comparing once.
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls a slot ending in _data first
// to fill the rows of its namesake. The .moc include at the end of the file supplies the
// meta-object code this class needs.
class IndicatorBoardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void boardLiesUnderEveryControl();
    void boardDrawsTheEmptyTable();
    void labelsNameTheColumnsAndKinds_data();
    void labelsNameTheColumnsAndKinds();
    void buttonsAndIndicatorsStandAtTheirCells_data();
    void buttonsAndIndicatorsStandAtTheirCells();
    void everyButtonLiesInItsCellBesideItsIndicator();
    void tabRunsColumnByColumn();
    void buttonsTellWhichChannelTheyCheck();
    void verdictShowsAtOnceAndIsGoneOnTheNextShowing_data();
    void verdictShowsAtOnceAndIsGoneOnTheNextShowing();
    void mainWindowShowsTheBoardGreyAfterAnotherPage();
    void litCheckTellsWhereTheChannelBreaks_data();
    void litCheckTellsWhereTheChannelBreaks();
    void keyboardFocusShowsTheTooltip();
    void screenReaderIsToldOfEveryNewDescription();
    void examinationLeavesTheVerdictAlone();
};

void IndicatorBoardTest::boardLiesUnderEveryControl()
{
    // Declared before the page so that it is destroyed after it; the page refers to these
    // captions. The same order holds wherever a page is built.
    const FakeCaptions untouched;
    IndicationPage page(untouched);
    // Direct children come in stacking order with the lowest first, so the board being first means
    // that it lies beneath the others and covers none of them.
    const auto children = page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QVERIFY(!children.isEmpty());
    QCOMPARE(children.first()->objectName(), QStringLiteral("PaintBox10"));
    QCOMPARE(children.first()->geometry(), QRect(0, 0, 1265, 713));
    // The table has 18 rows on the left and 17 on the right in three directions, 105 cells; the 17
    // crossed out in boardDrawsTheEmptyTable leave 88 with a button.
    QCOMPARE(page.findChildren<QPushButton*>().size(), 88);
    // Eight column headings, three kinds of connection on the left and four on the right, as
    // listed in labelsNameTheColumnsAndKinds_data.
    QCOMPARE(page.findChildren<QLabel*>().size(), 15);
}

// The probed heights follow from the rows. From the header line at 43 most rows are 38 high, so
// six rows end at 43 + 6 * 38 = 271 and thirteen at 537. On the right 2, 1 and 8 rows end at 119,
// 157 and 461.
void IndicatorBoardTest::boardDrawsTheEmptyTable()
{
    const QImage board = boardPicture();

    // Outline, header line, half divider, section lines, column borders, row lines of the pair
    // columns; the label columns have no row lines.
    for (QPoint black : {QPoint(0, 300), QPoint(100, 43), QPoint(632, 300), QPoint(100, 271),
                         QPoint(100, 537), QPoint(700, 119), QPoint(700, 157), QPoint(700, 461),
                         QPoint(212, 300), QPoint(1124, 650), QPoint(300, 81), QPoint(1200, 671)})
        QVERIFY2(blackNear(board, black),
                 qPrintable(QStringLiteral("%1, %2").arg(black.x()).arg(black.y())));
    // Three of these lie in a label column at a height where the pair columns do have a row line:
    // 81 is 43 + 38, 503 is 461 + 42 and 681 is 537 + 4 * 36. The last sections have their own row
    // heights, 36 on the left and 42 on the right.
    for (QPoint plain : {QPoint(100, 81), QPoint(700, 81), QPoint(700, 503), QPoint(100, 681)})
        QCOMPARE(board.pixelColor(plain), ui::colour::BtnFace);

    for (const BoardCheck& c : boardChecks()) {
        const QRect box = indication::indicatorBox(c.place);
        QCOMPARE(board.pixelColor(centreOf(box)), ui::colour::Gray);
        // The outline is probed at the middle of the top edge, away from the corners.
        QCOMPARE(board.pixelColor(box.center().x(), box.top()), ui::colour::Black);
        QCOMPARE(board.pixelColor(centreOf(indication::cellRect(c.place)) + QPoint(10, 0)),
                 ui::colour::BtnFace);
    }

    // The cells without a channel, crossed out corner to corner.
    const std::vector<BoardPlace> crossed{
        {0, Direction::AV, 6}, {0, Direction::AD, 4}, {0, Direction::AD, 5}, {0, Direction::AD, 6},
        {1, Direction::AV, 6}, {1, Direction::AV, 7}, {1, Direction::BG, 3}, {1, Direction::BG, 4},
        {1, Direction::BG, 5}, {1, Direction::BG, 6}, {1, Direction::BG, 7}, {3, Direction::AV, 1},
        {3, Direction::AV, 2}, {5, Direction::AV, 7}, {5, Direction::AV, 8}, {5, Direction::AD, 7},
        {5, Direction::AD, 8}};
    // Three probes cover both diagonals: the centre, a quarter down the falling one and the upper
    // right quarter of the rising one. A cell of 136 by 38 at 212,43 would be probed at 280,62,
    // then 246,53, then 314,52. Halves are rounded, hence blackNear() and not an exact pixel.
    for (const BoardPlace& place : crossed) {
        const QRect cell = indication::cellRect(place);
        QVERIFY(blackNear(board, centreOf(cell)));
        // The mean of the centre and the top left corner, halved term by term.
        QVERIFY(blackNear(board, centreOf(cell) / 2 + cell.topLeft() / 2));
        QVERIFY(blackNear(
            board, QPoint(cell.left() + cell.width() * 3 / 4, cell.top() + cell.height() / 4)));
    }

    // Only the painter's state after drawing matters here, so the image may be far smaller than
    // the board; what falls outside is clipped.
    QPainter p;
    QImage scratch(10, 10, QImage::Format_RGB32);
    p.begin(&scratch);
    indication::drawBoard(p);
    QCOMPARE(p.pen().color(), ui::colour::Black);
    QCOMPARE(p.pen().width(), 1);
    QCOMPARE(p.brush().color(), ui::colour::Gray);
    // The image was declared after the painter and is destroyed before it, so painting has to end
    // while the image still exists.
    p.end();
}

void IndicatorBoardTest::labelsNameTheColumnsAndKinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("height");

    // The x position is part of the row name because the same text stands in both halves: "ОЦК at
    // 80" and "ОЦК at 720" are told apart in a failure report.
    const auto row = [](const char* text, QPoint pos, const QColor& colour, int height) {
        QTest::addRow("%s at %d", text, pos.x())
            << QString::fromUtf8(text) << pos << colour << height;
    };
    const QColor navy = ui::colour::Navy;
    const QColor maroon = ui::colour::Maroon;
    // Positions are written out because the right half is no plain shift of the left: this heading
    // moves by 632 pixels, but "А-В" by 640.
    row("Вид соединения", {24, 8}, navy, 19);
    row("Вид соединения", {656, 8}, navy, 19);
    row("А-В", {264, 8}, navy, 19);
    row("А-В", {904, 8}, navy, 19);
    row("Б-Г", {408, 8}, navy, 19);
    row("Б-Г", {1040, 8}, navy, 19);
    row("А-Д", {544, 8}, navy, 19);
    row("А-Д", {1176, 8}, navy, 19);
    row("Прямой абонент ЦБ", {16, 128}, maroon, 16);
    row("Вынос абонентской", {40, 360}, maroon, 13);
    row("ОЦК", {80, 624}, maroon, 16);
    row("ОЦК", {720, 72}, maroon, 16);
    row("ЛВС", {720, 126}, maroon, 16);
    row("Транзит КТЧ", {696, 272}, maroon, 16);
    row("Прямой абонент МБ", {656, 576}, maroon, 16);
}

void IndicatorBoardTest::labelsNameTheColumnsAndKinds()
{
    QFETCH(QString, text);
    QFETCH(QPoint, position);
    QFETCH(QColor, colour);
    QFETCH(int, height);

    const FakeCaptions untouched;
    IndicationPage page(untouched);
    QLabel* found = nullptr;
    // Text alone is ambiguous, as headings and "ОЦК" occur twice, so the position has to match as
    // well.
    for (QLabel* l : page.findChildren<QLabel*>())
        if (l->text() == text && l->pos() == position)
            found = l;
    // Guards the dereferences below; QVERIFY returns from the test when no label matched.
    QVERIFY(found);
    QCOMPARE(found->palette().color(QPalette::WindowText), colour);
    QCOMPARE(found->font().pixelSize(), height);
    QVERIFY(found->font().bold());
}

void IndicatorBoardTest::buttonsAndIndicatorsStandAtTheirCells_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QPoint>("indicator");

    const auto row = [](const char* name, QRect geometry, QPoint indicator) {
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << indicator;
    };
    // Checkable by the row height of 38: row 6 below starts at 48 + 5 * 38 = 238, and row 7 of the
    // second section is the 13th row overall, at 48 + 12 * 38 = 504.
    row("Button613", {280, 48, 65, 25}, {221, 51}); // left А-В, first row
    row("Button789", {424, 238, 65, 25}, {361, 241}); // left Б-Г, "Прямой абонент ЦБ" row 6
    row("Button1001", {560, 504, 65, 25}, {501, 507}); // left А-Д, "Вынос абонентской" row 7
    row("Button660", {280, 540, 65, 25}, {221, 545}); // left "ОЦК": row top + 3
    // The fifth row of a section with rows 36 high: the indicator goes from 545 to 545 + 4 * 36 =
    // 689, and the button stays 3 below the row top at 681.
    row("Button664", {280, 684, 65, 25}, {221, 689});
    row("Button665", {424, 683, 65, 25}, {361, 689});
    row("Button612", {560, 683, 65, 25}, {501, 689});
    row("Button795", {1056, 48, 65, 25}, {993, 51});    // right "ОЦК" continues the left one
    row("Button1015", {1056, 124, 65, 25}, {993, 127}); // "ЛВС"
    row("Button1023", {1056, 428, 65, 25}, {993, 431}); // "Транзит КТЧ" row 8
    // Rows here are 42 high and the indicator sits 12 below the row top: 461 + 12 = 473 for the
    // first and 671 + 12 = 683 for the last. The buttons keep no fixed offset, which is why each
    // is listed with its full geometry.
    row("Button801", {912, 470, 65, 25}, {853, 473});   // "Прямой абонент МБ" row 1
    row("Button796", {912, 676, 65, 25}, {853, 683});
    row("Button1046", {1192, 680, 65, 21}, {1133, 683});
}

void IndicatorBoardTest::buttonsAndIndicatorsStandAtTheirCells()
{
    QFETCH(QString, button);
    QFETCH(QRect, geometry);
    QFETCH(QPoint, indicator);

    const FakeCaptions untouched;
    IndicationPage page(untouched);
    auto* b = page.findChild<QPushButton*>(button);
    QVERIFY(b);
    QCOMPARE(b->geometry(), geometry);
    QCOMPARE(b->text(), QStringLiteral("Проверить"));
    // The indicator has no widget to ask for its geometry, so its box is computed from the place
    // that the button's check belongs to.
    QCOMPARE(indication::indicatorBox(checkByButton(button).place),
             QRect(indicator, QSize(20, 20)));
}

void IndicatorBoardTest::everyButtonLiesInItsCellBesideItsIndicator()
{
    const FakeCaptions untouched;
    IndicationPage page(untouched);
    for (const BoardCheck& c : boardChecks()) {
        auto* b = page.findChild<QPushButton*>(c.buttonName);
        QVERIFY(b);
        const QRect cell = indication::cellRect(c.place);
        const QRect indicator = indication::indicatorBox(c.place);
        QVERIFY2(cell.contains(b->geometry()), qPrintable(c.buttonName));
        QVERIFY(cell.contains(indicator));
        // QRect::right() is the last pixel inside the box, so a strict comparison already rules
        // out an overlap.
        QVERIFY(indicator.right() < b->geometry().left());
    }
}

void IndicatorBoardTest::tabRunsColumnByColumn()
{
    // Some columns run upwards, so the order can't be derived from the geometry and is spelled out
    // by button number.
    const QStringList order =
        QStringLiteral(
            // left А-В, top to bottom
            "613 614 615 616 634 636 637 638 639 644 660 661 662 663 664 "
            // left Б-Г, bottom to top
            "665 778 779 780 781 787 788 789 790 791 792 793 794 "
            // right А-В, bottom to top
            "796 797 798 799 800 801 988 989 990 991 992 993 994 "
            // left А-Д, bottom to top
            "612 997 998 999 1000 1001 1002 1003 1004 1005 1006 1007 1011 1012 1013 "
            // right Б-Г, top to bottom
            "795 1014 1015 1016 1017 1018 1019 1020 1021 1022 1023 1024 1025 1026 1027 1028 1029 "
            // right А-Д, top to bottom
            "1030 1031 1032 1033 1034 1035 1036 1037 1038 1041 1042 1043 1044 1045 1046")
            .split(QLatin1Char(' '));
    const FakeCaptions untouched;
    IndicationPage page(untouched);
    QWidget* w = page.findChild<QPushButton*>(QStringLiteral("Button613"));
    QVERIFY(w);
    // The focus chain is a ring through all widgets of the page, including labels and the board.
    // The inner loop skips those and stops at the page itself, so a chain that runs out of buttons
    // early fails the next name comparison instead of starting over unnoticed.
    for (const QString& name : order) {
        QCOMPARE(w->objectName(), QStringLiteral("Button") + name);
        do
            w = w->nextInFocusChain();
        while (!qobject_cast<QPushButton*>(w) && w != &page);
    }
}

void IndicatorBoardTest::buttonsTellWhichChannelTheyCheck()
{
    const FakeCaptions untouched;
    IndicationPage page(untouched);
    QCOMPARE(page.findChild<QPushButton*>(QStringLiteral("Button613"))->accessibleName(),
             QStringLiteral("Проверить: А-В, Прямой абонент ЦБ, канал 1"));
    // Channel numbers run on from the left half to the right: "ОЦК" has five rows on the left, and
    // this is the second row on the right, so 5 + 2 = 7.
    QCOMPARE(page.findChild<QPushButton*>(QStringLiteral("Button1014"))->accessibleName(),
             QStringLiteral("Проверить: Б-Г, ОЦК, канал 7"));
}

void IndicatorBoardTest::verdictShowsAtOnceAndIsGoneOnTheNextShowing_data()
{
    QTest::addColumn<bool>("planCompleted");
    QTest::addColumn<QColor>("verdict");
    QTest::newRow("plan completed") << true << ui::colour::Lime;
    QTest::newRow("fields untouched") << false << ui::colour::Red;
}

void IndicatorBoardTest::verdictShowsAtOnceAndIsGoneOnTheNextShowing()
{
    QFETCH(bool, planCompleted);
    QFETCH(QColor, verdict);

    const FakeCaptions fields = planCompleted ? FakeCaptions::completedPlan() : FakeCaptions();
    ShownPage shown(fields);
    // Renders the page afresh on each call and samples the middle of each indicator in the order
    // of boardChecks(), so a result can be compared with a whole expected board at once.
    const auto colours = [&shown] {
        const QImage image = shown.page->grab().toImage();
        std::vector<QColor> result;
        for (const BoardCheck& c : boardChecks())
            result.push_back(image.pixelColor(centreOf(indication::indicatorBox(c.place))));
        return result;
    };
    const std::vector<QColor> grey(boardChecks().size(), ui::colour::Gray);
    QVERIFY(colours() == grey);

    // Each click lights its own indicator only, and a second click lights it again.
    const QString first = boardChecks().front().buttonName;
    QTest::mouseClick(shown.button(first), Qt::LeftButton);
    std::vector<QColor> expected = grey;
    expected.front() = verdict;
    QVERIFY(colours() == expected);
    for (const BoardCheck& c : boardChecks())
        QTest::mouseClick(shown.button(c.buttonName), Qt::LeftButton);
    // The first indicator is already lit, so a button that toggled would turn it grey here and
    // fail the comparison below.
    QTest::mouseClick(shown.button(first), Qt::LeftButton);
    QVERIFY(colours() == std::vector<QColor>(boardChecks().size(), verdict));
    const QImage lit = shown.page->grab().toImage();
    const QRect box = indication::indicatorBox(boardChecks().front().place);
    // Lighting changes the fill only; the outline has to stay black.
    QCOMPARE(lit.pixelColor(box.center().x(), box.top()), ui::colour::Black);

    // Going to the other tab hides the page and coming back shows it again, which is what clears
    // the verdicts.
    shown.tabs.setCurrentIndex(1);
    shown.tabs.setCurrentIndex(0);
    QVERIFY(colours() == grey);
}

// The page in its place in the main window, reading the window's cross-connect fields.
void IndicatorBoardTest::mainWindowShowsTheBoardGreyAfterAnotherPage()
{
    // A new workbench per test, so no connection has been made yet and the check below comes out
    // red.
    app::Workbench workbench;
    TForm1& form1 = workbench.form1;
    form1.resize(1300, 800);
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    QTabWidget* pages = form1.pageControl();
    fixture::clickTab(pages, TForm1::IndicationPage);
    QWidget* page = pages->widget(TForm1::IndicationPage);
    QCOMPARE(pages->currentWidget(), page);

    const BoardCheck& check = checkByButton(QStringLiteral("Button1032"));
    const QPoint centre = centreOf(indication::indicatorBox(check.place));
    QTest::mouseClick(page->findChild<QPushButton*>(check.buttonName), Qt::LeftButton);
    QCOMPARE(page->grab().toImage().pixelColor(centre), ui::colour::Red);

    // Leaves and returns by clicking the real tabs, so the window's own page switching is
    // exercised and not just the page's reaction to being shown.
    fixture::clickTab(pages, TForm1::SwitchingPage);
    fixture::clickTab(pages, TForm1::IndicationPage);
    QCOMPARE(pages->currentWidget(), page);
    QCOMPARE(page->grab().toImage().pixelColor(centre), ui::colour::Gray);
}

void IndicatorBoardTest::litCheckTellsWhereTheChannelBreaks_data()
{
    QTest::addColumn<bool>("planCompleted");
    QTest::addColumn<lesson::CheckHints>("hints");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("description");

    // А-В, "Прямой абонент ЦБ" 1 with only its connection at А made.
    const QString broken = QStringLiteral("Канал А-В: 4ToP 0,0, КИ 1 на станции А\n"
                                          "станция Б: 4ToP 0,0, КИ 1 не соединён\n"
                                          "станция В: 4ToP 0,2, КИ 17 не соединён");
    const QString sound = QStringLiteral("А → Б → В, исправен");
    // With hints shown, the tooltip carries only the explanation, while the description puts the
    // verdict word on a line before it, since a screen reader can't see the colour.
    QTest::newRow("red") << false << lesson::CheckHints::Shown << broken
                         << QStringLiteral("неисправен\n") + broken;
    QTest::newRow("lime") << true << lesson::CheckHints::Shown << sound
                          << QStringLiteral("исправен\n") + sound;
    // With hints off, both texts shrink to the verdict word, and the place of the break is not
    // given away.
    QTest::newRow("red, examination")
        << false << lesson::CheckHints::Off << QStringLiteral("неисправен")
        << QStringLiteral("неисправен");
    QTest::newRow("lime, examination") << true << lesson::CheckHints::Off
                                       << QStringLiteral("исправен") << QStringLiteral("исправен");
}

// The tooltip shows on the button and on its painted indicator while the light shows the
// verdict, and the description says it to a screen reader; a grey indicator says nothing.
void IndicatorBoardTest::litCheckTellsWhereTheChannelBreaks()
{
    QFETCH(bool, planCompleted);
    QFETCH(lesson::CheckHints, hints);
    QFETCH(QString, toolTip);
    QFETCH(QString, description);

    FakeCaptions fields;
    if (planCompleted)
        fields = FakeCaptions::completedPlan();
    else
        fields.connect(lesson::route(boardChecks().front().channel).pairs[0]);
    ShownPage shown(fields, hints);
    const BoardCheck& check = boardChecks().front();
    QPushButton* button = shown.button(check.buttonName);
    auto* board = shown.page->findChild<QWidget*>(QStringLiteral("PaintBox10"));
    const QPoint indicator = centreOf(indication::indicatorBox(check.place));
    // Asks the accessibility interface, the way a screen reader does, and not the widget's
    // property.
    const auto accessible = [button] {
        return QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description);
    };
    // Before the first check there must be nothing to read, or the later comparisons would not
    // show that the click produced the texts.
    QCOMPARE(button->toolTip(), QString());
    QCOMPARE(accessible(), QString());
    restPointer(board, indicator);
    QCOMPARE(shownToolTip(), QString());

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->toolTip(), toolTip);
    QCOMPARE(accessible(), description);

    restPointer(button, button->rect().center());
    QTRY_COMPARE(shownToolTip(), toolTip);
    // The button's tooltip has the same text as the indicator's, so it has to be gone first;
    // otherwise the next check would pass on the old one.
    QToolTip::hideText();
    QTRY_COMPARE(shownToolTip(), QString());
    restPointer(board, indicator);
    QTRY_COMPARE(shownToolTip(), toolTip);
    // Beside the indicator, or on one still grey, the tooltip goes.
    restPointer(board, indicator + QPoint(-15, 0));
    // The indicator is 20 wide, so 15 left of its centre is 5 pixels outside it: 231 - 15 = 216
    // against a left edge at 221.
    QTRY_COMPARE(shownToolTip(), QString());
    restPointer(board, centreOf(indication::indicatorBox(boardChecks()[1].place)));
    // One comparison is enough, as the tooltip had already vanished above and this indicator must
    // not bring it back.
    QCOMPARE(shownToolTip(), QString());

    // The board drawn anew: grey, silent, and a screen reader is told.
    shown.tabs.setCurrentIndex(1);
    shown.tabs.setCurrentIndex(0);
    QCOMPARE(button->toolTip(), QString());
    QCOMPARE(accessible(), QString());
    restPointer(board, indicator);
    QCOMPARE(shownToolTip(), QString());
}

// The indicator is paint, so a keyboard user meets the tooltip when the button takes the
// focus, and again when a press lights it anew; a click's focus leaves it to the pointer.
void IndicatorBoardTest::keyboardFocusShowsTheTooltip()
{
    const FakeCaptions untouched;
    ShownPage shown(untouched);
    // Widgets get real keyboard focus only in the active window; without this hasFocus() stays
    // false and keys would prove nothing.
    QApplication::setActiveWindow(&shown.tabs);
    QVERIFY(QTest::qWaitForWindowActive(&shown.tabs));
    QPushButton* first = shown.button(boardChecks()[0].buttonName);
    QPushButton* second = shown.button(boardChecks()[1].buttonName);

    // Grey: nothing to tell.
    first->setFocus(Qt::TabFocusReason);
    QVERIFY(first->hasFocus());
    QTest::keyClick(first, Qt::Key_Tab);
    QVERIFY(second->hasFocus());
    // Lets a tooltip that was queued by the focus change appear, so that finding none means
    // something.
    QCoreApplication::processEvents();
    QCOMPARE(shownToolTip(), QString());

    // Pressed from the keyboard, the new verdict shows at once.
    QTest::keyClick(second, Qt::Key_Space);
    QTRY_COMPARE(shownToolTip(), second->toolTip());
    QVERIFY(second->toolTip().startsWith(QStringLiteral("Канал А-В: ")));

    // A click lights the first and gives it the focus, leaving the tooltip to the pointer.
    QTest::mouseMove(first);
    QTest::mouseClick(first, Qt::LeftButton);
    QVERIFY(first->hasFocus());
    QCoreApplication::processEvents();
    // Polled because the tooltip of the second button may still be fading; the first button has
    // its own verdict by now and still must not show it.
    QTRY_COMPARE(shownToolTip(), QString());

    QTest::keyClick(first, Qt::Key_Tab);
    QVERIFY(second->hasFocus());
    QTRY_COMPARE(shownToolTip(), second->toolTip());
    QTest::keyClick(second, Qt::Key_Backtab);
    QVERIFY(first->hasFocus());
    QTRY_COMPARE(shownToolTip(), first->toolTip());
    // Different texts make the two comparisons above meaningful: each tooltip belongs to the
    // button that took the focus and is no leftover of the other.
    QVERIFY(first->toolTip() != second->toolTip());
    // The tooltip is shared by the whole application, so it is cleared here and the next test
    // starts without one.
    QToolTip::hideText();
    QTRY_COMPARE(shownToolTip(), QString());
}

// Run by test_indication_board_screen_reader, where the toolkit talks to the accessibility bus.
void IndicatorBoardTest::screenReaderIsToldOfEveryNewDescription()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs the accessibility bus: see tests/screen-reader-bus");
    // Accessibility becomes active only once the bus has answered, hence the long limit of 20
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
    // Static because the handler is a plain function pointer, so the lambda can't capture
    // anything; cleared since the list outlives a single run of the test.
    static std::vector<QObject*> changed;
    changed.clear();
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (event->type() == QAccessible::DescriptionChanged)
            changed.push_back(event->object());
    });
    // Counts the events per object, by comparing pointers only.
    const auto sent = [](QObject* o) { return std::count(changed.begin(), changed.end(), o); };

    FakeCaptions fields;
    ShownPage shown(fields);
    QPushButton* first = shown.button(boardChecks()[0].buttonName);
    QPushButton* second = shown.button(boardChecks()[1].buttonName);
    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(sent(first), 1);
    // Changes the captions behind the page's back: the next click has to read them again and turn
    // the verdict from red to lime.
    fields.connect(boardChecks()[0].channel);
    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(first->accessibleDescription(), QStringLiteral("исправен\nА → Б → В, исправен"));
    // One event per change and no more: the counts go 1, 2 and then 3 when the board is cleared,
    // while the untouched button stays at 0.
    QCOMPARE(sent(first), 2);
    QCOMPARE(sent(second), 0);

    // The board drawn anew: the verdict is gone, and so is its description.
    shown.tabs.setCurrentIndex(1);
    shown.tabs.setCurrentIndex(0);
    QCOMPARE(sent(first), 3);
    // Takes the handler out again so that events from later tests are not collected.
    QAccessible::installUpdateHandler(nullptr);
}

// The switch reaches the board from the workbench: verdicts come without their explanation.
void IndicatorBoardTest::examinationLeavesTheVerdictAlone()
{
    // Both settings run through the same steps, so a switch that was ignored on its way from the
    // workbench to the board fails one of the two rounds.
    for (const lesson::CheckHints hints : {lesson::CheckHints::Shown, lesson::CheckHints::Off}) {
        app::Workbench workbench(lesson::clockSeed, hints);
        TForm1& form1 = workbench.form1;
        form1.resize(1300, 800);
        QVERIFY(workbench_test::showWithAllPages(form1));
        fixture::clickTab(form1.pageControl(), TForm1::IndicationPage);
        auto* button = form1.findChild<QPushButton*>(QStringLiteral("Button1032"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        const bool examination = hints == lesson::CheckHints::Off;
        // Holds in both directions: with hints off the tooltip is exactly the verdict word, and
        // with hints shown it must be something else.
        QCOMPARE(button->toolTip() == QStringLiteral("неисправен"), examination);
        QCOMPARE(button->accessibleDescription() == QStringLiteral("неисправен"), examination);
        // The verdict itself comes first in either mode; only what follows it depends on the
        // switch.
        QVERIFY(button->accessibleDescription().startsWith(QStringLiteral("неисправен")));
    }
}

WORKBENCH_TEST_MAIN(IndicatorBoardTest)

#include "test_indicator_board.moc"
