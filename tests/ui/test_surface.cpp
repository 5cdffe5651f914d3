#include "test_main.h"
#include "ui/fonts.h"
#include "ui/message_box.h"
#include "ui/surface.h"

#include <QFontInfo>
#include <QPainter>
#include <QRawFont>
#include <QtTest>

namespace {

// A white 40 x 20 picture; marks fill a square at x = 0 or x = 20.
ui::Surface::Paint picture()
{
    return [](QPainter& p) { p.fillRect(0, 0, 40, 20, Qt::white); };
}

ui::Surface::Paint square(int x, QColor colour)
{
    return [x, colour](QPainter& p) { p.fillRect(x, 0, 20, 20, colour); };
}

QColor pixel(QWidget& w, int x, int y)
{
    return w.grab().toImage().pixelColor(x, y);
}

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
        surface.drawMark(1, square(0, Qt::blue));
        QCOMPARE(surface.markCount(), 2);
        QCOMPARE(pixel(surface, 10, 10), QColor(Qt::blue));
    }

    void hidingTheSurfaceDropsItsMarks()
    {
        QWidget page;
        ui::Surface surface(&page, {0, 0, 40, 20}, picture());
        page.show();
        surface.drawMark(1, square(20, Qt::red));
        page.hide();
        page.show();
        QCOMPARE(surface.markCount(), 0);
        QCOMPARE(pixel(surface, 30, 10), QColor(Qt::white));
    }

    void hiddenSurfaceTakesNoMark()
    {
        QWidget page;
        ui::Surface surface(&page, {0, 0, 40, 20}, picture());
        surface.drawMark(1, square(0, Qt::red));
        QCOMPARE(surface.markCount(), 0);
    }

    void messageGoesToTheInstalledPresenterVerbatim()
    {
        QStringList shown;
        const auto previous = ui::setMessagePresenter([&](const QString& t) { shown << t; });
        const QString text = QStringLiteral("   Правильно !\r\r  ");
        ui::showMessage(text);
        ui::setMessagePresenter(previous);
        QCOMPARE(shown, QStringList{text});
    }

    void lessonFontHasCyrillicGlyphs()
    {
        ui::installFontSubstitutes();
        const QFont f = ui::font(11, ui::Bold);
        QCOMPARE(f.pixelSize(), 11);
        const QRawFont raw = QRawFont::fromFont(f);
        QVERIFY(raw.isValid());
        QVERIFY(raw.supportsCharacter(QChar(0x0416))); // Ж
        QVERIFY(QFontInfo(f).family() != QString::fromLatin1(ui::kFamily));
    }
};

TEST_MAIN_WIDGETS(SurfaceTest)
#include "test_surface.moc"
