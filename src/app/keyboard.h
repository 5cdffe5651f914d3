#pragma once

class QTabWidget;
class QWidget;

namespace app {

// Ctrl+PageDown and Ctrl+PageUp anywhere in the window of `pages` show its next and previous
// page, round the ends as Ctrl+Tab does, also from inside a page set of its own: a page
// change of the trainee's, as a tab click is.
void addPageKeys(QTabWidget* pages);

// Escape closes `window` as the close button of its frame does.
void closeOnEscape(QWidget* window);

} // namespace app
