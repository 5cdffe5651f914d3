#pragma once

#include "lesson/cross_connect_field.h"
#include "switching/cell_button.h"

#include <QWidget>

#include <array>

class QPushButton;
class QTabWidget;

namespace switching {

// The page of the five cross-connect fields, one station tab each. Each cell shows its
// caption in the fields' model and passes the trainee's gestures and keys on to it. A field
// is one stop of the Tab order; the arrows, Home and End walk its cells.
class SwitchingPage : public QWidget, private CellHandler {
    Q_OBJECT

public:
    explicit SwitchingPage(lesson::CrossConnectFields& fields, QWidget* parent = nullptr);

    // The button of `cell`, or null when the station's field has no such cell.
    QPushButton* cellButton(const lesson::Cell& cell) const;

    QTabWidget* pageControl() const { return stationTabs_; }

private:
    void buildField(lesson::CrossConnectField& field, QWidget* sheet);
    void addCell(QWidget* panel, lesson::CrossConnectField& field, const lesson::Cell& cell);
    CellButton* button(const lesson::Cell& cell) const;

    // The one place where a cell learns its new caption from the model.
    void showCaption(const lesson::CrossConnectField& field, const lesson::Cell& cell);

    // One handler per event for the whole family of cells; the field's model decides.
    void ButtonClick(const lesson::Cell& cell);
    void ButtonMouseMove(const lesson::Cell& target) override;
    bool ButtonKeyPress(const CellButton& button, const QKeyEvent& event) override;
    void ButtonFocusIn(CellButton& button) override;

    lesson::CrossConnectFields& fields_;
    QTabWidget* stationTabs_;
    // Each field's buttons by the place of their cell.
    std::array<std::array<CellButton*, lesson::kCellPlaces>, lesson::kStations.size()> buttons_{};
    // The cell of each field that the Tab key stops at: the one that had the focus last.
    std::array<CellButton*, lesson::kStations.size()> tabStops_{};
};

} // namespace switching
