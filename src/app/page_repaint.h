#pragma once

class QTabWidget;

namespace app {

// A page brought to the front is marked for repainting widget by widget. Qt then paints each
// opaque one (the sheet, a filled panel) in a pass of its own and the see-through widgets
// inside it once more in the window's pass, so that a page change painted most of the page
// twice. From here on, every page `tabs` brings to the front is marked as one area first:
// each of its widgets is then painted once, in the window's pass.
void repaintPagesAsOneArea(QTabWidget* tabs);

} // namespace app
