#include "app/html_view.h"
#include "workbench_test_main.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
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
        file.close();
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(view);
        layout->addWidget(after);
        window.resize(400, 500);
        view->setSource(QUrl::fromLocalFile(file.fileName()));
        window.show();
        static_cast<void>(QTest::qWaitForWindowActive(&window));
        view->setFocus();
    }

    QString caretBlock() const { return view->textCursor().block().text(); }
    void caretAt(const QString& text)
    {
        QTextCursor cursor = view->document()->find(text);
        cursor.setPosition(cursor.selectionStart());
        view->setTextCursor(cursor);
    }

    QTemporaryDir folder;
    QWidget window;
    app::HtmlView* view = new app::HtmlView(QStringLiteral("page.htm"), &window);
    QLineEdit* after = new QLineEdit(&window);
};

// The pages beside the executable, where a view reads them, for as long as it lives.
class HtmlFolder {
public:
    HtmlFolder() { dir_.mkpath(QStringLiteral(".")); }
    ~HtmlFolder() { dir_.removeRecursively(); }
    HtmlFolder(const HtmlFolder&) = delete;
    HtmlFolder& operator=(const HtmlFolder&) = delete;

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(dir_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The lesson's theory page with its figures.
    void copyLesson() const
    {
        const QDir lesson(QStringLiteral(LESSON_HTML_DIR));
        for (const QString& name : lesson.entryList(QDir::Files))
            QVERIFY(QFile::copy(lesson.filePath(name), dir_.filePath(name)));
    }

private:
    QDir dir_{QCoreApplication::applicationDirPath() + QStringLiteral("/html")};
};

// Long enough to be read in parts: the head's own rule, and after the cuts a heading, a list,
// a table; a heading in a table, one right after a table, in an unclosed bold and after a
// paragraph left open, where no cut may fall.
QByteArray pageOfParts()
{
    const QByteArray filler =
        QByteArray("<p>Абзац <b>текста</b> с <a href=\"#end\">ссылкой</a>.</p>\n").repeated(40);
    return "<html><head><meta charset=\"utf-8\"/><title>Части</title>"
           "<style>h2 { color: #000080; } .note { background-color: #fff6d8; }</style>"
           "</head><body bgcolor=\"#fafafa\">\n<h1>Начало</h1>\n" +
           filler + "<h2 class=\"note\">Глава</h2>\n" + filler + "<ul><li>один<li>два</ul>\n" +
           filler + "<table border=\"1\"><tr><td><h3>В ячейке</h3></td><td>Б</td></tr></table>\n" +
           filler + "<table><tr><td>в</td></tr></table>\n<h2>После таблицы</h2>\n" + filler +
           "<b>жирное " + filler + "<h3>после жирного</h3></b>\n" + filler + "<p>открытый " +
           filler + "<h3>после абзаца</h3>\n" + filler +
           "<pre>  строки\n  кода</pre>\n<h2><a name=\"end\"></a>Конец</h2></body></html>\n";
}

QString readsAs(QTextBrowser& view)
{
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&view);
    return reader->textInterface()->text(0, reader->textInterface()->characterCount());
}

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
        if (column >= 0)
            QCOMPARE(reader.view->textCursor().positionInBlock(), column);
        QVERIFY(!reader.view->textCursor().hasSelection());
    }

    // One stop: Tab goes on past the links.
    void tabLeavesTheView()
    {
        Reader reader;
        reader.caretAt(QStringLiteral("План"));
        QTest::keyClick(reader.view, Qt::Key_Tab);
        QTRY_VERIFY(reader.after->hasFocus());
    }

    // A first load in parts ends as the page read whole: the same document, source, title
    // and look, nothing to undo.
    void pageInPartsEndsAsTheWholePage_data()
    {
        QTest::addColumn<bool>("lesson");
        QTest::addColumn<int>("fewestParts");
        QTest::newRow("the lesson's theory") << true << 10;
        QTest::newRow("cuts before a heading, a list, a table") << false << 4;
    }

    void pageInPartsEndsAsTheWholePage()
    {
        QFETCH(bool, lesson);
        QFETCH(int, fewestParts);
        const HtmlFolder html;
        if (lesson)
            html.copyLesson();
        else
            html.write(QStringLiteral("1.htm"), pageOfParts());
        app::HtmlView whole(QStringLiteral("1.htm"), nullptr);
        whole.navigate();
        app::HtmlView parts(QStringLiteral("1.htm"), nullptr);
        parts.navigate(app::HtmlView::Load::InParts);
        int count = 1;
        for (; !parts.builtWhole(); ++count)
            QVERIFY(parts.buildNextPart());
        QVERIFY(!parts.buildNextPart());
        QVERIFY2(count >= fewestParts, qPrintable(QString::number(count)));
        QCOMPARE(parts.toHtml(), whole.toHtml());
        QCOMPARE(parts.document()->blockCount(), whole.document()->blockCount());
        QCOMPARE(parts.source(), whole.source());
        QCOMPARE(parts.documentTitle(), whole.documentTitle());
        QCOMPARE(parts.document()->baseUrl(), whole.document()->baseUrl());
        QVERIFY(!parts.document()->isModified());
        QVERIFY(!parts.document()->isUndoAvailable());
        QVERIFY(!parts.isBackwardAvailable());
        // Laid out and drawn alike, its figures too.
        whole.resize(700, 2000);
        parts.resize(whole.size());
        QCOMPARE(parts.grab().toImage(), whole.grab().toImage());
    }

    // Whatever needs the page finishes its parts first; a page read again, or one with no
    // place to cut, is read whole.
    void whatNeedsThePageHasItWhole_data()
    {
        QTest::addColumn<QString>("need");
        QTest::newRow("shown") << QStringLiteral("shown");
        QTest::newRow("read again") << QStringLiteral("navigate");
        QTest::newRow("a key") << QStringLiteral("key");
        QTest::newRow("a link") << QStringLiteral("link");
        QTest::newRow("a screen reader") << QStringLiteral("reader");
        QTest::newRow("no place to cut") << QStringLiteral("uncut");
    }

    void whatNeedsThePageHasItWhole()
    {
        QFETCH(QString, need);
        const HtmlFolder html;
        const QByteArray page = need == QLatin1String("uncut")
                                    ? "<html><body><div><p>" + QByteArray("слово ").repeated(2000) +
                                          "</p><h2>Глава</h2></div></body></html>"
                                    : pageOfParts();
        html.write(QStringLiteral("1.htm"), page);
        app::HtmlView whole(QStringLiteral("1.htm"), nullptr);
        whole.navigate();
        QWidget window;
        auto* parts = new app::HtmlView(QStringLiteral("1.htm"), &window);
        parts->navigate(app::HtmlView::Load::InParts);
        QCOMPARE(parts->builtWhole(), need == QLatin1String("uncut"));
        if (need == QLatin1String("shown")) {
            window.show();
        } else if (need == QLatin1String("navigate")) {
            parts->navigate(app::HtmlView::Load::InParts);
        } else if (need == QLatin1String("key")) {
            QTest::keyClick(parts, Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(parts->textCursor().position(), whole.document()->characterCount() - 1);
        } else if (need == QLatin1String("link")) {
            parts->setSource(parts->source().resolved(QUrl(QStringLiteral("#end"))));
            QCOMPARE(parts->textCursor().block().text(), whole.document()->lastBlock().text());
        } else if (need == QLatin1String("reader")) {
            QCOMPARE(readsAs(*parts), readsAs(whole));
        }
        QVERIFY(parts->builtWhole());
        QCOMPARE(parts->toHtml(), whole.toHtml());
    }

    void theViewIsReadWithACaret()
    {
        Reader reader;
        QVERIFY(reader.view->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QVERIFY(reader.view->focusPolicy() & Qt::TabFocus);
    }
};

WORKBENCH_TEST_MAIN(HtmlViewTest)

#include "test_html_view.moc"
