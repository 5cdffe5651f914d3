#pragma once

class QAbstractButton;

namespace ui {

// For a button whose caption is the state of an exercise (a cross-connect cell: "xxx",
// "->" or its partner's address) and whose accessible name says where it stands: the
// caption is then given as its accessible description, read live, so that a screen
// reader tells the state as well as the place. Called before the button gets its caption or
// accessible name: Qt makes the button's accessible interface at the first of those.
void announceCaptionAsState(QAbstractButton* button);

} // namespace ui
