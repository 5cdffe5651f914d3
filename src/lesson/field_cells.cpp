/*
 * Lists the cells of a station's field from its slot plan and words their names. cellName() goes
 * through cellsName() to cellRowName(), so a single cell and a range of cells share one wording.
 */
#include "lesson/field_cells.h"

namespace lesson {

std::vector<CardPanel> cardPanels(Station station)
{
    const SlotPlan& plan = slotPlan(station);
    std::vector<CardPanel> panels;
    for (int slot = kSlotCount - 1; slot >= 0; --slot) {
        const Card card = plan[slot];
        // The LAN and 4ToP cards get no panel because fieldCells() adds their cells itself, as the
        // LAN row and the aggregate rows.
        if (card == Card::Lan || card == Card::ToP4 || card == Card::Empty)
            continue;
        panels.push_back({slot, card, cardPorts(card)});
    }
    return panels;
}

std::vector<Cell> fieldCells(Station station)
{
    std::vector<Cell> cells;
    for (int port = 0; port < kAggregatePorts; ++port)
        for (int t = 0; t < kTimeslots; ++t)
            cells.push_back(Cell::aggregate(station, port, t));
    const int lan = lanSlot(station);
    for (int i = 0; i < kLanPorts; ++i)
        cells.push_back(Cell::port(station, lan, i));
    for (const CardPanel& panel : cardPanels(station))
        for (int i = 0; i < panel.ports; ++i)
            cells.push_back(Cell::port(station, panel.slot, i));
    return cells;
}

QString aggregatePortName(int port)
{
    return QStringLiteral("0,%1").arg(port);
}

Card cardOf(const Cell& cell)
{
    // Only for port cells, whose row is a slot; an aggregate cell's row is a port number, so
    // cellRowName() deals with those before it calls this.
    return slotPlan(cell.station)[cell.row];
}

QString cellName(const Cell& cell)
{
    return cellsName(cell, QString::number(cell.index), false);
}

QString cellRowName(const Cell& cell)
{
    if (cell.kind == Cell::Kind::Aggregate)
        return cardName(Card::ToP4) + QLatin1Char(' ') + aggregatePortName(cell.row);
    const Card card = cardOf(cell);
    if (card == Card::Lan)
        return cardName(card) + QStringLiteral(" (слот %1)").arg(cell.row);
    // Each arg() fills the lowest-numbered marker left, so the slot has to be passed before the
    // card name.
    return QStringLiteral("слот %1 «%2»").arg(cell.row).arg(cardName(card));
}

QString cellsName(const Cell& first, const QString& indices, bool several)
{
    if (first.kind == Cell::Kind::Aggregate)
        return cellRowName(first) + QStringLiteral(", КИ ") + indices;
    return cellRowName(first) + (several ? QStringLiteral(", порты ") : QStringLiteral(", порт ")) +
           indices;
}

} // namespace lesson
