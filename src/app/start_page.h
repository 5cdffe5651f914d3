#pragma once

#include <QImage>
#include <QWidget>

namespace app {

// The lesson's title picture: drawn centred, scaled down to fit with its proportions kept,
// never enlarged.
class TitlePicture : public QWidget {
    Q_OBJECT

public:
    explicit TitlePicture(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_; // decoded at the first paint: the start page is not shown at start-up
    QImage scaled_;
};

// Page "Начало": the title picture, the buttons to the two side windows and the one to the
// lesson's overview.
class StartPage : public QWidget {
    Q_OBJECT

public:
    explicit StartPage(QWidget* parent = nullptr);

Q_SIGNALS:
    void questionnaireRequested();
    void goalRequested();
    void overviewRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TitlePicture* picture_;
};

} // namespace app
