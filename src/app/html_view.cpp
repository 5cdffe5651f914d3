#include "app/html_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace app {

namespace {

std::optional<QByteArray> bytesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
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
    // Reading text, not a control caption: larger than the window's 11 px, so that the
    // pages' headings scale from it.
    QFont reading = font();
    reading.setPixelSize(15);
    setFont(reading);
}

std::optional<QByteArray> HtmlView::read(const QString& path)
{
    std::optional<QByteArray> bytes = bytesOf(path);
    shown_.push_back({path, bytes});
    return bytes;
}

// Every file is read here, so that the view knows the bytes of everything it shows.
// A figure "x.png" may have a twice as fine "x@2x.png" beside it; on a screen with more
// than one device pixel per pixel that one is shown, in the place the page gives "x.png",
// so that the figure stays sharp.
QVariant HtmlView::loadResource(int type, const QUrl& name)
{
    const QUrl url = source().resolved(name);
    if (!url.isLocalFile())
        return QTextBrowser::loadResource(type, name);
    if (type == QTextDocument::HtmlResource) {
        shown_.clear();
        shownPixelRatio_ = devicePixelRatioF();
    }
    const QString path = url.toLocalFile();
    if (type == QTextDocument::ImageResource && devicePixelRatioF() > 1) {
        const QFileInfo file(path);
        const std::optional<QByteArray> bytes = read(
            file.dir().filePath(file.completeBaseName() + QStringLiteral("@2x.") + file.suffix()));
        QImage fine = bytes ? QImage::fromData(*bytes) : QImage();
        if (!fine.isNull()) {
            fine.setDevicePixelRatio(2);
            return fine;
        }
    }
    const std::optional<QByteArray> bytes = read(path);
    return bytes ? QVariant(*bytes) : QVariant();
}

bool HtmlView::showsUnchanged(const QUrl& url) const
{
    if (shown_.empty() || shown_.front().path != url.toLocalFile() ||
        source().adjusted(QUrl::RemoveFragment) != url || shownPixelRatio_ != devicePixelRatioF())
        return false;
    return std::all_of(shown_.begin(), shown_.end(),
                       [](const ReadFile& file) { return bytesOf(file.path) == file.bytes; });
}

void HtmlView::navigate()
{
    // A missing or unreadable file just leaves the view empty; the next visit tries again.
    const QUrl url = QUrl::fromLocalFile(lessonHtmlPath(fileName_));
    if (showsUnchanged(url)) {
        setTextCursor(QTextCursor(document()));
    } else if (source().adjusted(QUrl::RemoveFragment) == url) {
        // setSource() alone keeps a document of the same file as it is.
        reload();
    }
    // Of the same document, only the view moves: to its top.
    setSource(url);
}

} // namespace app
