#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <QTextBrowser>

#include <optional>
#include <vector>

namespace app {

// The path of one of the lesson's HTML pages: the folder "html" beside the executable.
QString lessonHtmlPath(const QString& fileName);

// Shows one of the lesson's HTML pages; navigate() shows it afresh each time. It is read with
// a caret, as a screen reader reads it: the arrows move it, Down and Up from table row to table
// row; Enter follows the link at the caret, and a link followed takes the caret to its target.
class HtmlView : public QTextBrowser {
    Q_OBJECT

public:
    HtmlView(const QString& fileName, QWidget* parent);

    // The page as its files are now, at its top, nothing selected. When the page and every
    // figure it shows still have the bytes shown, the laid-out page stays: laying it out again
    // would look the same and cost a frame or more.
    void navigate();

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What a file held, by its length and a 64-bit hash of its bytes: keeping the bytes would
    // double what the page holds, and two versions of a file that agree in both are not to be
    // expected.
    struct Digest {
        qsizetype size = 0;
        size_t hash = 0;
        bool operator==(const Digest&) const = default;
    };
    // A file as it was read for the page shown; no digest: it could not be read. A figure
    // keeps its picture as decoded from those bytes.
    struct ReadFile {
        QString path;
        std::optional<Digest> digest;
        QPixmap figure;
    };

    static std::optional<Digest> digestOf(const std::optional<QByteArray>& bytes);
    std::optional<QByteArray> read(const QString& path);
    // The figure as the document takes it: its picture; its bytes, when they are no picture;
    // nothing, when it cannot be read.
    QVariant figure(const QString& path, qreal pixelRatio);
    bool showsUnchanged(const QUrl& url) const;

    QString fileName_;
    // The page's document and its figures in the order they were read, since its last load.
    std::vector<ReadFile> shown_;
    // The same of the load before: a figure whose bytes are the same is not decoded again.
    std::vector<ReadFile> shownBefore_;
    qreal shownPixelRatio_ = 0;
};

} // namespace app
