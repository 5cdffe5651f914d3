#pragma once

#include "switching/cell.h"

#include <QWidget>

namespace ui {
class Surface;
}

namespace indication {

class SpokenVerdicts;

// The indicator board with its 88 channel checks; reads the cross-connect captions only.
// A verdict is a mark on the board: it shows at once and is gone the next time the page is
// shown, when every indicator is grey again.
class IndicationPage : public QWidget {
public:
    explicit IndicationPage(const switching::CaptionSource& captions, QWidget* parent = nullptr);

private:
    // The click on the "Проверить" button of check `check` (into channelChecks()).
    void CheckButtonClick(int check);

    const switching::CaptionSource& captions_;
    ui::Surface* paintBox10_;
    SpokenVerdicts* verdicts_;
};

} // namespace indication
