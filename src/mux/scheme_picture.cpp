#include "mux/scheme_picture.h"

#include "mux/front_panel.h"
#include "ui/colours.h"
#include "ui/fonts.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStringList>
#include <QtMath>

namespace mux {
namespace {

// Columns as on the panel: sixteen slots and the CPU card a slot's width, the power supply
// the rest.
constexpr int kColumnWidth = kSlotPitch;
constexpr int kCpuLeft = lesson::kSlotCount * kColumnWidth;
constexpr int kPowerLeft = kCpuLeft + kColumnWidth;
constexpr int kFrame = 1;  // half the pen, so that the outer lines lie inside the picture
constexpr int kMargin = 8; // between the lettering and the column's ends

// Writes `text` along the column that starts at `left`, reading from bottom to top.
void writeUpwards(QPainter& painter, int left, int width, const QString& text)
{
    painter.save();
    painter.translate(left + width / 2, kSchemeSize.height() - kMargin);
    painter.rotate(-90);
    painter.drawText(QRect(0, -width / 2, kSchemeSize.height() - 2 * kMargin, width),
                     Qt::AlignCenter, text);
    painter.restore();
}

QString cacheKey(const lesson::SlotPlan& plan, QSize size)
{
    QStringList names;
    for (lesson::Card card : plan)
        names << lesson::cardName(card);
    return QStringLiteral("mux-scheme/%1x%2/").arg(size.width()).arg(size.height()) +
           names.join(QLatin1Char('/'));
}

} // namespace

QImage schemePicture(const lesson::SlotPlan& plan, int scale)
{
    QImage image(kSchemeSize * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale); // the painter below works in picture pixels
    image.fill(ui::colour::White);
    QPainter painter(&image);
    painter.setPen(QPen(ui::colour::Black, 2 * kFrame));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        QRect(kFrame, kFrame, kSchemeSize.width() - 2 * kFrame, kSchemeSize.height() - 2 * kFrame));
    for (int x = kColumnWidth; x <= kPowerLeft; x += kColumnWidth)
        painter.drawLine(x, 0, x, kSchemeSize.height());

    painter.setFont(ui::font(26, ui::Bold));
    for (int slot = 0; slot < lesson::kSlotCount; ++slot)
        writeUpwards(painter, (lesson::kSlotCount - 1 - slot) * kColumnWidth, kColumnWidth,
                     lesson::cardName(plan[slot]));
    writeUpwards(painter, kCpuLeft, kColumnWidth, lesson::kCpuCardName);
    painter.drawText(QRect(kPowerLeft, 0, kSchemeSize.width() - kPowerLeft, kSchemeSize.height()),
                     Qt::AlignCenter, lesson::kPowerSupplyName);
    return image;
}

SchemeView::SchemeView(QWidget* parent, const QRect& geometry, const lesson::SlotPlan& plan)
    : QWidget(parent), plan_(plan)
{
    setGeometry(geometry);
}

void SchemeView::paintEvent(QPaintEvent*)
{
    const QSize fitted = kSchemeSize.scaled(size(), Qt::KeepAspectRatio);
    // Scaled down from a picture at least as fine as the screen, so it stays sharp.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(fitted) * ratio).toSize();
    const QString key = cacheKey(plan_, pixels);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap::fromImage(
            schemePicture(plan_, qCeil(ratio))
                .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        picture.setDevicePixelRatio(ratio);
        QPixmapCache::insert(key, picture);
    }
    QPainter painter(this);
    painter.drawPixmap((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, picture);
}

} // namespace mux
