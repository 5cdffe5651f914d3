#pragma once

#include <QFont>

namespace ui {

// The family every page is written in; Linux has no such font, so it is
// substituted by a Cyrillic-capable sans font (see installFontSubstitutes()), and Windows
// has it only as a bitmap font (see font()).
inline constexpr const char* kFamily = "MS Sans Serif";

enum FontStyle { Regular = 0, Bold = 1, Italic = 2, StrikeOut = 4 };

// A font of the lesson's family, `pixelHeight` pixels high.
QFont font(int pixelHeight, int style = Regular);

// Maps the family to the installed look-alikes; call once before any widget exists.
void installFontSubstitutes();

} // namespace ui
