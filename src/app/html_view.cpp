#include "app/html_view.h"

#include "lesson/keys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QKeyEvent>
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

std::optional<HtmlView::Digest> HtmlView::digestOf(const std::optional<QByteArray>& bytes)
{
    if (!bytes)
        return std::nullopt;
    return Digest{bytes->size(), qHash(*bytes)};
}

std::optional<QByteArray> HtmlView::read(const QString& path)
{
    std::optional<QByteArray> bytes = bytesOf(path);
    shown_.push_back({path, digestOf(bytes), {}});
    return bytes;
}

QVariant HtmlView::figure(const QString& path, qreal pixelRatio)
{
    const std::optional<QByteArray> bytes = read(path);
    if (!bytes)
        return {};
    ReadFile& now = shown_.back();
    const auto before =
        std::find_if(shownBefore_.begin(), shownBefore_.end(), [&now](const ReadFile& file) {
            return file.path == now.path && file.digest == now.digest && !file.figure.isNull();
        });
    if (before != shownBefore_.end()) {
        now.figure = before->figure;
    } else {
        now.figure.loadFromData(*bytes);
        now.figure.setDevicePixelRatio(pixelRatio);
    }
    // Bytes that are no picture: the document shows what it shows for them.
    return now.figure.isNull() ? QVariant(*bytes) : QVariant(now.figure);
}

// Every file is read here, so that the view knows what it shows, file by file.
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
            const QVariant fine =
                figure(file.dir().filePath(file.completeBaseName() + QStringLiteral("@2x.") +
                                           file.suffix()),
                       2);
            if (fine.typeId() == QMetaType::QPixmap)
                return fine;
        }
        return figure(path, 1);
    }
    const std::optional<QByteArray> bytes = read(path);
    return bytes ? QVariant(*bytes) : QVariant();
}

bool HtmlView::showsUnchanged(const QUrl& url) const
{
    if (shown_.empty() || shown_.front().path != url.toLocalFile() ||
        source().adjusted(QUrl::RemoveFragment) != url || shownPixelRatio_ != devicePixelRatioF())
        return false;
    return std::all_of(shown_.begin(), shown_.end(), [](const ReadFile& file) {
        return digestOf(bytesOf(file.path)) == file.digest;
    });
}

void HtmlView::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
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

void HtmlView::navigate()
{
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
    setSource(url);
}

} // namespace app
