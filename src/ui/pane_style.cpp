#include "ui/pane_style.h"

#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QStyleOption>
#include <QTabBar>

#include <algorithm>

namespace ui {

namespace {

// How far into the pane the base style's frame lines may reach; inside that the pane is one
// colour.
constexpr int kBorder = 4;
constexpr int kSample = 2 * kBorder + 1;

void fill(QPainter* painter, const QRect& rect, const QColor& colour)
{
    if (colour.alpha() != 0 && !rect.isEmpty())
        painter->fillRect(rect, colour);
}

// A button tab: the outer margin between neighbours, its 1 px bevel, the room around the
// caption.
constexpr QMargins kTabMargin(1, 1, 1, 2);
constexpr int kTabBorder = 1;
constexpr QMargins kTabPadding(7, 3, 7, 3);
constexpr QMargins kTabBox =
    kTabMargin + QMargins(kTabBorder, kTabBorder, kTabBorder, kTabBorder) + kTabPadding;

// The bars marked; asked at every metric and tab a bar draws, so a set rather than a
// property, whose look-up by name costs more than the tab's picture.
QSet<const QObject*>& buttonTabBars()
{
    static QSet<const QObject*> bars;
    return bars;
}

bool hasButtonTabs(const QWidget* widget)
{
    return widget && buttonTabBars().contains(widget);
}

int captionAlignment(const QStyleOptionTab& tab, const QStyle& style, const QWidget* widget)
{
    const int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
    return style.styleHint(QStyle::SH_UnderlineShortcut, &tab, widget)
               ? alignment
               : alignment | Qt::TextHideMnemonic;
}

// Only the bevel is painted: the margins show the bar's parent.
void drawButtonTab(const QStyleOptionTab& tab, int alignment, QPainter* painter,
                   const QStyle& style)
{
    const bool pressed = tab.state & QStyle::State_Selected;
    const QPalette& palette = tab.palette;
    const QColor& upper = palette.color(pressed ? QPalette::Dark : QPalette::Light);
    const QColor& lower = palette.color(pressed ? QPalette::Light : QPalette::Dark);
    const QRect bevel = tab.rect - kTabMargin;
    painter->fillRect(bevel, upper);
    painter->fillRect(bevel.adjusted(kTabBorder, kTabBorder, 0, 0), lower);
    painter->fillRect(bevel.adjusted(kTabBorder, kTabBorder, -kTabBorder, -kTabBorder),
                      palette.color(pressed ? QPalette::Midlight : QPalette::Button));
    style.drawItemText(painter, tab.rect - kTabBox, alignment, palette,
                       tab.state & QStyle::State_Enabled, tab.text, QPalette::WindowText);
}

// Everything a tab's picture depends on.
struct TabLook {
    QString text;
    QSize size;
    int pixelRatio;
    bool pressed;
    bool enabled;
    int alignment;
    QFont font;
    QRgb colours[5];
    bool operator==(const TabLook&) const = default;
};

size_t qHash(const TabLook& look, size_t seed = 0)
{
    return qHashMulti(seed, look.text, look.size, look.pressed, look.pixelRatio, look.colours[0],
                      look.colours[2]);
}

constexpr QPalette::ColorRole kTabRoles[] = {QPalette::Light, QPalette::Dark, QPalette::Button,
                                             QPalette::Midlight, QPalette::WindowText};

// Everything a group box frame's picture depends on: the frame starts below the title, whose
// height the font gives, or higher where there is no title and no check box. The base style
// draws it from an image of its own, in no colour of the palette.
struct GroupFrameLook {
    QSize size;
    int pixelRatio;
    int fontHeight;
    bool titled;
    QPainter::RenderHints hints;
    bool operator==(const GroupFrameLook&) const = default;
};

size_t qHash(const GroupFrameLook& look, size_t seed = 0)
{
    return qHashMulti(seed, look.size, look.pixelRatio, look.fontHeight, look.titled);
}

} // namespace

// Fewer rows than the raster engine shares out among threads.
constexpr int kBand = 32;

namespace {

// The part of `rect` the painter paints: within its clip, if it has one.
QRect paintedPart(const QRect& rect, const QPainter& painter)
{
    return painter.hasClipping() ? rect & painter.clipBoundingRect().toAlignedRect() : rect;
}

// `area` from the top in bands of kBand rows, the last one lower.
template <typename Paint> void inBands(const QRect& area, Paint paint)
{
    for (int top = area.top(); top <= area.bottom(); top += kBand)
        paint(QRect(area.left(), top, area.width(), std::min(kBand, area.bottom() + 1 - top)));
}

} // namespace

struct PaneStyle::GroupFrames {
    // A few group boxes at a few sizes; more means sizes that have changed.
    static constexpr qsizetype kMost = 16;
    QHash<GroupFrameLook, QPixmap> pictures;
};

struct PaneStyle::TabPictures {
    // More than a few bars' worth of tabs means sizes or colours that have changed.
    static constexpr qsizetype kMost = 64;
    QHash<TabLook, QPixmap> pictures;
};

PaneStyle::PaneStyle(QStyle* base)
    : QProxyStyle(base), tabPictures_(new TabPictures), groupFrames_(new GroupFrames)
{
}

PaneStyle::~PaneStyle() = default;

void PaneStyle::drawTabsAsButtons(QTabBar* bar)
{
    buttonTabBars().insert(bar);
    QObject::connect(bar, &QObject::destroyed, [](QObject* gone) { buttonTabBars().remove(gone); });
}

void PaneStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const
{
    if (element == PE_FrameGroupBox) {
        drawGroupFrame(option, painter, widget);
        return;
    }
    const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option);
    const QRect r = option->rect;
    if (element != PE_FrameTabWidget || !frame || r.width() <= kSample || r.height() <= kSample ||
        painter->transform().type() > QTransform::TxTranslate) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    QStyleOptionTabWidgetFrame small = *frame;
    small.rect = QRect(0, 0, kSample, kSample);
    QImage sample(kSample, kSample, QImage::Format_ARGB32_Premultiplied);
    sample.fill(Qt::transparent);
    {
        QPainter onSample(&sample);
        QProxyStyle::drawPrimitive(element, &small, &onSample, widget);
    }

    const int innerWidth = r.width() - 2 * kBorder;
    const int innerHeight = r.height() - 2 * kBorder;
    const int right = r.right() - kBorder + 1;
    const int bottom = r.bottom() - kBorder + 1;
    painter->drawImage(r.topLeft(), sample, QRect(0, 0, kBorder, kBorder));
    painter->drawImage(QPoint(right, r.top()), sample, QRect(kBorder + 1, 0, kBorder, kBorder));
    painter->drawImage(QPoint(r.left(), bottom), sample, QRect(0, kBorder + 1, kBorder, kBorder));
    painter->drawImage(QPoint(right, bottom), sample,
                       QRect(kBorder + 1, kBorder + 1, kBorder, kBorder));
    for (int i = 0; i < kBorder; ++i) {
        fill(painter, {r.left() + kBorder, r.top() + i, innerWidth, 1},
             sample.pixelColor(kBorder, i));
        fill(painter, {r.left() + kBorder, bottom + i, innerWidth, 1},
             sample.pixelColor(kBorder, kBorder + 1 + i));
        fill(painter, {r.left() + i, r.top() + kBorder, 1, innerHeight},
             sample.pixelColor(i, kBorder));
        fill(painter, {right + i, r.top() + kBorder, 1, innerHeight},
             sample.pixelColor(kBorder + 1 + i, kBorder));
    }
    fill(painter, r.adjusted(kBorder, kBorder, -kBorder, -kBorder),
         sample.pixelColor(kBorder, kBorder));
}

void PaneStyle::drawGroupFrame(const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    const qreal ratio = painter->paintEngine()->paintDevice()->devicePixelRatio();
    // The picture is laid over what is beneath as the frame would be: only on whole pixels,
    // and only where the painter blends as it does by default.
    if (painter->transform().type() > QTransform::TxTranslate || ratio != int(ratio) ||
        option->rect.isEmpty() || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver) {
        QProxyStyle::drawPrimitive(PE_FrameGroupBox, option, painter, widget);
        return;
    }
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const GroupFrameLook look{option->rect.size(), int(ratio), option->fontMetrics.height(),
                              !box || box->isCheckable() || !box->title().isEmpty(),
                              painter->renderHints()};
    QHash<GroupFrameLook, QPixmap>& pictures = groupFrames_->pictures;
    auto found = pictures.constFind(look);
    if (found == pictures.cend()) {
        if (pictures.size() >= GroupFrames::kMost)
            pictures.clear();
        QPixmap picture(look.size * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        onPicture.setRenderHints(look.hints);
        onPicture.translate(-option->rect.topLeft());
        QProxyStyle::drawPrimitive(PE_FrameGroupBox, option, &onPicture, widget);
        onPicture.end();
        found = pictures.insert(look, picture);
    }
    // In bands: the raster engine hands a tall blend to a pool of threads, whose waking costs
    // more than the blend.
    inBands(paintedPart(option->rect, *painter), [&](const QRect& band) {
        painter->drawPixmap(band, *found,
                            QRectF(band.translated(-option->rect.topLeft()).topLeft() * ratio,
                                   band.size() * ratio));
    });
}

void PaneStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (element != CE_TabBarTab || !tab || !hasButtonTabs(widget)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const int alignment = captionAlignment(*tab, *proxy(), widget);
    // The device the pixels land on: a widget's painter may be redirected to another one.
    const qreal ratio = painter->paintEngine()->paintDevice()->devicePixelRatio();
    const QRect bevel = tab->rect - kTabMargin;
    // A picture gives the same pixels only where it lands on whole pixels, and where the
    // caption it holds would not have been drawn at negative coordinates (a tab scrolled out
    // on the left), whose glyph positions round the other way.
    if (painter->transform().type() > QTransform::TxTranslate || ratio != int(ratio) ||
        bevel.isEmpty() || tab->rect.left() < 0 || tab->rect.top() < 0) {
        drawButtonTab(*tab, alignment, painter, *proxy());
        return;
    }
    TabLook look{tab->text,
                 tab->rect.size(),
                 int(ratio),
                 bool(tab->state & State_Selected),
                 bool(tab->state & State_Enabled),
                 alignment,
                 painter->font(),
                 {}};
    for (std::size_t i = 0; i < std::size(kTabRoles); ++i)
        look.colours[i] = tab->palette.color(kTabRoles[i]).rgba();
    QHash<TabLook, QPixmap>& pictures = tabPictures_->pictures;
    auto found = pictures.constFind(look);
    if (found == pictures.cend()) {
        if (pictures.size() >= TabPictures::kMost)
            pictures.clear();
        QPixmap picture(bevel.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        QPainter onPicture(&picture);
        onPicture.setFont(painter->font());
        QStyleOptionTab atOrigin = *tab;
        atOrigin.rect.moveTopLeft(-bevel.topLeft() + tab->rect.topLeft());
        drawButtonTab(atOrigin, alignment, &onPicture, *proxy());
        onPicture.end();
        found = pictures.insert(look, picture);
    }
    painter->drawPixmap(bevel.topLeft(), *found);
}

void PaneStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const QTransform& toDevice = painter->deviceTransform();
    const int left = int(toDevice.dx());
    const QRect shown = paintedPart(option->rect, *painter);
    // The bands are laid over what is beneath as the bar would be: on whole pixels of the
    // device, and only where the painter blends as it does by default. A horizontal bar cut
    // into bands would have a corner of its outlines drawn twice: only a vertical one is.
    if (control != CC_ScrollBar || !bar || bar->orientation != Qt::Vertical ||
        shown.height() <= kBand || toDevice.type() > QTransform::TxTranslate ||
        toDevice.dx() != left || toDevice.dy() != int(toDevice.dy()) || left + shown.left() < 0 ||
        painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // A band's own image cuts every line the base style strokes to the band's rows. Across the
    // bar it keeps the device's columns, so that the gradients, which run across, come out as
    // they do on the device.
    QImage band(left + shown.right() + 1, kBand, QImage::Format_ARGB32_Premultiplied);
    inBands(shown, [&](const QRect& part) {
        const QPoint shift(left, -part.top());
        QPainter onBand(&band);
        onBand.setCompositionMode(QPainter::CompositionMode_Source);
        onBand.fillRect(part.translated(shift), Qt::transparent);
        onBand.setCompositionMode(QPainter::CompositionMode_SourceOver);
        onBand.setRenderHints(painter->renderHints());
        onBand.translate(shift);
        QProxyStyle::drawComplexControl(control, option, &onBand, widget);
        onBand.end();
        painter->drawImage(part.topLeft(), band, part.translated(shift));
    });
}

int PaneStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const
{
    switch (metric) {
    case PM_TabBarTabHSpace:
    case PM_TabBarTabVSpace:
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarTabShiftVertical:
        if (hasButtonTabs(widget))
            return 0; // the box around the caption is all in sizeFromContents
        break;
    default: break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize PaneStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const
{
    if (type == CT_TabBarTab && hasButtonTabs(widget))
        return size.grownBy(kTabBox);
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

} // namespace ui
