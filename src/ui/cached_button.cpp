#include "ui/cached_button.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QStylePainter>

namespace ui {

namespace {

// Everything the style's picture of a push button depends on.
struct Look {
    const QStyle* style;
    Qt::LayoutDirection direction;
    QSize size;
    qreal pixelRatio;
    uint state;
    uint features;
    // By its colours: every button resolves a palette of its own, equal to its neighbours'.
    QPalette palette;
    QString font;
    QString text;

    bool operator==(const Look&) const = default;
};

size_t qHash(const Look& look, size_t seed = 0)
{
    return qHashMulti(seed, look.size.width(), look.size.height(), look.state, look.features,
                      look.text);
}

// The pictures of all looks seen, dropped with the application (pixmaps must not outlive it).
QHash<Look, QPixmap>& pictures()
{
    static QHash<Look, QPixmap>* all = [] {
        qAddPostRoutine([] { pictures().clear(); });
        return new QHash<Look, QPixmap>;
    }();
    return *all;
}

// Captions, fonts, states and palettes are few; a palette changed at run time leaves
// pictures that are never asked for again, so a full cache starts afresh.
QPixmap& pictureOf(const Look& look, bool& isNew)
{
    QHash<Look, QPixmap>& all = pictures();
    constexpr qsizetype kMaxPictures = 4096;
    if (all.size() >= kMaxPictures && !all.contains(look))
        all.clear();
    auto it = all.find(look);
    isNew = it == all.end();
    if (isNew)
        it = all.insert(look, QPixmap());
    return *it;
}

} // namespace

CachedButton::CachedButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void CachedButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        fontKey_.clear();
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
    if (fontKey_.isEmpty())
        fontKey_ = font().key();
    const qreal ratio = devicePixelRatioF();
    const Look look{style(),
                    option.direction,
                    option.rect.size(),
                    ratio,
                    static_cast<uint>(option.state),
                    static_cast<uint>(option.features),
                    option.palette,
                    fontKey_,
                    option.text};
    bool isNew = false;
    QPixmap& picture = pictureOf(look, isNew);
    if (isNew) {
        picture = QPixmap(option.rect.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        onPicture.setFont(font());
        style()->drawControl(QStyle::CE_PushButton, &option, &onPicture, this);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

} // namespace ui
