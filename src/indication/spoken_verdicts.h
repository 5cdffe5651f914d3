#pragma once

#include "indication/channel_check.h"

#include <QObject>

#include <vector>

class QWidget;

namespace ui {
class Surface;
}

namespace indication {

// Tells a screen reader what the board's lights show: the check button of a lit indicator
// describes its verdict, "исправен" or "неисправен". The descriptions last as long as the
// lights: once the board is painted without any verdict, every button has none again.
class SpokenVerdicts : public QObject {
public:
    explicit SpokenVerdicts(ui::Surface* board);

    // The button of check `check` (into channelChecks()).
    void addButton(int check, QWidget* button);

    void tell(int check, Verdict verdict);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::Surface* board_;
    std::vector<QWidget*> buttons_;
};

} // namespace indication
