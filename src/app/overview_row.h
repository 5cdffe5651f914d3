#pragma once

#include "ui/widgets.h"

class QLabel;
class QProgressBar;

namespace app {

// One line of the lesson's overview: what it is about and how far that has got in words.
// One keyboard stop, named by its words for screen readers.
class OverviewRow : public ui::Panel {
    Q_OBJECT

public:
    OverviewRow(QWidget* parent, const QString& name);

    // `complete` shows the words in green; `details`, when not empty, go on a line below.
    void setStatus(const QString& status, bool complete = false, const QString& details = {});

protected:
    // For a row with a figure of its own beside the words.
    OverviewRow(QWidget* parent, const QString& name, QWidget* figure);

    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    const QString& name() const { return name_; }

private:
    QString name_;
    QLabel* status_;
    QLabel* details_;
};

// A row that is counted: its words, and a bar of how many of its items are done.
class CountedRow : public OverviewRow {
    Q_OBJECT

public:
    CountedRow(QWidget* parent, const QString& name);

    // `value` of `maximum` fills the bar; `complete` shows the words in green.
    void setFigures(const QString& status, int value, int maximum, bool complete,
                    const QString& details = {});

    QProgressBar* bar() const { return bar_; }

private:
    CountedRow(QWidget* parent, const QString& name, QProgressBar* bar);

    QProgressBar* bar_;
};

} // namespace app
