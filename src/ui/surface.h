#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

namespace ui {

// A drawing surface: paints its fixed picture, and over it the marks that answer the
// trainee (card faces, map figures, verdict lights). Marks are not an exercise's state:
// the page that draws them clears them whenever the lesson says its surface is drawn anew.
class Surface : public QWidget {
    Q_OBJECT

public:
    using Paint = std::function<void(QPainter&)>;

    Surface(QWidget* parent, const QRect& geometry, Paint picture = {});

    // Draws `mark` over the picture and the marks before it, in the next frame, repainting
    // only the area it covers. A mark with the key of an earlier one replaces it and comes to
    // the top. Ignored while the surface is hidden.
    void drawMark(int key, Paint mark);

    // Drops every mark; what is on screen shows the bare picture again.
    void clearMarks();

    int markCount() const { return static_cast<int>(marks_.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Mark {
        int key;
        Paint paint;
        QRect area;
    };
    Paint picture_;
    std::vector<Mark> marks_;
};

} // namespace ui
