/*
 * Draws the same widget under a reference look and under ui::PaneStyle, and demands pictures equal
 * to the pixel. Each comparison has a _data slot whose rows Qt Test hands, one at a time, to the
 * slot it is named after. There a loop builds a fresh widget per style and paints it into an
 * image: index 0 is the reference, plain Fusion or a style sheet, and later indexes are the style
 * under test. initTestCase() runs before them all and sets the application's style, which the tab
 * button test relies on because it sets no style of its own.
 */
#include "test_main.h"
#include "ui/pane_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// How the main window's tabs were drawn before the style drew them: the picture they keep.
const char* const kButtonTabSheet =
    "QTabBar::tab { background: palette(button); border: 1px solid palette(dark);"
    " border-top-color: palette(light); border-left-color: palette(light);"
    " padding: 3px 7px; margin: 1px 1px 2px 1px; }"
    "QTabBar::tab:selected { background: palette(midlight); border-color: palette(dark);"
    " border-bottom-color: palette(light); border-right-color: palette(light); }";

} // namespace

class PaneStyleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The application takes ownership of the style it is given, so nothing here deletes it.
        QApplication::setStyle(new ui::PaneStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    }

    void paneLooksAsTheBaseStyleDrawsIt_data()
    {
        // Column names and types have to match the QFETCH lines of the test below, or the fetch
        // fails at run time.
        QTest::addColumn<QTabWidget::TabPosition>("position");
        QTest::addColumn<QSize>("size");
        QTest::newRow("tabs above, a page's size") << QTabWidget::North << QSize(1390, 850);
        QTest::newRow("tabs below") << QTabWidget::South << QSize(300, 200);
        QTest::newRow("tabs at the side") << QTabWidget::West << QSize(300, 200);
        QTest::newRow("barely bigger than the sample") << QTabWidget::North << QSize(40, 60);
    }

    void paneLooksAsTheBaseStyleDrawsIt()
    {
        QFETCH(QTabWidget::TabPosition, position);
        QFETCH(QSize, size);
        // A widget does not own a style set on it, so both styles are declared outside the loop
        // and outlive the tab widgets made inside it.
        const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        ui::PaneStyle pane(QStyleFactory::create(QStringLiteral("Fusion")));
        QImage pictures[2];
        QStyle* styles[2] = {base.get(), &pane};
        for (int i = 0; i < 2; ++i) {
            QTabWidget tabs;
            tabs.setStyle(styles[i]);
            tabs.setTabPosition(position);
            tabs.addTab(new QWidget, QStringLiteral("Сетевой узел А"));
            tabs.addTab(new QWidget, QStringLiteral("Сетевая станция Б"));
            tabs.resize(size);
            tabs.show(); // lays the pane out
            QVERIFY(QTest::qWaitForWindowExposed(&tabs));
            pictures[i] = tabs.grab().toImage();
        }
        QCOMPARE(pictures[1], pictures[0]);
    }

    void buttonTabsLookAsTheSheetDrewThem_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<qreal>("pixelRatio");
        QTest::newRow("first pressed") << 0 << 700 << false << 1.0;
        QTest::newRow("last pressed") << 3 << 700 << false << 1.0;
        QTest::newRow("too narrow: scroll arrows, a tab cut") << 2 << 190 << false << 1.0;
        QTest::newRow("the bar has the focus") << 1 << 700 << true << 1.0;
        QTest::newRow("twice the pixels") << 1 << 700 << false << 2.0;
        QTest::newRow("twice the pixels, scroll arrows") << 2 << 190 << false << 2.0;
        QTest::newRow("twice the pixels, scrolled to the last") << 3 << 190 << false << 2.0;
    }

    void buttonTabsLookAsTheSheetDrewThem()
    {
        QFETCH(int, current);
        QFETCH(int, width);
        QFETCH(bool, focused);
        QFETCH(qreal, pixelRatio);
        QImage pictures[2];
        for (int i = 0; i < 2; ++i) {
            QTabWidget tabs;
            // The default depends on the style in use, so it is fixed here to give both bars the
            // same behaviour at width 190.
            tabs.setUsesScrollButtons(true);
            // The first pass takes its look from the sheet, the second from the style. Either is
            // chosen before the tabs are added, so both bars go through the same steps.
            if (i == 0)
                tabs.tabBar()->setStyleSheet(QString::fromLatin1(kButtonTabSheet));
            else
                ui::PaneStyle::drawTabsAsButtons(tabs.tabBar());
            for (const char* caption : {"Начало", "Теория", "Прописка соединения ", "Проверка"})
                tabs.addTab(new QWidget, QString::fromUtf8(caption));
            // This has to follow the adding of the tabs: an index that has no tab yet is ignored,
            // and the first tab would stay current.
            tabs.setCurrentIndex(current);
            tabs.resize(width, 80);
            tabs.show();
            QVERIFY(QTest::qWaitForWindowExposed(&tabs));
            // A widget has the focus only while its window is active, so the window is activated
            // and waited for first. The reason given is a keyboard one, because styles may draw a
            // focus frame just for focus that came from the keyboard.
            if (focused) {
                tabs.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&tabs));
                tabs.tabBar()->setFocus(Qt::TabFocusReason);
                QVERIFY(tabs.tabBar()->hasFocus());
            }
            QImage& picture = pictures[i];
            // The image is sized in device pixels while painting stays in logical ones: a 700 x 80
            // widget at ratio 2 gets a 1400 x 160 image, and the ratio set on it scales the
            // drawing to fill it.
            picture = QImage(tabs.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
            picture.setDevicePixelRatio(pixelRatio);
            // A new QImage holds undefined pixels. Without this fill, places the widget leaves
            // unpainted could differ between the two pictures by chance.
            picture.fill(Qt::transparent);
            tabs.render(&picture);
        }
        QCOMPARE(pictures[1], pictures[0]);
    }

    void groupBoxLooksAsTheBaseStyleDrawsIt_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<qreal>("pixelRatio");
        QTest::newRow("titled") << QStringLiteral("Варианты ответов") << false << 1.0;
        QTest::newRow("untitled: the frame starts higher") << QString() << false << 1.0;
        QTest::newRow("untitled, with a check box") << QString() << true << 1.0;
        QTest::newRow("titled, twice the pixels") << QStringLiteral("Варианты") << false << 2.0;
    }

    void groupBoxLooksAsTheBaseStyleDrawsIt()
    {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        QFETCH(qreal, pixelRatio);
        const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        // One style object serves both later passes. A fresh one for the third would not show
        // whether a repeated drawing by the same object still matches.
        ui::PaneStyle pane(QStyleFactory::create(QStringLiteral("Fusion")));
        // The second picture of the workbench's style is the kept one.
        QStyle* styles[3] = {base.get(), &pane, &pane};
        QImage pictures[3];
        for (int i = 0; i < 3; ++i) {
            QGroupBox box(title);
            box.setStyle(styles[i]);
            box.setCheckable(checkable);
            box.setFont(QFont(box.font().family(), 19, QFont::Bold));
            box.resize(400, 200);
            QImage& picture = pictures[i];
            picture = QImage(box.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
            picture.setDevicePixelRatio(pixelRatio);
            picture.fill(QColor(0, 128, 128));
            // The flags leave out DrawWindowBackground, so the teal filled in above stays wherever
            // the style paints nothing, and translucent edges blend with a known colour. The box
            // is never shown; render() needs no visible window.
            box.render(&picture, {}, {}, QWidget::DrawChildren);
        }
        QCOMPARE(pictures[1], pictures[0]);
        QCOMPARE(pictures[2], pictures[0]);
    }

    void scrollBarLooksAsTheBaseStyleDrawsIt_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QRegion>("painted");
        QTest::addColumn<qreal>("pixelRatio");
        const QRect page(0, 0, 1100, 500);
        // The bar spans x 1055 to 1068 and y 23 to 478, well inside the page. Drawing that
        // confuses widget coordinates with page coordinates would therefore land visibly
        // elsewhere.
        const QRect right(1055, 23, 14, 456);
        QTest::newRow("a page's bar, far from the window's corner")
            << Qt::Vertical << right << QRegion(page) << 1.0;
        QTest::newRow("rows not a whole number of bands")
            << Qt::Vertical << QRect(7, 3, 17, 101) << QRegion(page) << 1.0;
        // Two separate pieces: the first crosses the bar's full width from y 60 to 309, the second
        // touches just its columns 1062 to 1064 for nine rows. The style has to respect a clip
        // that is not one rectangle.
        QTest::newRow("part of it painted")
            << Qt::Vertical << right << (QRegion(1000, 60, 70, 250) + QRect(1062, 400, 3, 9))
            << 1.0;
        QTest::newRow("twice the pixels") << Qt::Vertical << right << QRegion(page) << 2.0;
        QTest::newRow("horizontal")
            << Qt::Horizontal << QRect(1, 480, 776, 14) << QRegion(page) << 1.0;
    }

    void scrollBarLooksAsTheBaseStyleDrawsIt()
    {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(QRect, geometry);
        QFETCH(QRegion, painted);
        QFETCH(qreal, pixelRatio);
        const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        ui::PaneStyle pane(QStyleFactory::create(QStringLiteral("Fusion")));
        QStyle* styles[2] = {base.get(), &pane};
        QImage pictures[2];
        for (int i = 0; i < 2; ++i) {
            QWidget page;
            page.resize(1100, 500);
            auto* bar = new QScrollBar(orientation, &page);
            bar->setStyle(styles[i]);
            bar->setGeometry(geometry);
            // Value 120 of 300 puts the slider at two fifths of its travel, so the groove shows on
            // both sides of it.
            bar->setRange(0, 300);
            bar->setValue(120);
            QImage& picture = pictures[i];
            picture = QImage(page.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
            picture.setDevicePixelRatio(pixelRatio);
            // Beneath the bar, something its edges blend with.
            QPainter beneath(&picture);
            // The line from (0, 0) to (40, 30) is 50 long, so the shades repeat every 50 logical
            // pixels along it. Opacity runs from 90 to 255, which puts the bar over both
            // translucent and opaque ground.
            QLinearGradient shades(0, 0, 40, 30);
            shades.setColorAt(0, QColor(0, 128, 128, 90));
            shades.setColorAt(1, QColor(200, 40, 0, 255));
            shades.setSpread(QGradient::RepeatSpread);
            // Source mode replaces the undefined pixels of the new image. The default mode would
            // blend the translucent shades with them and make the two pictures differ by chance.
            beneath.setCompositionMode(QPainter::CompositionMode_Source);
            beneath.fillRect(page.rect(), shades);
            // An image takes one painter at a time, so this one has to end before render() opens
            // its own.
            beneath.end();
            page.render(&picture, {}, painted, QWidget::DrawChildren);
        }
        QCOMPARE(pictures[1], pictures[0]);
    }
};

TEST_MAIN_WIDGETS(PaneStyleTest)
#include "test_pane_style.moc"
