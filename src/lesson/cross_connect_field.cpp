/*
 * Keeps one caption per cell of a station and, once constructed, changes them through the
 * protocol's step functions. A gesture looks up the cell's role and pair, apply() passes both
 * captions to the step, and setCaption() stores the results. No connection state is stored beside
 * the captions: stateOf() derives it from them each time.
 */
#include "lesson/cross_connect_field.h"

namespace lesson {

CrossConnectField::CrossConnectField(Station station, QObject* parent)
    : QObject(parent), station_(station)
{
    // Places this station has no cell for keep an empty string, which caption() then returns.
    for (const Cell& cell : fieldCells(station))
        captions_[cellPlace(cell)] = kFreeCaption;
}

QString CrossConnectField::caption(const Cell& cell) const
{
    // cellPlace() ignores the station, so without this test another station's cell would read a
    // caption from this field.
    const int place = cell.station == station_ ? cellPlace(cell) : -1;
    return place < 0 ? QString() : captions_[place];
}

void CrossConnectField::click(const Cell& cell)
{
    if (cell.station != station_)
        return;
    const CellRole role = roleOf(cell);
    if (role.role == Role::Source)
        apply(&select, *role.pair);
    else if (role.role == Role::Target)
        apply(&attach, *role.pair);
}

void CrossConnectField::pointerOver(const Cell& cell)
{
    if (cell.station != station_)
        return;
    const CellRole role = roleOf(cell);
    if (role.role == Role::Target)
        apply(&complete, *role.pair);
}

void CrossConnectField::enter(const Cell& cell)
{
    if (cell.station != station_)
        return;
    const CellRole role = roleOf(cell);
    if (role.role == Role::Target && stateOf(*role.pair) == PairState::Attached)
        apply(&complete, *role.pair);
    else
        click(cell);
}

int CrossConnectField::completePairCount() const
{
    int count = 0;
    for (const Pair& pair : crossConnectPlan())
        if (pair.source.station == station_ && stateOf(pair) == PairState::Complete)
            ++count;
    return count;
}

void CrossConnectField::apply(Step step, const Pair& pair)
{
    const PairCaptions after = step({caption(pair.source), caption(pair.target)}, pair);
    // The source is stored and signalled first; a directly connected slot still reads the target's
    // old caption at that moment.
    setCaption(pair.source, after.source);
    setCaption(pair.target, after.target);
}

PairState CrossConnectField::stateOf(const Pair& pair) const
{
    return pairState({caption(pair.source), caption(pair.target)}, pair);
}

void CrossConnectField::setCaption(const Cell& cell, const QString& caption)
{
    QString& shown = captions_[cellPlace(cell)];
    if (shown == caption)
        return;
    // Stored before the signal, so a slot that calls caption() gets the new text.
    shown = caption;
    Q_EMIT captionChanged(cell);
}

CrossConnectFields::CrossConnectFields()
{
    for (Station s : kStations)
        fields_[stationIndex(s)] = std::make_unique<CrossConnectField>(s);
}

} // namespace lesson
