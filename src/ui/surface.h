#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

namespace ui {

// A drawing surface: paints its fixed picture, and over it the marks that answer the
// trainee (card faces, map figures, verdict lights). Marks are not an exercise's state:
// they are drawn at once and dropped the next time the surface is hidden, so that the
// surface shows its bare picture whenever its page or tab is shown again.
class Surface : public QWidget {
    Q_OBJECT

public:
    using Paint = std::function<void(QPainter&)>;

    Surface(QWidget* parent, const QRect& geometry, Paint picture = {});

    // Draws `mark` now, over the picture and the marks before it. A mark with the key of
    // an earlier one replaces it and comes to the top. Ignored while the surface is hidden.
    void drawMark(int key, Paint mark);

    int markCount() const { return static_cast<int>(marks_.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Mark {
        int key;
        Paint paint;
    };
    Paint picture_;
    std::vector<Mark> marks_;
};

} // namespace ui
