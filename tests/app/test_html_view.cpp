/*
 * Drives an HtmlView by keyboard on a small local page and checks where its caret and the focus
 * end up. The tests build a fresh Reader, which writes the page to disk, loads it into a shown
 * window and focuses the view. The key test then puts the caret on a text from its data row, sends
 * one key and compares the caret's block and column.
 */
#include "app/html_view.h"
#include "workbench_test_main.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Contents with a link to a chapter below a table; the table's first cell wraps.
const char* const kPage = "<p><a href=\"#plan\">План</a> и другое</p>"
                          "<table border=\"1\" width=\"200\">"
                          "<tr><td>очень длинная ячейка первой строки таблицы, в несколько строк"
                          "</td><td>Б1</td></tr>"
                          "<tr><td>А2</td><td>Б2</td></tr></table>"
                          "<p>Текст</p><h2><a name=\"plan\"></a>Глава</h2><p>Конец</p>";

// The view on a page of its own, with a box after it in the keyboard order.
struct Reader {
    Reader()
    {
        QFile file(folder.filePath(QStringLiteral("page.htm")));
        static_cast<void>(file.open(QIODevice::WriteOnly));
        file.write(kPage);
        // Closing flushes the page to disk before setSource below points the view at it.
        file.close();
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(view);
        layout->addWidget(after);
        window.resize(400, 500);
        view->setSource(QUrl::fromLocalFile(file.fileName()));
        window.show();
        // Keyboard focus needs an active window, so the wait comes before setFocus and before a
        // test sends its keys.
        static_cast<void>(QTest::qWaitForWindowActive(&window));
        view->setFocus();
    }

    QString caretBlock() const { return view->textCursor().block().text(); }
    void caretAt(const QString& text)
    {
        QTextCursor cursor = view->document()->find(text);
        // find hands back the first match as a selection; for "План" that is the link. Setting the
        // position drops the selection and leaves the caret before the first letter.
        cursor.setPosition(cursor.selectionStart());
        view->setTextCursor(cursor);
    }

    // Declared first and so destroyed last: the folder with the page outlives the window and the
    // view.
    QTemporaryDir folder;
    QWidget window;
    // The window owns the view and the box. The view is created first, which puts it before the
    // box in the Tab order.
    app::HtmlView* view = new app::HtmlView(QStringLiteral("page.htm"), &window);
    QLineEdit* after = new QLineEdit(&window);
};

} // namespace

class HtmlViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keysMoveTheCaretAsAReaderReads_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("block");
        QTest::addColumn<int>("column"); // -1: anywhere in the block
        // Down leaves a long cell at once, for the next row.
        QTest::newRow("down from a wrapped cell")
            << QStringLiteral("очень") << int(Qt::Key_Down) << 0 << QStringLiteral("А2") << -1;
        QTest::newRow("up into the row above")
            << QStringLiteral("Б2") << int(Qt::Key_Up) << 0 << QStringLiteral("Б1") << -1;
        // Onto the empty line that the view keeps after a table.
        QTest::newRow("down out of the table")
            << QStringLiteral("А2") << int(Qt::Key_Down) << 0 << QString() << 0;
        QTest::newRow("enter follows the link at the caret")
            << QStringLiteral("План") << int(Qt::Key_Return) << 0 << QStringLiteral("Глава") << 0;
        QTest::newRow("enter elsewhere stays")
            << QStringLiteral("Текст") << int(Qt::Key_Return) << 0 << QStringLiteral("Текст") << 0;
        // Ctrl+Right stops at the end of the word passed over.
        QTest::newRow("next word")
            << QStringLiteral("План") << int(Qt::Key_Right) << int(Qt::ControlModifier)
            << QStringLiteral("План и другое") << 4;
    }

    void keysMoveTheCaretAsAReaderReads()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, block);
        QFETCH(int, column);
        Reader reader;
        reader.caretAt(from);
        QTest::keyClick(reader.view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(reader.caretBlock(), block);
        // For "next word" the 4 is the position right after the four letters of "План"; 5 would be
        // the start of the next word.
        if (column >= 0)
            QCOMPARE(reader.view->textCursor().positionInBlock(), column);
        // Neither the match made by find in caretAt nor the key itself may leave text selected.
        QVERIFY(!reader.view->textCursor().hasSelection());
    }

    // One stop: Tab goes on past the links.
    void tabLeavesTheView()
    {
        Reader reader;
        reader.caretAt(QStringLiteral("План"));
        QTest::keyClick(reader.view, Qt::Key_Tab);
        // Polled, because the focus may move only once events have been processed.
        QTRY_VERIFY(reader.after->hasFocus());
    }

    void theViewIsReadWithACaret()
    {
        Reader reader;
        // The flag that gives read-only text a caret; other flags may be set beside it.
        QVERIFY(reader.view->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QVERIFY(reader.view->focusPolicy() & Qt::TabFocus);
    }
};

WORKBENCH_TEST_MAIN(HtmlViewTest)

#include "test_html_view.moc"
