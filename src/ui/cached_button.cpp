#include "ui/cached_button.h"

#include <QEvent>
#include <QHashFunctions>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>
#include <QStylePainter>

#include <array>

namespace ui {

namespace {

// A palette by its colours: every button resolves a palette of its own, equal to its
// neighbours', so that its identity would give each button a picture of its own.
size_t paletteKey(const QPalette& palette)
{
    std::array<QRgb, int(QPalette::NColorGroups) * int(QPalette::NColorRoles)> colours{};
    std::size_t i = 0;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            colours[i++] = palette
                               .color(static_cast<QPalette::ColorGroup>(group),
                                      static_cast<QPalette::ColorRole>(role))
                               .rgba();
    return qHashBits(colours.data(), sizeof(colours));
}

} // namespace

CachedButton::CachedButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void CachedButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        lookKey_.clear();
    QPushButton::changeEvent(event);
}

void CachedButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // Icons and menus are not cached; such a button paints as usual.
    if (!option.icon.isNull() || menu()) {
        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const Surroundings now{style(), option.direction, option.rect.size(), ratio};
    if (lookKey_.isEmpty() || !(now == surroundings_)) {
        surroundings_ = now;
        lookKey_ = QStringLiteral("ui::CachedButton %1 %2 %3x%4 %5 %6 ")
                       .arg(quintptr(now.style), 0, 16)
                       .arg(int(now.direction))
                       .arg(now.size.width())
                       .arg(now.size.height())
                       .arg(now.ratio)
                       .arg(paletteKey(option.palette), 0, 16) +
                   font().key() + QLatin1Char(' ');
        picture_ = {};
    }
    // Most paints show what the button showed last: its own copy then needs no look-up.
    if (picture_.isNull() || option.state != shownState_ || option.features != shownFeatures_ ||
        option.text != shownText_) {
        shownState_ = option.state;
        shownFeatures_ = option.features;
        shownText_ = option.text;
        const QString key = lookKey_ + QString::number(uint(option.state), 16) + QLatin1Char(' ') +
                            QString::number(uint(option.features), 16) + QLatin1Char(' ') +
                            option.text;
        if (!QPixmapCache::find(key, &picture_)) {
            picture_ = QPixmap(option.rect.size() * ratio);
            picture_.setDevicePixelRatio(ratio);
            picture_.fill(Qt::transparent);
            QPainter onPicture(&picture_);
            onPicture.setFont(font());
            style()->drawControl(QStyle::CE_PushButton, &option, &onPicture, this);
            onPicture.end();
            QPixmapCache::insert(key, picture_);
        }
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

} // namespace ui
