#pragma once

#include "lesson/cell.h"
#include "lesson/check_explanation.h"

#include <QWidget>

#include <optional>
#include <vector>

class QPushButton;

namespace ui {
class Surface;
}

namespace indication {

// The indicator board with one check per channel; reads the cross-connect captions only.
// A verdict is a mark on the board: it shows at once and is gone the next time the page is
// shown, when every indicator is grey again. A lit indicator and its button carry a tooltip
// and an accessible description: the verdict, with `hints` where the channel breaks.
class IndicationPage : public QWidget {
    Q_OBJECT

public:
    explicit IndicationPage(const lesson::CaptionSource& captions,
                            lesson::CheckHints hints = lesson::CheckHints::Shown,
                            QWidget* parent = nullptr);

protected:
    // Leaving the page or minimising the window: the board is drawn anew when it comes back.
    void hideEvent(QHideEvent* event) override;
    // The tooltip of a lit indicator, which is paint, not a widget; a button's tooltip at
    // once when it takes the focus from the keyboard.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a lit indicator shows: the verdict, and where the channel breaks (or its route)
    // when hints are shown.
    struct Shown {
        lesson::Verdict verdict;
        QString hint;
    };

    // The click on the "Проверить" button of check `check` (into boardChecks()).
    void CheckButtonClick(int check);
    // The one place where a check's verdict is set: its indicator, its button's tooltip and
    // accessible description follow.
    void showVerdict(int check, const Shown& shown);
    // Every indicator grey again, no verdict to tell.
    void clearVerdicts();
    // The tooltip of check `check`'s indicator and button; empty while it is grey.
    QString toolTipOf(std::size_t check) const;

    const lesson::CaptionSource& captions_;
    const lesson::CheckHints hints_;
    ui::Surface* board_;
    // The "Проверить" buttons by check.
    std::vector<QPushButton*> checkButtons_;
    // The verdict each indicator shows, by check; none while it is grey.
    std::vector<std::optional<Shown>> verdicts_;
};

} // namespace indication
