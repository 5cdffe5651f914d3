#include "ui/pane_style.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>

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

constexpr char kButtonTabs[] = "ui_buttonTabs";

bool hasButtonTabs(const QWidget* widget)
{
    return widget && widget->property(kButtonTabs).toBool();
}

void drawButtonTab(const QStyleOptionTab& tab, QPainter* painter, const QStyle& style,
                   const QWidget* widget)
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

    int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!style.styleHint(QStyle::SH_UnderlineShortcut, &tab, widget))
        alignment |= Qt::TextHideMnemonic;
    style.drawItemText(painter, tab.rect - kTabBox, alignment, palette,
                       tab.state & QStyle::State_Enabled, tab.text, QPalette::WindowText);
}

} // namespace

PaneStyle::PaneStyle(QStyle* base) : QProxyStyle(base) {}

void PaneStyle::drawTabsAsButtons(QTabBar* bar)
{
    bar->setProperty(kButtonTabs, true);
}

void PaneStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const
{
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

} // namespace ui

namespace ui {

void PaneStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (element == CE_TabBarTab && tab && hasButtonTabs(widget)) {
        drawButtonTab(*tab, painter, *proxy(), widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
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
