/*
 * Checks how ui::Surface lays keyed marks over a base picture, from drawing and replacing them to
 * clearing them, and then the message presenter and the lesson font. Picture and marks are painter
 * callbacks in the surface's own coordinates. Results are read in two ways: grab() paints the
 * widget afresh on the spot, while checks of the screen wait with QTRY for a paint event to be
 * handled. Tests of the screen first wait until the window is exposed.
 */
#include "test_main.h"
#include "ui/fonts.h"
#include "ui/message_box.h"
#include "ui/surface.h"
#include "workbench_fixture.h"

#include <QFontInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QRawFont>
#include <QScreen>
#include <QtTest>

namespace {

// A white 40 x 20 picture; marks fill a square at x = 0 or x = 20.
ui::Surface::Paint picture()
{
    return [](QPainter& p) { p.fillRect(0, 0, 40, 20, Qt::white); };
}

ui::Surface::Paint square(int x, QColor colour)
{
    // Both values are captured by copy, because the callback runs after this function's parameters
    // are gone.
    return [x, colour](QPainter& p) { p.fillRect(x, 0, 20, 20, colour); };
}

QColor pixel(QWidget& w, int x, int y)
{
    // Since grab() paints the widget itself, a mark shows here without a turn of the event loop.
    return w.grab().toImage().pixelColor(x, y);
}

// The picture's surface on a page that is being shown.
struct OnScreen {
    // The page is shown in the constructor's body, when the surface is already its child, so both
    // become visible together.
    OnScreen() { page.show(); }
    // Declared before the surface so that it is destroyed after it. In the other order the page
    // would delete a child that is a member, not a heap object.
    QWidget page;
    ui::Surface surface{&page, {0, 0, 40, 20}, picture()};
};

// The regions of the paint events that reach a widget.
struct PaintSpy : QObject {
    explicit PaintSpy(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(e)->region());
        // Returning false passes the event on, so the widget still paints while it is watched.
        return false;
    }
    std::vector<QRegion> regions;
};

} // namespace

class SurfaceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void markIsDrawnAtOnceOverThePicture()
    {
        QWidget page;
        ui::Surface surface(&page, {0, 0, 40, 20}, picture());
        page.show();
        surface.drawMark(1, square(0, Qt::red));
        QCOMPARE(pixel(surface, 10, 10), QColor(Qt::red));
        QCOMPARE(pixel(surface, 30, 10), QColor(Qt::white));
    }

    void markWithTheSameKeyReplacesTheEarlierAndComesOnTop()
    {
        QWidget page;
        ui::Surface surface(&page, {0, 0, 40, 20}, picture());
        page.show();
        surface.drawMark(1, square(0, Qt::red));
        surface.drawMark(2, square(0, Qt::green));
        // Key 1 is drawn again after key 2. Had it kept its old place in the order, green would
        // still cover it and the pixel check would fail.
        surface.drawMark(1, square(0, Qt::blue));
        QCOMPARE(surface.markCount(), 2);
        QCOMPARE(pixel(surface, 10, 10), QColor(Qt::blue));
    }

    void markRepaintsOnlyTheAreaItCovers()
    {
        OnScreen shown;
        // The window's first paint must be over before the spy is installed, or it would be
        // counted with the mark's.
        QVERIFY(QTest::qWaitForWindowExposed(&shown.page));
        ui::Surface& surface = shown.surface;
        PaintSpy paints(&surface);
        surface.drawMark(1, [](QPainter& p) {
            p.setPen(QPen(Qt::black, 4));
            p.drawLine(24, 4, 36, 16);
        });
        QCOMPARE(paints.regions.size(), 0); // in the next frame, not inside the click
        QTRY_COMPARE(paints.regions.size(), 1);
        // A pen 4 wide reaches 2 beyond the line from (24, 4) to (36, 16), which gives the 16 x 16
        // square at (22, 2) expected below.
        const QRect painted = paints.regions.front().boundingRect();
        QVERIFY(painted.contains(QRect(22, 2, 16, 16))); // the line with its pen
        QVERIFY(!painted.intersects(QRect(0, 0, 20, 20)));
        // Last on purpose: grab() sends a paint event of its own, which the spy would record.
        QCOMPARE(fixture::onScreen(surface), surface.grab().toImage());
    }

    void laterMarkKeepsTheEarlierBeneathIt()
    {
        OnScreen shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.page));
        ui::Surface& surface = shown.surface;
        // Red covers x 10 to 29 and blue 0 to 14, so they overlap from 10 to 14. Pixel 12 shows
        // which is on top, 25 that red survives outside the overlap, and 35 the bare picture.
        surface.drawMark(1, square(10, Qt::red));
        surface.drawMark(2, [](QPainter& p) { p.fillRect(0, 0, 15, 20, Qt::blue); });
        QTRY_COMPARE(fixture::onScreen(surface).pixelColor(25, 10), QColor(Qt::red));
        QCOMPARE(fixture::onScreen(surface).pixelColor(12, 10), QColor(Qt::blue));
        QCOMPARE(fixture::onScreen(surface).pixelColor(35, 10), QColor(Qt::white));
    }

    void clearedMarksLeaveTheBarePicture()
    {
        OnScreen shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.page));
        ui::Surface& surface = shown.surface;
        surface.drawMark(1, square(20, Qt::red));
        // The mark has to reach the screen before it is cleared; otherwise the final check for
        // white could pass without a mark ever having been painted.
        QTRY_COMPARE(fixture::onScreen(surface).pixelColor(30, 10), QColor(Qt::red));
        surface.clearMarks();
        QCOMPARE(surface.markCount(), 0);
        QTRY_COMPARE(fixture::onScreen(surface).pixelColor(30, 10), QColor(Qt::white));
    }

    void hidingTheSurfaceKeepsItsMarks()
    {
        // When marks go is the page's rule, not the surface's.
        QWidget page;
        ui::Surface surface(&page, {0, 0, 40, 20}, picture());
        page.show();
        surface.drawMark(1, square(20, Qt::red));
        page.hide();
        page.show();
        QCOMPARE(surface.markCount(), 1);
    }

    void hiddenSurfaceTakesNoMark()
    {
        QWidget page;
        ui::Surface surface(&page, {0, 0, 40, 20}, picture());
        // The page was never shown, so the surface is not visible and the mark is dropped, not
        // kept for later.
        surface.drawMark(1, square(0, Qt::red));
        QCOMPARE(surface.markCount(), 0);
    }

    void messageGoesToTheInstalledPresenterVerbatim()
    {
        QStringList shown;
        const auto previous = ui::setMessagePresenter([&](const QString& t) { shown << t; });
        const QString text = QStringLiteral("   Правильно !\r\r  ");
        ui::showMessage(text);
        // The presenter is put back before the comparison, because a failing QCOMPARE returns at
        // once and would leave a callback installed that refers to the local list.
        ui::setMessagePresenter(previous);
        QCOMPARE(shown, QStringList{text});
    }

    void lessonFontHasCyrillicGlyphs()
    {
        // The substitutes are installed before the font is asked for, so that its lookup can use
        // them.
        ui::installFontSubstitutes();
        const QFont f = ui::font(11, ui::Bold);
        QCOMPARE(f.pixelSize(), 11);
        const QRawFont raw = QRawFont::fromFont(f);
        QVERIFY(raw.isValid());
        QVERIFY(raw.supportsCharacter(QChar(0x0416))); // Ж
        // QFontInfo names the family really matched, so this holds where a substitute stands in
        // for the requested one.
        QVERIFY(QFontInfo(f).family() != QString::fromLatin1(ui::kFamily));
    }
};

TEST_MAIN_WIDGETS(SurfaceTest)
#include "test_surface.moc"
