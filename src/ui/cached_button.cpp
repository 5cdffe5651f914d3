/*
 * Draws a push button by copying a finished picture, and runs the style only when none exists for
 * its present look. A paint compares the look key's inputs, then state, features and caption; on a
 * difference it asks the application-wide pixmap cache, so buttons that look alike share one
 * picture. A font or palette change only empties the key, and the next paint rebuilds it.
 */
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
    // Hashing raw bytes works because an array of plain integers has no padding and the loops fill
    // every slot.
    return qHashBits(colours.data(), sizeof(colours));
}

} // namespace

CachedButton::CachedButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void CachedButton::changeEvent(QEvent* event)
{
    // Surroundings holds neither font nor palette, so the emptied key is what tells paintEvent()
    // of their change.
    if (shown_ && (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange))
        shown_->lookKey.clear();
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
    if (!shown_)
        shown_ = std::make_unique<Shown>();
    Shown& shown = *shown_;
    const qreal ratio = devicePixelRatioF();
    const Surroundings now{style(), option.direction, option.rect.size(), ratio};
    if (shown.lookKey.isEmpty() || !(now == shown.surroundings)) {
        shown.surroundings = now;
        shown.lookKey = QStringLiteral("ui::CachedButton %1 %2 %3x%4 %5 %6 ")
                            .arg(quintptr(now.style), 0, 16)
                            .arg(int(now.direction))
                            .arg(now.size.width())
                            .arg(now.size.height())
                            .arg(now.ratio)
                            .arg(paletteKey(option.palette), 0, 16) +
                        font().key() + QLatin1Char(' ');
        // Dropping the picture forces the look-up below even when state and caption are unchanged.
        shown.picture = {};
    }
    // Most paints show what the button showed last: its own copy then needs no look-up.
    if (shown.picture.isNull() || option.state != shown.state ||
        option.features != shown.features || option.text != shown.text) {
        shown.state = option.state;
        shown.features = option.features;
        shown.text = option.text;
        // The caption goes last: it may hold spaces and digits of its own, and here it cannot run
        // into a following field.
        const QString key = shown.lookKey + QString::number(uint(option.state), 16) +
                            QLatin1Char(' ') + QString::number(uint(option.features), 16) +
                            QLatin1Char(' ') + option.text;
        if (!QPixmapCache::find(key, &shown.picture)) {
            // In device pixels: an 80 x 24 button at ratio 1.5 gets a 120 x 36 picture, while the
            // style still paints in 80 x 24 coordinates.
            shown.picture = QPixmap(option.rect.size() * ratio);
            shown.picture.setDevicePixelRatio(ratio);
            shown.picture.fill(Qt::transparent);
            QPainter onPicture(&shown.picture);
            // A painter opened on a pixmap does not start with the button's font.
            onPicture.setFont(font());
            style()->drawControl(QStyle::CE_PushButton, &option, &onPicture, this);
            onPicture.end();
            QPixmapCache::insert(key, shown.picture);
        }
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown.picture);
}

} // namespace ui
