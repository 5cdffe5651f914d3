/*
 * Lays out a panel with a title, a wrapping status and a details line that hides while empty,
 * leaving room beside the status for a widget. CountedRow puts a progress bar there and sets it
 * before passing the words on to setStatus(). The row itself takes the focus, so it draws its own
 * focus frame and carries the words as its accessible name and description.
 */
#include "app/overview_row.h"

#include "ui/colours.h"
#include "ui/fonts.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QStyleOptionFocusRect>

namespace app {
namespace {

QProgressBar* newBar()
{
    auto* bar = new QProgressBar;
    bar->setFixedSize(170, 19);
    bar->setFont(ui::font(11, ui::Bold));
    // Only "%p" is replaced; the sign after it stays, so 12 of 58 reads "20 %".
    bar->setFormat(QStringLiteral("%p %"));
    bar->setAlignment(Qt::AlignCenter);
    return bar;
}

} // namespace

OverviewRow::OverviewRow(QWidget* parent, const QString& name) : OverviewRow(parent, name, nullptr)
{
}

OverviewRow::OverviewRow(QWidget* parent, const QString& name, QWidget* figure)
    : ui::Panel(parent, {}), name_(name)
{
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(2);

    QLabel* title = ui::label(this, name, {}, ui::font(16, ui::Bold), ui::colour::Navy);
    layout->addWidget(title, 0, 0, 1, 2);
    status_ = ui::label(this, {}, {}, ui::font(13));
    status_->setWordWrap(true);
    // Without a figure the status takes both columns; with one, the second column is left to it.
    layout->addWidget(status_, 1, 0, 1, figure ? 1 : 2);
    details_ = ui::label(this, {}, {}, ui::font(11), ui::colour::Maroon);
    details_->hide();
    layout->addWidget(details_, 2, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    if (figure)
        layout->addWidget(figure, 1, 1, Qt::AlignRight | Qt::AlignVCenter);
}

void OverviewRow::setStatus(const QString& status, bool complete, const QString& details)
{
    ui::setTextColour(status_, complete ? ui::colour::Green : ui::colour::WindowText);
    details_->setText(details);
    details_->setVisible(!details.isEmpty());
    // Set only when different, so that a refresh with the same words gives screen readers no
    // change to report.
    if (accessibleDescription() != details)
        setAccessibleDescription(details);
    status_->setText(status);
    const QString name = name_ + QStringLiteral(": ") + status;
    if (accessibleName() != name)
        setAccessibleName(name);
}

void OverviewRow::paintEvent(QPaintEvent* event)
{
    ui::Panel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(3, 3, -3, -3);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void OverviewRow::focusInEvent(QFocusEvent* event)
{
    ui::Panel::focusInEvent(event);
    // The focus frame exists only in paintEvent(), so gaining or losing the focus must ask for a
    // repaint.
    update();
}

void OverviewRow::focusOutEvent(QFocusEvent* event)
{
    ui::Panel::focusOutEvent(event);
    update();
}

// The base constructor lays the bar out before bar_ is initialised, so the bar is made first and
// handed through the private constructor.
CountedRow::CountedRow(QWidget* parent, const QString& name) : CountedRow(parent, name, newBar()) {}

CountedRow::CountedRow(QWidget* parent, const QString& name, QProgressBar* bar)
    : OverviewRow(parent, name, bar), bar_(bar)
{
}

void CountedRow::setFigures(const QString& status, int value, int maximum, bool complete,
                            const QString& details)
{
    // The range goes first: QProgressBar ignores a value outside its range, as 12 would be while
    // the maximum was still 10. The accessible name reads the bar's text, so it follows both.
    bar_->setRange(0, maximum);
    bar_->setValue(value);
    bar_->setAccessibleName(name() + QStringLiteral(": ") + bar_->text());
    setStatus(status, complete, details);
}

} // namespace app
