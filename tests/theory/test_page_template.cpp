#include "page_template.h"
#include "test_main.h"

#include <QTest>

namespace {

// One chapter and one number, each to be asked for exactly once where a row needs them.
const theory::Chapters kChapters{
    {QStringLiteral("plan"), [] { return QStringLiteral("<table>plan</table>\n"); }},
};
const theory::Numbers kNumbers{{QStringLiteral("channels"), QStringLiteral("88")}};

} // namespace

class PageTemplateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void templateIsFilledOrRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("page");  // empty when refused
        QTest::addColumn<QString>("error"); // how the error begins
        QTest::newRow("chapter and number filled")
            << QStringLiteral("<p>a</p>\n<!--@plan@-->\n<p><!--#channels#--> каналов</p>\n")
            << QStringLiteral("<p>a</p>\n<table>plan</table>\n<p><!--#channels-->88 каналов</p>\n")
            << QString();
        QTest::newRow("unknown chapter marker")
            << QStringLiteral("<!--@plan@-->\n<!--@plans@-->\n") << QString()
            << QStringLiteral("unknown marker <!--@plans@-->");
        QTest::newRow("unknown number")
            << QStringLiteral("<!--@plan@-->\n<!--#channel#-->\n") << QString()
            << QStringLiteral("unknown number <!--#channel#-->");
        QTest::newRow("chapter missing")
            << QStringLiteral("<p><!--#channels#--></p>\n") << QString()
            << QStringLiteral("the marker <!--@plan@--> must stand once");
        QTest::newRow("chapter twice")
            << QStringLiteral("<!--@plan@-->\n<!--@plan@-->\n") << QString()
            << QStringLiteral("the marker <!--@plan@--> must stand once");
        // These would reach the page as comments the trainee never sees filled.
        QTest::newRow("chapter marker within a line")
            << QStringLiteral("<!--@plan@-->\n<p><!--@plan@--></p>\n") << QString()
            << QStringLiteral("unfilled marker <!--@plan@-->");
        QTest::newRow("number marker with a capital")
            << QStringLiteral("<!--@plan@-->\n<!--#Channels#-->\n") << QString()
            << QStringLiteral("unfilled marker <!--#Channels#-->");
    }

    void templateIsFilledOrRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, page);
        QFETCH(QString, error);
        QString reported = QStringLiteral("left from an earlier page");
        QCOMPARE(theory::fillTemplate(text, kChapters, kNumbers, &reported), page);
        QCOMPARE(reported, error);
    }
};

TEST_MAIN_GUILESS(PageTemplateTest)

#include "test_page_template.moc"
