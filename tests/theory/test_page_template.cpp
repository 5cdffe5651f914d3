/*
 * Checks how a page template becomes a finished page: markers replaced by chapters and numbers,
 * headings collected into an outline, and a style sheet moved into the tags. Each theory function
 * gets a small HTML text and the address of an error string, or an outline already built, and its
 * output is compared with text written out here. Refusals are checked through that error string,
 * which stays empty on success. The outline test runs in a chain: the outline taken from the text
 * feeds the numbers, the numbered headings and the contents.
 */
#include "page_outline.h"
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

// Qt Test runs the private slots as tests. A slot ending in _data only fills the table for the
// slot of the same name, which then runs once per row.
class PageTemplateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void templateIsFilledOrRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("page");  // empty when refused
        QTest::addColumn<QString>("error"); // how the error begins
        // The chapter takes the marker's line break with it, so its own newline leaves no blank
        // line. A number keeps its marker as a comment without the second #: <!--#channels#-->
        // becomes <!--#channels-->88.
        QTest::newRow("chapter and number filled")
            << QStringLiteral("<p>a</p>\n<!--@plan@-->\n<p><!--#channels#--> каналов</p>\n")
            << QStringLiteral("<p>a</p>\n<table>plan</table>\n<p><!--#channels-->88 каналов</p>\n")
            << QString();
        // The valid plan marker comes first, so only the misspelt one can cause the refusal.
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
        // A capital keeps the marker from being read as a number at all, so it is reported as
        // unfilled, where the lowercase channel above is an unknown number.
        QTest::newRow("number marker with a capital")
            << QStringLiteral("<!--@plan@-->\n<!--#Channels#-->\n") << QString()
            << QStringLiteral("unfilled marker <!--#Channels#-->");
    }

    void templateIsFilledOrRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, page);
        QFETCH(QString, error);
        // Starts non-empty so that a successful call has to clear it; an untouched string would
        // fail the rows that expect no error.
        QString reported = QStringLiteral("left from an earlier page");
        QCOMPARE(theory::fillTemplate(text, kChapters, kNumbers, &reported), page);
        QCOMPARE(reported, error);
    }

    // Sections are numbered in their order, subsections and figures named for references,
    // and the contents list the sections.
    void outlineNumbersTheSections()
    {
        const QString text = QStringLiteral("<h2><a name=\"e1\"></a>Цикл</h2>\n"
                                            "<h3><a name=\"coding\"></a>Код</h3>\n"
                                            "<!--@figure-ring@-->\n"
                                            "<h2><a name=\"ring\"></a>Кольцо</h2>\n"
                                            "<!--@figure-e1-frame@-->\n");
        QString error = QStringLiteral("left from an earlier page");
        const theory::Outline outline = theory::outline(text, &error);
        QCOMPARE(error, QString());
        // A subsection takes the number of the section around it, so coding gets 1. Figures are
        // counted through the whole text in marker order, not per section. The extra parentheses
        // keep the commas of the list from splitting the macro's arguments.
        QCOMPARE(theory::outlineNumbers(outline),
                 (theory::Numbers{{QStringLiteral("section-e1"), QStringLiteral("1")},
                                  {QStringLiteral("title-e1"), QStringLiteral("Цикл")},
                                  {QStringLiteral("section-coding"), QStringLiteral("1")},
                                  {QStringLiteral("title-coding"), QStringLiteral("Код")},
                                  {QStringLiteral("section-ring"), QStringLiteral("2")},
                                  {QStringLiteral("title-ring"), QStringLiteral("Кольцо")},
                                  {QStringLiteral("figure-ring"), QStringLiteral("1")},
                                  {QStringLiteral("figure-e1-frame"), QStringLiteral("2")}}));
        // Only the h2 titles gain a number, after the anchor; the h3 stays as it was. The copy is
        // needed because replace() changes the string it is called on.
        QCOMPARE(theory::numberedSections(text, outline),
                 QString(text)
                     .replace(QStringLiteral("</a>Цикл"), QStringLiteral("</a>1. Цикл"))
                     .replace(QStringLiteral("</a>Кольцо"), QStringLiteral("</a>2. Кольцо")));
        // Titles stand here without numbers because the ol element counts its items itself. The h3
        // is left out.
        QCOMPARE(theory::contents(outline),
                 QStringLiteral("<ol>\n<li><a href=\"#e1\">Цикл</a></li>\n"
                                "<li><a href=\"#ring\">Кольцо</a></li>\n</ol>\n"));
    }

    void outlineRefusesWhatCannotBeReferred_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("section without an anchor")
            << QStringLiteral("<h2><a name=\"e1\"></a>Цикл</h2>\n<h2>Кольцо</h2>\n")
            << QStringLiteral("a section without an anchor: <h2>Кольцо</h2>");
        // Numbering would turn this title into "1. 1. Цикл".
        QTest::newRow("section numbered by hand")
            << QStringLiteral("<h2><a name=\"e1\"></a>1. Цикл</h2>\n")
            << QStringLiteral("a section numbered by hand: <h2><a name=\"e1\"></a>1. Цикл</h2>");
        // Sections and subsections share one set of names: both headings would claim the keys
        // section-e1 and title-e1.
        QTest::newRow("anchor named twice")
            << QStringLiteral("<h2><a name=\"e1\"></a>Цикл</h2>\n<h3><a name=\"e1\"></a>Код</h3>\n")
            << QStringLiteral("an anchor named twice: e1");
    }

    void outlineRefusesWhatCannotBeReferred()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QString reported;
        theory::outline(text, &reported);
        QCOMPARE(reported, error);
    }

    void stylesGoIntoTheTagsTheySelect_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("error");
        // The font name is in double quotes on purpose: they would end the style attribute early,
        // so the result must carry single ones.
        const QString sheet = QStringLiteral("<style>\nth { color: red; }\n"
                                             "pre { font-family: \"A B\", mono; }\n"
                                             ".note { color: blue; }\n</style>\n");
        // The style goes straight after the tag name, ahead of colspan, and takes the place of the
        // class attribute. The th rule must not touch thead, whose name merely begins the same
        // way. The sheet itself disappears from the result.
        QTest::newRow("tags and a class")
            << sheet + QStringLiteral("<table><thead><tr><th>А</th><th colspan=\"2\">Б</th>"
                                      "</tr></thead></table><pre>x</pre><p class=\"note\">В</p>")
            << QStringLiteral("<table><thead><tr><th style=\"color: red;\">А</th>"
                              "<th style=\"color: red;\" colspan=\"2\">Б</th></tr></thead>"
                              "</table><pre style=\"font-family: 'A B', mono;\">x</pre>"
                              "<p style=\"color: blue;\">В</p>")
            << QString();
        QTest::newRow("no style sheet")
            << QStringLiteral("<p>А</p>") << QStringLiteral("<p>А</p>") << QString();
        QTest::newRow("a selector of more than a name")
            << QStringLiteral("<style>\ntd p { color: red; }\n</style>\n<p>А</p>") << QString()
            << QStringLiteral("a selector of no tag or class: td p");
        // Both the th rule and the .note rule match this tag, which would give it two style
        // attributes, so the text is refused.
        QTest::newRow("a tag and its class")
            << sheet + QStringLiteral("<th class=\"note\">А</th>") << QString()
            << QStringLiteral("two styles in <th style=\"color: red;\" style=");
    }

    void stylesGoIntoTheTagsTheySelect()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QFETCH(QString, error);
        QString reported;
        QCOMPARE(theory::inlineStyles(text, &reported), result);
        QCOMPARE(reported, error);
    }
};

// Expands to a main function that creates a QCoreApplication before the test object, which is
// enough as nothing here needs a window.
TEST_MAIN_GUILESS(PageTemplateTest)

#include "test_page_template.moc"
