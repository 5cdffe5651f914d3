#pragma once

#include "ui/cached_button.h"

namespace ui {

// A button whose caption is the state of an exercise (a cross-connect cell: "xxx", "->" or
// its partner's address) and whose accessible name says where it stands: the caption is
// then given as its accessible description, read live, so that a screen reader tells the
// state as well as the place. Known by its class, so that hundreds of them carry no mark of
// their own.
class StateCaptionButton : public CachedButton {
    Q_OBJECT

public:
    explicit StateCaptionButton(QWidget* parent);

    // Where the button stands, as a screen reader names it: by default its accessible name.
    // A button that works it out when asked keeps no name of its own.
    virtual QString placeName() const;
};

} // namespace ui
