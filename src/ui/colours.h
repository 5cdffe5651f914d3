#pragma once

#include <QColor>

// The named colours of the lesson's pages.
namespace ui::colour {

inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};
inline const QColor Gray{128, 128, 128};
inline const QColor Silver{192, 192, 192};
inline const QColor Lime{0, 255, 0};
inline const QColor Red{255, 0, 0};
inline const QColor Green{0, 128, 0};
inline const QColor Navy{0, 0, 128};
inline const QColor Maroon{128, 0, 0};
inline const QColor Teal{0, 128, 128};
inline const QColor Yellow{255, 255, 0};

// Desktop-scheme colours, fixed here so that every desktop shows the same drawing.
inline const QColor BtnFace{240, 240, 240};
inline const QColor WindowText{0, 0, 0};
inline const QColor MenuText{0, 0, 0};
inline const QColor DkShadow3D{64, 64, 64};
inline const QColor GradientInactiveCaption{215, 228, 242};

} // namespace ui::colour
