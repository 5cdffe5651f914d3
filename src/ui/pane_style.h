#pragma once

#include <QProxyStyle>

#include <memory>

class QTabBar;

namespace ui {

// The base style as it is, except that the pane of a tab widget is filled rather than
// stroked. The base style strokes the pane's outline, and the raster engine hands every tall
// stroked line to a pool of threads in slices; a page change then spent most of its time
// waking threads for the two panes it repaints. Here the base style draws its pane once,
// small, and the big pane is made of that sample: corners copied, edges and inside filled
// with the sample's colours, which gives the same pixels.
//
// It also draws the tabs of a bar marked with `drawTabsAsButtons` as push buttons: the one
// pressed is the page shown. A page change repaints the whole bar; each tab keeps its picture,
// so that its caption is not shaped again every time.
//
// A tall scroll bar is drawn in low bands, for the threads' sake again: the base style strokes
// its lines pixel by pixel, and each line longer than about a hundred pixels went to that
// pool, whose threads the window's first frame then had to start.
//
// A group box's frame is drawn once for each size and kept: the base style reads its frame
// picture from the resources at every paint, which costs more than the frame itself.
class PaneStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit PaneStyle(QStyle* base);
    ~PaneStyle() override;

    static void drawTabsAsButtons(QTabBar* bar);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;

private:
    struct TabPictures;
    std::unique_ptr<TabPictures> tabPictures_;
    struct GroupFrames;
    std::unique_ptr<GroupFrames> groupFrames_;

    void drawGroupFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
};

} // namespace ui
