#pragma once

class QString;
class QWidget;

namespace ui {

// Says `text` to a screen reader at once, while the focus stays where it is: a result that a
// page only draws, or that changes a control other than the focused one. Texts told in the
// same turn of the event loop are said together, in order.
//
// Screen readers speak the new text of a focused control only when an event carries it as
// text; Qt sends the object instead. What they do speak is a notification coming into
// view: the window of `near` holds a 1 x 1 notification that is shown anew with each text.
// It draws nothing and takes no focus and no pointer.
void announce(QWidget* near, const QString& text);

} // namespace ui
