#pragma once

class QWidget;

namespace app {

// Puts a page into a scroll area that shows scroll bars only when the page area is smaller
// than the page: the page is then laid out at least as large as its content reaches, and
// otherwise as large as the area, as it always was. A page that scrolls itself (the HTML
// view) is returned as it is. The control that takes the keyboard focus is scrolled into
// view; a mouse click scrolls nothing, so that the press and the release meet the same
// control.
QWidget* scrollable(QWidget* page);

} // namespace app
