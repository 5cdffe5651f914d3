#include "app/workbench.h"
#include "ui/cached_button.h"
#include "ui/cached_label.h"
#include "ui/fonts.h"
#include "ui/widgets.h"
#include "workbench_test_main.h"

#include <QApplication>
#include <QImage>
#include <QPixmapCache>
#include <QPushButton>
#include <QSet>
#include <QtTest>

#include <functional>
#include <type_traits>

namespace {

using Change = std::function<void(QWidget&)>;

// The largest difference of one colour channel between two pictures of the same size.
int largestDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    if (x.size() != y.size())
        return 256;
    int largest = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// The changes a page makes to its buttons and labels after they were first painted.
void addChanges()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("none") << Change([](QWidget&) {});
    QTest::newRow("caption") << Change([](QWidget& w) {
        if (auto* b = qobject_cast<QPushButton*>(&w))
            b->setText(QStringLiteral("->"));
        else
            static_cast<QLabel&>(w).setText(QStringLiteral("Транзит КТЧ"));
    });
    QTest::newRow("font") << Change([](QWidget& w) { w.setFont(ui::font(9, ui::StrikeOut)); });
    QTest::newRow("colour") << Change([](QWidget& w) { ui::setTextColour(&w, Qt::red); });
    QTest::newRow("disabled") << Change([](QWidget& w) { w.setEnabled(false); });
    QTest::newRow("pressed") << Change([](QWidget& w) {
        if (auto* b = qobject_cast<QPushButton*>(&w))
            b->setDown(true);
    });
    QTest::newRow("focus") << Change([](QWidget& w) { w.setFocus(); });
    // Content the picture does not cover: the widget paints as its base class does.
    QTest::newRow("image") << Change([](QWidget& w) {
        QPixmap square(8, 8);
        square.fill(Qt::blue);
        if (auto* b = qobject_cast<QPushButton*>(&w))
            b->setIcon(QIcon(square));
        else
            static_cast<QLabel&>(w).setPixmap(square);
    });
}

// The window holds the focus itself, so that neither widget starts with the focus frame.
void showWithoutFocusedChild(QWidget& window)
{
    window.setFocusPolicy(Qt::StrongFocus);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.setFocus();
}

// A cached widget and a plain one side by side: both painted once (the cached one keeps that
// picture), then changed and painted again, one after the other so that a focus can be each's.
void compareAfter(const Change& change, QWidget* cached, QWidget* plain, int tolerance)
{
    cached->grab();
    plain->grab();
    change(*cached);
    const QImage fromCache = cached->grab().toImage();
    change(*plain);
    QVERIFY(largestDifference(fromCache, plain->grab().toImage()) <= tolerance);
}

} // namespace

// A cached button is a push button to every caller.
static_assert(std::is_base_of_v<QPushButton, ui::CachedButton>);

class CachedWidgetsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buttonLooksAsAPlainButton_data() { addChanges(); }
    void buttonLooksAsAPlainButton()
    {
        QFETCH(Change, change);
        QWidget window;
        auto* cached = new ui::CachedButton(QStringLiteral("xxx"), &window);
        auto* plain = new QPushButton(QStringLiteral("xxx"), &window);
        // Away from the pointer's first place at the window's corner, which would light one.
        cached->setGeometry(40, 40, 32, 27);
        plain->setGeometry(80, 40, 32, 27);
        showWithoutFocusedChild(window);
        compareAfter(change, cached, plain, 0);
    }

    void labelLooksAsAPlainLabel_data() { addChanges(); }
    void labelLooksAsAPlainLabel()
    {
        QFETCH(Change, change);
        QWidget window;
        const QFont bold = ui::font(17, ui::Bold);
        QLabel* cached = ui::label(&window, QStringLiteral("Вид соединения"), {40, 0}, bold);
        auto* plain = new QLabel(QStringLiteral("Вид соединения"), &window);
        plain->setFont(bold);
        ui::setTextColour(plain, Qt::black);
        plain->setGeometry(QRect({40, 40}, cached->size()));
        showWithoutFocusedChild(window);
        // Text drawn on a clear picture and then blitted may round a channel by one.
        compareAfter(change, cached, plain, 1);
    }

    // Every text the workbench's labels show, in its font, and a few of other shapes: a label
    // takes the size Qt's own adjustSize() gives it.
    void labelTakesTheSizeQtGivesIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("font");
        QTest::newRow("lines") << QStringLiteral("Прием\nПередача") << ui::font(16, ui::Bold);
        QTest::newRow("blank at the end") << QStringLiteral("Прописка соединения ") << ui::font(11);
        QTest::newRow("ampersand, tab") << QStringLiteral("A & B\tC") << ui::font(19, ui::Italic);
        app::Workbench workbench;
        workbench.form1.finishBuilding();
        QSet<QString> seen;
        for (const QWidget* window :
             {static_cast<QWidget*>(&workbench.form1), static_cast<QWidget*>(&workbench.form2),
              static_cast<QWidget*>(&workbench.form3)})
            for (const QLabel* shown : window->findChildren<QLabel*>()) {
                const QString key = shown->font().key() + QLatin1Char('\n') + shown->text();
                if (shown->textFormat() != Qt::PlainText || shown->text().isEmpty() ||
                    seen.contains(key))
                    continue;
                seen.insert(key);
                QTest::addRow("%s", qPrintable(shown->text())) << shown->text() << shown->font();
            }
        QVERIFY(seen.size() > 20);
    }

    void labelTakesTheSizeQtGivesIt()
    {
        QFETCH(QString, text);
        QFETCH(QFont, font);
        QWidget window;
        QLabel plain(&window);
        plain.setTextFormat(Qt::PlainText);
        plain.setFont(font);
        plain.setText(text);
        plain.adjustSize();
        QCOMPARE(ui::label(&window, text, {}, font)->size(), plain.size());
    }

    // Labels of one colour on different surroundings, and a label coloured anew, each show
    // their colour on their own surroundings, in every colour group.
    void textColourKeepsEachLabelsSurroundings()
    {
        QWidget window;
        auto* strip = new QWidget(&window);
        QPalette teal = strip->palette();
        teal.setColor(QPalette::Window, Qt::darkCyan);
        strip->setPalette(teal);
        const QFont font = ui::font(11);
        QLabel* onWindow = ui::label(&window, QStringLiteral("А"), {}, font, Qt::red);
        QLabel* onStrip = ui::label(strip, QStringLiteral("А"), {}, font, Qt::red);
        QLabel* recoloured = ui::label(strip, QStringLiteral("А"), {}, font, Qt::blue);
        ui::setTextColour(recoloured, Qt::red);
        for (QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (const QLabel* label : {onWindow, onStrip, recoloured})
                QCOMPARE(label->palette().color(group, QPalette::WindowText), QColor(Qt::red));
            QCOMPARE(onWindow->palette().color(group, QPalette::Window),
                     window.palette().color(group, QPalette::Window));
            for (const QLabel* label : {onStrip, recoloured})
                QCOMPARE(label->palette().color(group, QPalette::Window),
                         strip->palette().color(group, QPalette::Window));
        }
    }

    // Qt's pixmap cache drops pictures when it is full: each button still shows its own look.
    void buttonLooksAsAPlainButtonWhenItsPictureIsDropped()
    {
        QWidget window;
        auto* cached = new ui::CachedButton(QStringLiteral("xxx"), &window);
        auto* plain = new QPushButton(QStringLiteral("xxx"), &window);
        cached->setGeometry(40, 40, 32, 27);
        plain->setGeometry(80, 40, 32, 27);
        showWithoutFocusedChild(window);
        const int limit = QPixmapCache::cacheLimit();
        QPixmapCache::setCacheLimit(1); // kilobytes: not one picture fits
        for (const QString& caption :
             {QStringLiteral("->"), QStringLiteral("1-0"), QStringLiteral("xxx")}) {
            cached->setText(caption);
            plain->setText(caption);
            const int difference =
                largestDifference(cached->grab().toImage(), plain->grab().toImage());
            QVERIFY2(difference == 0, qPrintable(caption));
        }
        QPixmapCache::setCacheLimit(limit);
    }
};

WORKBENCH_TEST_MAIN(CachedWidgetsTest)

#include "test_cached_widgets.moc"
