#pragma once

#include "lesson/card_catalogue.h"
#include "lesson/cell.h"
#include "lesson/field_cells.h"
#include "lesson/protocol.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>

namespace lesson {

// The captions of one station's cross-connect field, cell by cell: the exercise's whole state,
// which the cells show. Gestures and keys come in by cell and go through the protocol, one
// short method each.
class CrossConnectField : public QObject {
    Q_OBJECT

public:
    explicit CrossConnectField(Station station, QObject* parent = nullptr);

    Station station() const { return station_; }

    // The caption of `cell`; empty for a cell of another station or one this field lacks.
    QString caption(const Cell& cell) const;

    // A click on `cell`: selects a source, attaches a target; other cells ignore it.
    void click(const Cell& cell);

    // The pointer moving over `cell`: completes its pair once the target is attached.
    void pointerOver(const Cell& cell);

    // Enter on `cell`, the keyboard's own step: on an attached target it completes the pair, as
    // the pointer moving over it does; on any other cell it is a click.
    void enter(const Cell& cell);

    // How many of the station's pairs show each other's address in both cells.
    int completePairCount() const;

Q_SIGNALS:
    // The caption of `cell` has changed.
    void captionChanged(const lesson::Cell& cell);

private:
    using Step = PairCaptions (*)(PairCaptions, const Pair&);
    void apply(Step step, const Pair& pair);
    PairState stateOf(const Pair& pair) const;
    void setCaption(const Cell& cell, const QString& caption);

    Station station_;
    std::array<QString, kCellPlaces> captions_;
};

// The five stations' fields: what the switching page shows and the channel checks read.
class CrossConnectFields : public CaptionSource {
public:
    CrossConnectFields();

    CrossConnectField& field(Station station) { return *fields_[stationIndex(station)]; }
    const CrossConnectField& field(Station station) const
    {
        return *fields_[stationIndex(station)];
    }

    QString caption(const Cell& cell) const override { return field(cell.station).caption(cell); }

private:
    std::array<std::unique_ptr<CrossConnectField>, kStations.size()> fields_;
};

} // namespace lesson
