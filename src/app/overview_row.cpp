#include "app/overview_row.h"

#include "ui/colours.h"
#include "ui/fonts.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QStyleOptionFocusRect>

namespace app {

OverviewRow::OverviewRow(QWidget* parent, const QString& name, bool counted)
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
    layout->addWidget(status_, 1, 0, 1, counted ? 1 : 2);
    details_ = ui::label(this, {}, {}, ui::font(11), ui::colour::Maroon);
    details_->hide();
    layout->addWidget(details_, 2, 0, 1, 2);
    layout->setColumnStretch(0, 1);

    if (counted) {
        bar_ = new QProgressBar(this);
        bar_->setFixedSize(170, 19);
        bar_->setFont(ui::font(11, ui::Bold));
        bar_->setFormat(QStringLiteral("%p %"));
        bar_->setAlignment(Qt::AlignCenter);
        layout->addWidget(bar_, 1, 1, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void OverviewRow::setFigures(const QString& status, int value, int maximum, bool complete,
                             const QString& details)
{
    ui::setTextColour(status_, complete ? ui::colour::Green : ui::colour::WindowText);
    bar_->setRange(0, maximum);
    bar_->setValue(value);
    bar_->setAccessibleName(name_ + QStringLiteral(": ") + bar_->text());
    details_->setText(details);
    details_->setVisible(!details.isEmpty());
    setAccessibleDescription(details);
    setStatus(status);
}

void OverviewRow::setStatus(const QString& status)
{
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
    update();
}

void OverviewRow::focusOutEvent(QFocusEvent* event)
{
    ui::Panel::focusOutEvent(event);
    update();
}

} // namespace app
