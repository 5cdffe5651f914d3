#include "app/html_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTextDocument>
#include <QUrl>

namespace app {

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

// A figure "x.png" may have a twice as fine "x@2x.png" beside it; on a screen with more
// than one device pixel per pixel that one is shown, in the place the page gives "x.png",
// so that the figure stays sharp.
QVariant HtmlView::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::ImageResource && devicePixelRatioF() > 1) {
        const QUrl url = source().resolved(name);
        if (url.isLocalFile()) {
            const QFileInfo file(url.toLocalFile());
            QImage fine(file.dir().filePath(file.completeBaseName() + QStringLiteral("@2x.") +
                                            file.suffix()));
            if (!fine.isNull()) {
                fine.setDevicePixelRatio(2);
                return fine;
            }
        }
    }
    return QTextBrowser::loadResource(type, name);
}

void HtmlView::navigate()
{
    // A missing or unreadable file just leaves the view empty; the next visit tries again.
    const QUrl url = QUrl::fromLocalFile(lessonHtmlPath(fileName_));
    if (source() == url)
        reload();
    else
        setSource(url);
}

} // namespace app
