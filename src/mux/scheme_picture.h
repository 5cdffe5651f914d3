#pragma once

#include "lesson/card_catalogue.h"

#include <QImage>
#include <QSize>
#include <QWidget>

namespace mux {

inline constexpr QSize kSchemeSize{1099, 237};

// The required configuration of a multiplexer, drawn from its slot plan: sixteen slot
// columns from slot 15 at the left to slot 0 at the right, each with its expected entry
// written upwards, then the CPU card "ЦП 91" and the power supply "БП220". `scale` device
// pixels per picture pixel, for screens with a device pixel ratio above 1.
QImage schemePicture(const lesson::SlotPlan& plan, int scale = 1);

// Shows a station's scheme scaled into its rectangle with its proportions kept, in the
// screen's device pixels. The picture is drawn on first show and kept in the pixmap cache,
// shared by stations with the same plan, so building the page draws nothing.
class SchemeView : public QWidget {
    Q_OBJECT

public:
    SchemeView(QWidget* parent, const QRect& geometry, const lesson::SlotPlan& plan);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const lesson::SlotPlan& plan_;
};

} // namespace mux
