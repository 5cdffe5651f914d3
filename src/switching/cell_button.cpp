#include "switching/cell_button.h"

#include "lesson/field_cells.h"
#include "switching/field_layout.h"
#include "ui/fonts.h"
#include "ui/screen_reader.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace switching {
namespace {

using lesson::Cell;
using lesson::Station;

// The two cells whose names the lesson's material refers to; the others are named by
// station and address.
struct NamedCell {
    Cell cell;
    const char* objectName;
};
constexpr std::array<NamedCell, 2> kNamedCells{{
    {Cell::port(Station::A, 1, 0), "Button197"},
    {Cell::aggregate(Station::A, 0, 1), "Button2"},
}};

QString objectNameOf(const Cell& cell)
{
    for (const NamedCell& n : kNamedCells)
        if (n.cell == cell)
            return QString::fromLatin1(n.objectName);
    return QStringLiteral("Cell") + QLatin1Char(lesson::stationLatinLetter(cell.station)) +
           QLatin1Char('_') + lesson::cellAddress(cell);
}

QString accessibleNameOf(const Cell& cell)
{
    const QString station = lesson::stationTabCaption(cell.station) + QStringLiteral(", ");
    if (cell.kind == Cell::Kind::Aggregate)
        return station + QStringLiteral("поток ") + lesson::aggregatePortName(cell.row) +
               QStringLiteral(", канальный интервал ") + QString::number(cell.index);
    return station + QStringLiteral("слот ") + QString::number(cell.row) + QStringLiteral(", ") +
           lesson::cardName(lesson::cardOf(cell)) + QStringLiteral(", порт ") +
           QString::number(cell.index);
}

// Long addresses in a smaller font; idle timeslots, which never carry anything, struck out.
const QFont* cellFont(const Cell& cell)
{
    static const QFont small = ui::font(9);
    static const QFont smallIdle = ui::font(9, ui::StrikeOut);
    static const QFont idle = ui::font(11, ui::StrikeOut);
    if (cell.kind != Cell::Kind::Aggregate)
        return nullptr;
    const bool smallRow = lesson::showsLongAddresses(cell);
    if (lesson::isIdleTimeslot(cell.index))
        return smallRow ? &smallIdle : &idle;
    return smallRow ? &small : nullptr;
}

constexpr int kFocusFrameWidth = 2;

} // namespace

CellButton::CellButton(CellHandler& handler, const Cell& cell, const QString& caption,
                       QWidget* panel)
    : ui::StateCaptionButton(panel), handler_(handler), cell_(cell)
{
    setGeometry(cellGeometry(cell).cell);
    setObjectName(objectNameOf(cell));
    if (const QFont* font = cellFont(cell))
        setFont(*font);
    setText(caption);
    ui::forgetUnheardInterface(this);
}

// Worked out when asked: 940 cells would otherwise hold a name each.
QString CellButton::placeName() const
{
    return accessibleNameOf(cell_);
}

// With mouse tracking on, a move without a pressed button comes here as well. An enter comes
// with a move of its own, so the move alone says the pointer is over the cell.
void CellButton::mouseMoveEvent(QMouseEvent* event)
{
    if (rect().contains(event->position().toPoint()))
        handler_.ButtonMouseMove(cell_);
    ui::StateCaptionButton::mouseMoveEvent(event);
}

void CellButton::keyPressEvent(QKeyEvent* event)
{
    if (!handler_.ButtonKeyPress(*this, *event))
        ui::StateCaptionButton::keyPressEvent(event);
}

void CellButton::focusInEvent(QFocusEvent* event)
{
    // A focus given back (the window activated again, a popup closed) keeps its frame.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        framed_ = event->reason() != Qt::MouseFocusReason;
    handler_.ButtonFocusIn(*this);
    ui::StateCaptionButton::focusInEvent(event);
}

// The style's focus outline is faint among two hundred cells: a cell reached by key gets a
// frame of its own. A clicked cell looks as it always has.
void CellButton::paintEvent(QPaintEvent* event)
{
    ui::StateCaptionButton::paintEvent(event);
    if (!framed_ || !hasFocus())
        return;
    // On the button's outermost pixels, clear of even the widest caption.
    QPainter painter(this);
    const QColor frame = palette().color(QPalette::Highlight);
    const int w = width(), h = height(), t = kFocusFrameWidth;
    for (const QRect& edge :
         {QRect(0, 0, w, t), QRect(0, h - t, w, t), QRect(0, 0, t, h), QRect(w - t, 0, t, h)})
        painter.fillRect(edge, frame);
}

} // namespace switching
