#pragma once

namespace ui {

// Screen readers take the nearest "frame" above a focused control for its window and stay
// silent while that frame is not active. Qt reports every plain QFrame (our panels) as a
// frame and a plain top-level QWidget (our windows) as a filler; this reports the panels
// as groupings and the top-level widgets as windows. Qt asks the factories it knows when
// the application object is made, so call this after it exists.
void installAccessibleRoles();

} // namespace ui
