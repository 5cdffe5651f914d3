#pragma once

#include <QLabel>
#include <QPixmap>

namespace ui {

// A label of one line of plain text that keeps the picture of its text and repaints by
// blitting it; a page's text would otherwise be laid out and shaped again at every repaint.
// Any other kind of label content (rich text, a pixmap, picture or movie, word wrap, a
// frame) paints as QLabel does.
class CachedLabel : public QLabel {
    Q_OBJECT

public:
    explicit CachedLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Look {
        const QStyle* style = nullptr;
        QSize size;
        qreal pixelRatio = 0;
        qint64 palette = 0;
        bool enabled = false;
        int flags = 0;
        QFont font;
        QString text;
        bool operator==(const Look&) const = default;
    };
    bool isPlainLine() const;

    Look look_;
    QPixmap picture_;
};

} // namespace ui
