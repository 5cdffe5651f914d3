#include "ui/pane_style.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>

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

} // namespace

PaneStyle::PaneStyle(QStyle* base) : QProxyStyle(base) {}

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
