/*
 * Paints a plain one-line label from a picture kept in the label itself. Each paint gathers the
 * inputs of the drawing into a Look and redraws the picture only if they differ from those it was
 * made with. Labels with other content go to QLabel.
 */
#include "ui/cached_label.h"

#include <QMovie>
#include <QPainter>
#include <QPicture>
#include <QStyle>

namespace ui {

CachedLabel::CachedLabel(QWidget* parent) : QLabel(parent) {}

bool CachedLabel::isPlainLine() const
{
    // A negative indent means automatic, which comes to zero without a frame.
    return textFormat() == Qt::PlainText && pixmap().isNull() && picture().isNull() && !movie() &&
           !wordWrap() && frameShape() == QFrame::NoFrame && margin() == 0 && indent() <= 0 &&
           !buddy() &&
           !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
}

void CachedLabel::paintEvent(QPaintEvent* event)
{
    if (!isPlainLine()) {
        QLabel::paintEvent(event);
        return;
    }
    // What QLabel passes to the style for a line of plain text.
    const int flags =
        QStyle::visualAlignment(layoutDirection(), alignment()) |
        (text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    const qreal ratio = devicePixelRatioF();
    // The palette's identity is enough here, as the picture is not shared: an equal palette with
    // another key costs one extra redraw.
    const Look look{style(),     size(), ratio,  palette().cacheKey(),
                    isEnabled(), flags,  font(), text()};
    if (!(look == look_) || picture_.isNull()) {
        picture_ = QPixmap(size() * ratio);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::transparent);
        QPainter onPicture(&picture_);
        onPicture.setFont(font());
        style()->drawItemText(&onPicture, contentsRect(), flags, palette(), isEnabled(), text(),
                              foregroundRole());
        look_ = look;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

} // namespace ui
