#include "app/start_page.h"

#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/widgets.h"

#include <QPainter>
#include <QPushButton>

// The resources live in a static library: the linker keeps them only when asked for.
static void initialiseResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace app {

TitlePicture::TitlePicture(QWidget* parent) : QWidget(parent)
{
    initialiseResources();
    setObjectName(QStringLiteral("Image1"));
    setAccessibleName(
        QStringLiteral("Титульный рисунок: Распределение канальной нагрузки в сети PDH"));
}

void TitlePicture::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    if (image_.isNull()) {
        // The picture is drawn twice as fine as well, for high-density screens.
        const bool fine = ratio > 1;
        image_.load(fine ? QStringLiteral(":/title@2x.jpg") : QStringLiteral(":/title.jpg"));
        image_.setDevicePixelRatio(fine ? 2 : 1);
    }
    if (image_.isNull())
        return;
    QSize fitted = image_.deviceIndependentSize().toSize();
    if (fitted.width() > width() || fitted.height() > height())
        fitted.scale(size(), Qt::KeepAspectRatio);
    // Kept in the screen's device pixels: a picture scaled down to the page's logical size
    // would lose its detail on a screen with a device pixel ratio above 1.
    const QSize pixels = (QSizeF(fitted) * ratio).toSize();
    if (scaled_.size() != pixels || scaled_.devicePixelRatio() != ratio) {
        scaled_ = pixels == image_.size()
                      ? image_
                      : image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled_.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawImage((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, scaled_);
}

StartPage::StartPage(QWidget* parent) : QWidget(parent), picture_(new TitlePicture(this))
{
    auto* goal = ui::button(this, QStringLiteral("Цель работы"), {1064, 672, 171, 25});
    goal->setObjectName(QStringLiteral("Button785"));
    goal->setFont(ui::font(11, ui::Bold));
    auto* registration =
        ui::button(this, QStringLiteral("Регистрация обучаемых"), {1064, 632, 171, 25});
    registration->setObjectName(QStringLiteral("Button786"));
    registration->setFont(ui::font(11, ui::Bold));
    ui::setTextColour(registration, ui::colour::Green);
    setTabOrder(goal, registration);
    // For the trainee and the instructor: how far the lesson has got, page by page.
    auto* overview = ui::button(this, QStringLiteral("Итоги занятия"), {1064, 592, 171, 25});
    overview->setObjectName(QStringLiteral("Button1047"));
    overview->setFont(ui::font(11, ui::Bold));
    setTabOrder(registration, overview);

    connect(registration, &QPushButton::clicked, this, &StartPage::questionnaireRequested);
    connect(goal, &QPushButton::clicked, this, &StartPage::goalRequested);
    connect(overview, &QPushButton::clicked, this, &StartPage::overviewRequested);
    picture_->lower();
}

void StartPage::resizeEvent(QResizeEvent*)
{
    picture_->setGeometry(rect());
}

} // namespace app
