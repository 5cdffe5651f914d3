#pragma once

#include "lesson/cell.h"

#include <QWidget>

#include <vector>

class QPushButton;

namespace ui {
class Surface;
}

namespace indication {

// The indicator board with one check per channel; reads the cross-connect captions only.
// A verdict is a mark on the board: it shows at once and is gone the next time the page is
// shown, when every indicator is grey again.
class IndicationPage : public QWidget {
    Q_OBJECT

public:
    explicit IndicationPage(const lesson::CaptionSource& captions, QWidget* parent = nullptr);

protected:
    // Leaving the page or minimising the window: the board is drawn anew when it comes back.
    void hideEvent(QHideEvent* event) override;

private:
    // The click on the "Проверить" button of check `check` (into boardChecks()).
    void CheckButtonClick(int check);

    const lesson::CaptionSource& captions_;
    ui::Surface* board_;
    // The "Проверить" buttons by check: each describes the verdict its indicator shows.
    std::vector<QPushButton*> checkButtons_;
};

} // namespace indication
