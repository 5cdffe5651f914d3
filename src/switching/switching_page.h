#pragma once

#include "switching/field_layout.h"
#include "switching/protocol.h"

#include <QHash>
#include <QWidget>

#include <array>

class QPushButton;
class QTabWidget;

namespace switching {

// The page of the five cross-connect fields, one station tab each. The captions of the
// cells are the exercise's whole state; the indication page reads them through
// CaptionSource.
class SwitchingPage : public QWidget, public CaptionSource {
    Q_OBJECT

public:
    explicit SwitchingPage(QWidget* parent = nullptr);

    QString caption(const Cell& cell) const override;

    // The button of `cell`, or null when the station's field has no such cell.
    QPushButton* cellButton(const Cell& cell) const;

    QTabWidget* pageControl() const { return pageControl3_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Step = PairCaptions (*)(PairCaptions, const Pair&);

    void buildField(ui::Station station, QWidget* sheet);
    QPushButton* addCell(QWidget* panel, const Cell& cell, QPoint pos);
    QPushButton*& slotOf(const Cell& cell);

    // One handler per event for the whole family of cells, driven by the plan.
    void ButtonClick(const CellRole& role);
    void ButtonMouseMove(const Pair& pair);
    void apply(Step step, const Pair& pair);

    struct Field {
        std::array<std::array<QPushButton*, kTimeslots>, kAggregatePorts> aggregate{};
        std::array<std::array<QPushButton*, kLanPorts>, mux::kSlotCount> ports{};
    };

    QTabWidget* pageControl3_;
    std::array<Field, ui::kStations.size()> fields_{};
    QHash<const QObject*, const Pair*> targets_;
};

} // namespace switching
