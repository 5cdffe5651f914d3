#pragma once

#include <QString>
#include <QTextBrowser>

namespace app {

// The path of one of the lesson's HTML pages: the folder "html" beside the executable.
QString lessonHtmlPath(const QString& fileName);

// Shows one of the lesson's HTML pages; navigate() loads it afresh each time.
class HtmlView : public QTextBrowser {
    Q_OBJECT

public:
    HtmlView(const QString& fileName, QWidget* parent);

    void navigate();

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString fileName_;
};

} // namespace app
