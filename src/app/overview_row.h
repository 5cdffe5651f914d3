#pragma once

#include "ui/widgets.h"

class QLabel;
class QProgressBar;

namespace app {

// One line of the lesson's overview: what it counts, how far that has got in words and,
// where it is counted, as a bar. One keyboard stop, named by its words for screen readers.
class OverviewRow : public ui::Panel {
    Q_OBJECT

public:
    // A row without `counted` has no bar: it only says what `status` says.
    OverviewRow(QWidget* parent, const QString& name, bool counted);

    // `value` of `maximum` fills the bar; `complete` shows the words in green.
    void setFigures(const QString& status, int value, int maximum, bool complete,
                    const QString& details = {});
    void setStatus(const QString& status);

    QProgressBar* bar() const { return bar_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString name_;
    QLabel* status_;
    QLabel* details_;
    QProgressBar* bar_ = nullptr;
};

} // namespace app
