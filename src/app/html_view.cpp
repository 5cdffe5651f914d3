#include "app/html_view.h"

#include <QCoreApplication>
#include <QDir>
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
