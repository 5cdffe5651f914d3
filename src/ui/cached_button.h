#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QStyleOptionButton>

#include <memory>

namespace ui {

// A push button that looks and behaves as any other, but draws itself from a picture the
// style painted once for its look (size, state, palette, font, caption), kept in Qt's pixmap
// cache: a page of hundreds of buttons then repaints with one blit per button instead of a
// style pass and a text layout each. Style sheets and accessibility treat it as the QPushButton it
// derives from.
class CachedButton : public QPushButton {
    Q_OBJECT

public:
    explicit CachedButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What the picture depends on besides the button's state and caption.
    struct Surroundings {
        const QStyle* style = nullptr;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QSize size;
        qreal ratio = 0;
        bool operator==(const Surroundings&) const = default;
    };
    // What the paints work out and show, made at the first paint: a button not yet painted
    // (most of a page's hundreds until the page is visited) carries none of it.
    struct Shown {
        // The part of the picture's key that the surroundings, the palette and the font
        // make, worked out at the first paint after one of them changes.
        QString lookKey;
        Surroundings surroundings;
        // The picture last shown, and the state and caption it shows.
        QPixmap picture;
        QStyle::State state;
        QStyleOptionButton::ButtonFeatures features;
        QString text;
    };

    std::unique_ptr<Shown> shown_;
};

} // namespace ui
