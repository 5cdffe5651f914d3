#include "app/html_view.h"

#include "lesson/keys.h"
#include "ui/screen_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace app {

namespace {

std::optional<QByteArray> bytesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Where the anchor `name` stands in the document; none: it has no such anchor.
std::optional<int> anchorPosition(const QTextDocument& document, const QString& name)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(name))
                return it.fragment().position();
        }
    }
    return std::nullopt;
}

// The page up to the end of its body's tag; 0: it has none.
qsizetype headLength(const QString& html)
{
    const qsizetype body = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    return body < 0 ? 0 : html.indexOf(u'>', body) + 1;
}

// Where a part may begin: a block at the body's top level starts a block of its own in the
// whole page too.
bool startsPart(QStringView tag)
{
    static const QStringList kBlocks = {
        QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3"),
        QStringLiteral("h4"), QStringLiteral("h5"), QStringLiteral("h6"),
        QStringLiteral("ul"), QStringLiteral("ol"), QStringLiteral("table"),
    };
    return kBlocks.contains(tag, Qt::CaseInsensitive);
}

// Tags that hold nothing, or whose end the parser finds by itself: they leave the nesting as
// it is. Those that end themselves stand inside a list or table, or end before a block.
bool leavesNesting(QStringView tag)
{
    static const QStringList kTags = {
        QStringLiteral("br"),    QStringLiteral("img"),   QStringLiteral("hr"),
        QStringLiteral("meta"),  QStringLiteral("link"),  QStringLiteral("col"),
        QStringLiteral("input"), QStringLiteral("p"),     QStringLiteral("li"),
        QStringLiteral("tr"),    QStringLiteral("td"),    QStringLiteral("th"),
        QStringLiteral("dt"),    QStringLiteral("dd"),    QStringLiteral("thead"),
        QStringLiteral("tbody"), QStringLiteral("tfoot"), QStringLiteral("option"),
    };
    return kTags.contains(tag, Qt::CaseInsensitive);
}

// The page cut where a block at the body's top level begins, each part but the last of at
// least `size` characters: the first with everything up to the body, the last with its end.
// One part: the page has no body or no such place, or markup whose nesting is not clear.
std::vector<QString> partsOf(const QString& html, qsizetype size)
{
    std::vector<qsizetype> cuts{0};
    int depth = 0;
    bool inParagraph = false;
    for (qsizetype at = headLength(html); at > 0 && at < html.size();
         at = html.indexOf(u'<', at + 1)) {
        if (html[at] != u'<')
            continue;
        if (QStringView(html).sliced(at).startsWith(QLatin1String("<!--"))) {
            at = html.indexOf(QLatin1String("-->"), at);
            if (at < 0)
                return {html};
            continue;
        }
        const bool closing = at + 1 < html.size() && html[at + 1] == u'/';
        qsizetype end = at + (closing ? 2 : 1);
        while (end < html.size() && html[end].isLetterOrNumber())
            ++end;
        const QStringView tag = QStringView(html).sliced(at, end - at).sliced(closing ? 2 : 1);
        // The end of the tag, past any quoted value that may hold a '>'.
        for (QChar quote; end < html.size() && (!quote.isNull() || html[end] != u'>'); ++end) {
            if (html[end] == u'"' || html[end] == u'\'')
                quote = quote == html[end] ? QChar() : quote.isNull() ? html[end] : quote;
        }
        if (end >= html.size() || tag.isEmpty())
            return {html};
        if (tag.compare(QLatin1String("body"), Qt::CaseInsensitive) == 0 && closing)
            break;
        // A paragraph left open may hold what follows.
        if (tag.compare(QLatin1String("p"), Qt::CaseInsensitive) == 0)
            inParagraph = !closing;
        if (leavesNesting(tag) || html[end - 1] == u'/')
            continue;
        if (closing) {
            if (--depth < 0)
                return {html};
            continue;
        }
        // The blanks before the block stay with it: at the end of a part they would be a
        // blank at the end of its last line. A part that ends in a table would end in the
        // empty line after it, which the whole page gives to the block that follows.
        qsizetype cut = at;
        while (cut > cuts.back() && html[cut - 1].isSpace())
            --cut;
        if (depth == 0 && !inParagraph && startsPart(tag) && cut - cuts.back() >= size &&
            !QStringView(html).first(cut).endsWith(QLatin1String("</table>"), Qt::CaseInsensitive))
            cuts.push_back(cut);
        ++depth;
        at = end;
    }
    std::vector<QString> parts;
    cuts.push_back(html.size());
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
        parts.push_back(html.sliced(cuts[i], cuts[i + 1] - cuts[i]));
    return parts;
}

// One to three milliseconds of parsing each.
constexpr qsizetype kPartSize = 4000;

} // namespace

QString lessonHtmlPath(const QString& fileName)
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("html/") + fileName);
}

HtmlView::HtmlView(const QString& fileName, QWidget* parent)
    : QTextBrowser(parent), fileName_(fileName)
{
    setOpenExternalLinks(false);
    setOpenLinks(true);
    // Read with a caret; Tab leaves the view as it leaves every control, Enter follows the
    // link at the caret.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                            Qt::TextSelectableByKeyboard);
    // Reading text, not a control caption: larger than the window's 11 px, so that the
    // pages' headings scale from it.
    QFont reading = font();
    reading.setPixelSize(15);
    setFont(reading);
}

std::optional<QByteArray> HtmlView::read(const QString& path)
{
    std::optional<QByteArray> bytes = bytesOf(path);
    shown_.push_back({path, bytes, {}});
    return bytes;
}

QPixmap HtmlView::figure(const QString& path, qreal pixelRatio)
{
    const std::optional<QByteArray> bytes = read(path);
    if (!bytes)
        return {};
    const auto before = std::find_if(
        shownBefore_.begin(), shownBefore_.end(), [&path, &bytes](const ReadFile& file) {
            return file.path == path && file.bytes == bytes && !file.figure.isNull();
        });
    QPixmap& figure = shown_.back().figure;
    if (before != shownBefore_.end()) {
        figure = before->figure;
    } else {
        figure.loadFromData(*bytes);
        figure.setDevicePixelRatio(pixelRatio);
    }
    return figure;
}

// Every file is read here, so that the view knows the bytes of everything it shows.
// A figure "x.png" may have a twice as fine "x@2x.png" beside it; on a screen with more
// than one device pixel per pixel that one is shown, in the place the page gives "x.png",
// so that the figure stays sharp. Figures are decoded here, so that a page read anew takes
// the pictures of its unchanged figures as they are: decoding them is a good part of a load.
QVariant HtmlView::loadResource(int type, const QUrl& name)
{
    const QUrl url = source().resolved(name);
    if (!url.isLocalFile())
        return QTextBrowser::loadResource(type, name);
    if (type == QTextDocument::HtmlResource) {
        shownBefore_ = std::exchange(shown_, {});
        shownPixelRatio_ = devicePixelRatioF();
    }
    const QString path = url.toLocalFile();
    if (type == QTextDocument::ImageResource) {
        if (devicePixelRatioF() > 1) {
            const QFileInfo file(path);
            const QPixmap fine = figure(file.dir().filePath(file.completeBaseName() +
                                                            QStringLiteral("@2x.") + file.suffix()),
                                        2);
            if (!fine.isNull())
                return fine;
        }
        const QPixmap plain = figure(path, 1);
        if (!plain.isNull())
            return plain;
        // Bytes that are no picture: the document shows what it shows for them.
        return shown_.back().bytes ? QVariant(*shown_.back().bytes) : QVariant();
    }
    const std::optional<QByteArray> bytes = read(path);
    if (!bytes)
        return {};
    if (type != QTextDocument::HtmlResource || !std::exchange(loadInParts_, false))
        return *bytes;
    // Decoded as the browser decodes the bytes of a page.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(*bytes);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    const QString html = decoder(*bytes);
    std::vector<QString> parts = partsOf(html, kPartSize);
    if (parts.size() == 1)
        return html;
    head_ = html.first(headLength(html));
    partsLeft_.assign(std::make_move_iterator(parts.rbegin()),
                      std::make_move_iterator(parts.rend() - 1));
    return parts.front() + QStringLiteral("</body></html>");
}

bool HtmlView::buildNextPart()
{
    if (partsLeft_.empty())
        return false;
    const ui::BuildingOffScreen quiet;
    const bool modified = document()->isModified();
    // Without a page size the parts are not laid out as they come: a change at the end would
    // lay out all before it first. Given its size back at the end, the page is laid out as a
    // page just read. A size the view gave it meanwhile stays.
    if (!document()->pageSize().isNull()) {
        pageWhenWhole_ = document()->pageSize();
        document()->setPageSize(QSizeF(0, 0));
    }
    // The fragment's first block joins the block the cursor is in; a block of one letter,
    // taken away after, leaves the part's first block its own, as in the whole page.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    const int end = cursor.position();
    cursor.insertHtml(head_ + QStringLiteral("<p>x</p>") + partsLeft_.back());
    cursor.setPosition(end);
    cursor.setPosition(end + 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    document()->setModified(modified);
    partsLeft_.pop_back();
    if (partsLeft_.empty()) {
        head_.clear();
        if (document()->pageSize().isNull())
            document()->setPageSize(pageWhenWhole_);
    }
    return true;
}

bool HtmlView::builtWhole() const
{
    return partsLeft_.empty();
}

void HtmlView::finishParts()
{
    while (buildNextPart()) {
    }
}

void HtmlView::showEvent(QShowEvent* event)
{
    finishParts();
    QTextBrowser::showEvent(event);
}

bool HtmlView::showsUnchanged(const QUrl& url) const
{
    if (shown_.empty() || shown_.front().path != url.toLocalFile() ||
        source().adjusted(QUrl::RemoveFragment) != url || shownPixelRatio_ != devicePixelRatioF())
        return false;
    return std::all_of(shown_.begin(), shown_.end(),
                       [](const ReadFile& file) { return bytesOf(file.path) == file.bytes; });
}

void HtmlView::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    finishParts();
    QTextBrowser::doSetSource(name, type);
    if (!name.hasFragment())
        return;
    if (const std::optional<int> target = anchorPosition(*document(), name.fragment())) {
        QTextCursor cursor(document());
        cursor.setPosition(*target);
        setTextCursor(cursor);
    }
}

void HtmlView::keyPressEvent(QKeyEvent* event)
{
    finishParts();
    using lesson::KeyAction;
    const std::optional<KeyAction> action =
        lesson::actionOf(lesson::KeyPlace::Text, event->keyCombination());
    QTextCursor cursor = textCursor();
    if (action == KeyAction::FollowLink) {
        QTextCursor next = cursor;
        next.movePosition(QTextCursor::NextCharacter);
        const QString href = next.charFormat().anchorHref();
        if (!href.isEmpty()) {
            setSource(source().resolved(QUrl(href)));
            return;
        }
    }
    // Screen readers read the word passed over: the caret stops at the end of a word, where
    // they take it to have come from its start.
    if (action == KeyAction::NextWord) {
        const int from = cursor.position();
        cursor.movePosition(QTextCursor::EndOfWord);
        if (cursor.position() == from) {
            cursor.movePosition(QTextCursor::NextWord);
            cursor.movePosition(QTextCursor::EndOfWord);
        }
        setTextCursor(cursor);
        return;
    }
    // A table row is one line to a screen reader: the caret leaves the row from the last line
    // of its cell going down, from the first going up, and does not stop inside a long cell.
    const bool down = action == KeyAction::NextLine;
    if ((down || action == KeyAction::PreviousLine) && !cursor.hasSelection() &&
        cursor.currentTable() != nullptr) {
        const QTextTableCell cell = cursor.currentTable()->cellAt(cursor);
        cursor.setPosition(down ? cell.lastCursorPosition().position()
                                : cell.firstCursorPosition().position());
        cursor.movePosition(down ? QTextCursor::Down : QTextCursor::Up);
        setTextCursor(cursor);
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void HtmlView::navigate(Load load)
{
    finishParts();
    // A missing or unreadable file just leaves the view empty; the next visit tries again.
    const QUrl url = QUrl::fromLocalFile(lessonHtmlPath(fileName_));
    if (showsUnchanged(url)) {
        setTextCursor(QTextCursor(document()));
    } else if (source().adjusted(QUrl::RemoveFragment) == url) {
        // setSource() alone keeps a document of the same file as it is. The page read anew is
        // laid out as a first load is: what is on screen at once, the rest in later steps,
        // instead of the whole page before its first frame.
        const QSizeF page = document()->pageSize();
        document()->setPageSize(QSizeF(0, 0));
        reload();
        document()->setPageSize(page);
    }
    // Of the same document, only the view moves: to its top.
    loadInParts_ = load == Load::InParts && source().isEmpty() && !isVisible();
    setSource(url);
    loadInParts_ = false;
}

} // namespace app
