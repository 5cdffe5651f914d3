#pragma once

#include "lesson/cross_connect_field.h"
#include "switching/cell_walk.h"

#include <QHash>
#include <QWidget>

#include <array>
#include <vector>

class QKeyEvent;
class QPushButton;
class QTabWidget;

namespace switching {

class CellButton;

// The page of the five cross-connect fields, one station tab each. Each cell shows its
// caption in the fields' model and passes the trainee's gestures and keys on to it. A field
// is one stop of the Tab order; the arrows, Home and End walk its cells.
class SwitchingPage : public QWidget {
    Q_OBJECT

public:
    explicit SwitchingPage(lesson::CrossConnectFields& fields, QWidget* parent = nullptr);

    // The button of `cell`, or null when the station's field has no such cell.
    QPushButton* cellButton(const lesson::Cell& cell) const;

    QTabWidget* pageControl() const { return stationTabs_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class CellButton;

    void buildField(lesson::CrossConnectField& field, QWidget* sheet);
    QPushButton* addCell(QWidget* panel, lesson::CrossConnectField& field, const lesson::Cell& cell,
                         QPoint pos);

    // One handler per event for the whole family of cells; the field's model decides.
    void ButtonClick(const lesson::Cell& cell);
    void ButtonMouseMove(const lesson::Cell& target);
    // A key on a cell; false for a key that the button handles as any button does.
    bool ButtonKeyPress(const CellButton& button, const QKeyEvent& event);
    void ButtonFocusIn(CellButton& button);

    // A field's cells in the order they were laid out, with their places on the station page,
    // and the one of them that the Tab key stops at: the cell that had the focus last.
    struct FieldWalk {
        std::vector<CellButton*> cells;
        std::vector<QRect> places;
        CellButton* tabStop = nullptr;
    };

    lesson::CrossConnectFields& fields_;
    QTabWidget* stationTabs_;
    // Each field's buttons by the place of their cell.
    std::array<std::array<QPushButton*, lesson::kCellPlaces>, lesson::kStations.size()> buttons_{};
    std::array<FieldWalk, lesson::kStations.size()> walks_;
    QHash<const QObject*, lesson::Cell> targets_;
};

} // namespace switching
