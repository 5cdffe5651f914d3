/*
 * Checks at a device pixel ratio of 2 that drawn widgets and HTML figures carry real detail
 * instead of enlarged logical pixels. For drawings, a data row picks a page, a widget and a window
 * size; the test shows the workbench, grabs the widget and looks for a 2 x 2 block whose pixels
 * differ. For figures, it loads a lesson page into the HTML view and inspects the image that the
 * view's document returns. Both halves rely on main setting the scale factor before the
 * application object exists.
 */
#include "app/html_view.h"
#include "app/start_page.h"
#include "app/workbench.h"
#include "mux/scheme_picture.h"
#include "test_main.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

namespace {

// A picture drawn at the page's logical size and enlarged to the screen shows every
// logical pixel as a uniform 2 x 2 block; one drawn in device pixels does not.
bool everyBlockUniform(const QImage& image)
{
    // The step of 2 keeps x and y on block corners, and the + 1 in each bound leaves out an odd
    // last row or column. In a 5 x 4 image the blocks start at x 0 and 2 and y 0 and 2. An image
    // under two pixels in either direction has no block and counts as uniform.
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
                image.pixel(x + 1, y + 1) != p)
                return false;
        }
    return true;
}

QWidget* findDrawing(QWidget* page, const QString& name)
{
    // An empty name selects the search by type below; the visibility test there matters because it
    // runs after the form is shown.
    if (!name.isEmpty())
        return page->findChild<QWidget*>(name);
    // The scheme view has no name of its own: the one shown, station А's.
    for (QWidget* w : page->findChildren<QWidget*>())
        if (dynamic_cast<mux::SchemeView*>(w) && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

// Run at a device pixel ratio of 2, as on a high-density screen.
class ScalingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawingsUseTheScreensPixels_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<QSize>("windowSize");
        // The window size is part of the case: this row uses a smaller window so that the picture
        // has to shrink, which must not cost it the fine pixels.
        QTest::newRow("title picture, scaled down to the window")
            << int(TForm1::StartPage) << QStringLiteral("Image1") << QSize(1075, 501);
        QTest::newRow("scheme picture of А")
            << int(TForm1::MuxConfigPage) << QString() << QSize(1300, 800);
        QTest::newRow("front panel of А")
            << int(TForm1::MuxConfigPage) << QStringLiteral("PaintBox5") << QSize(1300, 800);
        QTest::newRow("ring") << int(TForm1::NetworkBuildingPage) << QStringLiteral("PaintBox1")
                              << QSize(1300, 800);
        QTest::newRow("indicator board")
            << int(TForm1::IndicationPage) << QStringLiteral("PaintBox10") << QSize(1300, 800);
    }

    void drawingsUseTheScreensPixels()
    {
        QFETCH(int, page);
        QFETCH(QString, drawing);
        QFETCH(QSize, windowSize);
        app::Workbench workbench;
        TForm1& form1 = workbench.form1;
        form1.resize(windowSize);
        form1.selectPage(page);
        form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form1));
        QWidget* w = findDrawing(form1.pageControl()->widget(page), drawing);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        const QPixmap shot = w->grab();
        // The ratio and size checks prove that the grab has device pixels at all; a 300 x 200
        // widget must give 600 x 400. Only then does the block test say something about how they
        // were filled.
        QCOMPARE(shot.devicePixelRatio(), 2.0);
        QCOMPARE(shot.size(), w->size() * 2);
        QVERIFY(!everyBlockUniform(shot.toImage()));
    }

    // The HTML pages keep their figures' places and show the twice as fine files.
    void htmlFiguresAreTheFineOnes_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QSize>("size");
        QTest::newRow("theory: E1 frame")
            << QStringLiteral("1.htm") << QStringLiteral("e1_frame.png") << QSize(900, 250);
        QTest::newRow("goal: ring")
            << QStringLiteral("2.htm") << QStringLiteral("ring.png") << QSize(720, 440);
    }

    void htmlFiguresAreTheFineOnes()
    {
        QFETCH(QString, page);
        QFETCH(QString, figure);
        QFETCH(QSize, size);
        app::HtmlView view(page, nullptr);
        view.setSource(QUrl::fromLocalFile(QDir(QStringLiteral(LESSON_HTML_DIR)).filePath(page)));
        // The figure is asked for by its relative name, which the document resolves against the
        // page just loaded.
        const QImage image = qvariant_cast<QImage>(
            view.document()->resource(QTextDocument::ImageResource, QUrl(figure)));
        QCOMPARE(image.devicePixelRatio(), 2.0);
        // The row holds the logical size, so the E1 frame at 900 x 250 must be an image of 1800 x
        // 500.
        QCOMPARE(image.size(), size * 2);
    }
};

int main(int argc, char** argv)
{
    // Qt reads this variable while the application object is being constructed, so setting it
    // later would leave the ratio unchanged and fail the comparisons with 2.0.
    qputenv("QT_SCALE_FACTOR", "2");
    return testing::runThenEndAlone([&] {
        QApplication application(argc, argv);
        app::setUpApplication(application);
        ScalingTest test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "test_scaling.moc"
