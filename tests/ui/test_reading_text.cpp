#include "test_main.h"
#include "ui/accessible_text_view.h"
#include "ui/reading_text.h"
#include "ui/screen_reader.h"

#include <QAccessible>
#include <QApplication>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

namespace {

// A page with what a reader meets: a heading, a numbered list, a table whose second cell
// holds two paragraphs, a figure with its own text and one without.
const char* const kPage = "<h2>Кольцо</h2>"
                          "<ol><li>Первый</li><li>Второй</li></ol>"
                          "<table><tr><th>Станция</th><th>Слот</th></tr>"
                          "<tr><td>А</td><td><p>1</p><p>2</p></td></tr></table>"
                          "<p>до <img src=\"ring.png\" alt=\" Рисунок:  кольцо \"/> после</p>"
                          "<p><img src=\"none.png\"/></p>";

const char* const kReading = "Кольцо\n"
                             "1. Первый\n"
                             "2. Второй\n"
                             "Станция; Слот\n"
                             "А; 1 2\n"
                             "\n"
                             "до Рисунок: кольцо после\n"
                             "Рисунок\n";

QString lineAt(QAccessibleTextInterface* text, int offset)
{
    int start = 0;
    int end = 0;
    return text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
}

} // namespace

class ReadingTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theDocumentIsReadAsLinesOfItsParagraphsRowsAndFigures()
    {
        QTextDocument document;
        document.setHtml(QString::fromUtf8(kPage));
        const ui::ReadingText reading(document);
        QCOMPARE(reading.text(), QString::fromUtf8(kReading));
    }

    // Every place of the caret has a place in the text, in the same order, and comes back
    // from it; a figure and a list number are one place each.
    void placesGoBothWaysInOrder()
    {
        QTextDocument document;
        document.setHtml(QString::fromUtf8(kPage));
        const ui::ReadingText reading(document);
        QTextCursor cursor(&document);
        int before = -1;
        do {
            const int offset = reading.fromDocument(cursor.position());
            QVERIFY2(offset > before, qPrintable(QString::number(cursor.position())));
            QCOMPARE(reading.toDocument(offset), cursor.position());
            before = offset;
        } while (cursor.movePosition(QTextCursor::NextCharacter));

        const int figure = int(reading.text().indexOf(QStringLiteral("Рисунок: кольцо")));
        for (int offset = figure; offset < figure + 15; ++offset)
            QCOMPARE(reading.fromDocument(reading.toDocument(offset)), figure);
        // The caret at an item's start stands after its number; its line starts before it.
        QTextCursor item(document.findBlockByNumber(1));
        const int first = int(reading.text().indexOf(QStringLiteral("1. Первый")));
        QCOMPARE(reading.fromDocument(item.position()), first + 3);
        QCOMPARE(reading.lineStart(item.position()), first);
    }

    void aTableRowIsOneLine_data()
    {
        QTest::addColumn<QString>("inside");
        QTest::addColumn<QString>("row");
        QTest::newRow("heading row") << QStringLiteral("Слот") << QStringLiteral("Станция; Слот\n");
        QTest::newRow("second paragraph of a cell")
            << QStringLiteral("1 2") << QStringLiteral("А; 1 2\n");
        QTest::newRow("outside a table") << QStringLiteral("Второй") << QString();
    }

    void aTableRowIsOneLine()
    {
        QFETCH(QString, inside);
        QFETCH(QString, row);
        QTextDocument document;
        document.setHtml(QString::fromUtf8(kPage));
        const ui::ReadingText reading(document);
        // At the last character of `inside`.
        const int at = int(reading.text().indexOf(inside) + inside.size() - 1);
        const auto around = reading.rowAround(at);
        QCOMPARE(around.has_value(), !row.isEmpty());
        if (around)
            QCOMPARE(reading.text().mid(around->first, around->second - around->first), row);
    }

    // A screen reader asks the view's interface; it answers from the reading text, the lines
    // as the view lays them out, and places its caret there.
    void theViewIsReadThroughItsReadingText()
    {
        QTextBrowser view;
        view.resize(300, 400);
        view.setHtml(QString::fromUtf8(kPage) + QStringLiteral("<p>") +
                     QStringLiteral("слово ").repeated(80) + QStringLiteral("</p>"));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(dynamic_cast<ui::AccessibleTextView*>(iface) != nullptr);
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY(text != nullptr);
        QVERIFY(iface->state().readOnly);

        QCOMPARE(lineAt(text, 0), QStringLiteral("Кольцо\n"));
        QCOMPARE(lineAt(text, int(QStringLiteral("Кольцо\n1. Перв").size())),
                 QStringLiteral("1. Первый\n"));
        const QString all = text->text(0, text->characterCount());
        QCOMPARE(lineAt(text, int(all.indexOf(QStringLiteral("1 2")))), QStringLiteral("А; 1 2\n"));
        // A long paragraph is read in the lines it is shown in.
        const int words = int(all.indexOf(QStringLiteral("слово")));
        const QString shown = lineAt(text, words);
        QVERIFY(shown.startsWith(QStringLiteral("слово")));
        QVERIFY(shown.size() < 80 * 6);
        int start = 0;
        int end = 0;
        const QString next = text->textAfterOffset(words, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(start, words + shown.size());
        QCOMPARE(next, all.mid(start, end - start));

        text->setCursorPosition(int(all.indexOf(QStringLiteral("Слот"))));
        QCOMPARE(view.textCursor().block().text(), QStringLiteral("Слот"));
        QCOMPARE(text->cursorPosition(), int(all.indexOf(QStringLiteral("Слот"))));
    }
};

int main(int argc, char** argv)
{
    return testing::runThenEndAlone([&] {
        QApplication application(argc, argv);
        ui::serveScreenReaders();
        ReadingTextTest test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "test_reading_text.moc"
