/*
 * Loads the lesson's HTML pages into a plain QTextBrowser and checks what a reader would get from
 * them. One test walks the parsed document and demands a loadable image behind each figure it
 * meets; the other compares the page's plain text with a table of command lines. Neither opens the
 * workbench, so a failure points to the HTML files or the way Qt reads them.
 */
#include "app/workbench.h"
#include "workbench_test_main.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFragment>
#include <QTextImageFormat>

namespace {

QUrl lessonPage(const char* name)
{
    // LESSON_HTML_DIR is fixed when the test is built, so the pages do not depend on the working
    // directory.
    return QUrl::fromLocalFile(
        QDir(QStringLiteral(LESSON_HTML_DIR)).filePath(QString::fromLatin1(name)));
}

} // namespace

// The lesson's own HTML pages, as the HTML view shows them.
class LessonPagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyFigureOfThePageIsShown_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("theory") << QStringLiteral("1.htm");
        QTest::newRow("goal of work") << QStringLiteral("2.htm");
    }

    void everyFigureOfThePageIsShown()
    {
        QFETCH(QString, page);
        QTextBrowser view;
        view.setSource(lessonPage(page.toLatin1().constData()));
        // A page that failed to load has no title, so this catches a missing file before the
        // figures are counted.
        QVERIFY(!view.documentTitle().isEmpty());
        int figures = 0;
        // In a QTextDocument an image sits in the text as a fragment with an image format, so
        // blocks and then their fragments have to be walked to find it.
        for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isImageFormat())
                    continue;
                const QString name = format.toImageFormat().name();
                const QVariant image =
                    view.document()->resource(QTextDocument::ImageResource, QUrl(name));
                // A valid variant may still hold something that is no image, hence the second test
                // for a null QImage.
                QVERIFY2(image.isValid() && !qvariant_cast<QImage>(image).isNull(),
                         qPrintable(name));
                ++figures;
            }
        }
        // Without this, a page that lost all its image tags would pass with nothing checked.
        QVERIFY(figures > 0);
    }

    // The registration exercise compares whole lines; the theory must show them exactly.
    void theoryShowsEveryCommandLineExactly_data()
    {
        QTest::addColumn<QString>("line");
        const char* const stations[5][4] = {
            {"ipconfig -a 192.168.0.20 -m 255.255.255.0 -g 192.168.0.1", "hosts -g",
             "elsetup 0,1 -i 192.168.0.21 0,1", "elsetup 2,3 -i 192.168.0.24 2,3"},
            {"ipconfig -a 192.168.0.21 -m 255.255.255.0 -g 192.168.0.1", "hosts -g",
             "elsetup 0,1 -i 192.168.0.20 0,1", "elsetup 2,3 -i 192.168.0.22 2,3"},
            {"ipconfig -a 192.168.0.22 -m 255.255.255.0 -g 192.168.0.1", "hosts -g",
             "elsetup 0,1 -i 192.168.0.23 0,1", "elsetup 2,3 -i 192.168.0.21 2,3"},
            {"ipconfig -a 192.168.0.23 -m 255.255.255.0 -g 192.168.0.1", "hosts -g",
             "elsetup 0,1 -i 192.168.0.22 0,1", "elsetup 2,3 -i 192.168.0.24 0,1"},
            {"ipconfig -a 192.168.0.24 -m 255.255.255.0 -g 192.168.0.1", "hosts -g",
             "elsetup 0,1 -i 192.168.0.23 2,3", "elsetup 2,3 -i 192.168.0.20 2,3"},
        };
        const char* const names[5] = {"А", "Б", "В", "Г", "Д"};
        for (int s = 0; s < 5; ++s)
            for (int l = 0; l < 4; ++l)
                QTest::addRow("%s line %d", names[s], l + 1) << QString::fromLatin1(stations[s][l]);
    }

    void theoryShowsEveryCommandLineExactly()
    {
        QFETCH(QString, line);
        QTextBrowser view;
        view.setSource(lessonPage("1.htm"));
        // toPlainText turns paragraph ends and line breaks into newlines and non-breaking spaces
        // into ordinary ones. A command must therefore fill a line of its own, with no extra text
        // or spaces around it.
        const QStringList lines = view.toPlainText().split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(line), qPrintable(line));
    }
};

WORKBENCH_TEST_MAIN(LessonPagesTest)

#include "test_app_lesson_pages.moc"
