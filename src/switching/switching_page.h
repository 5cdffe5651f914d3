#pragma once

#include "lesson/cross_connect_field.h"
#include "switching/cell_button.h"
#include "ui/sheets_in_turns.h"

#include <QWidget>

#include <array>
#include <optional>

class QPushButton;
class QTabWidget;

namespace switching {

// The page of the five cross-connect fields, one station tab each. Each cell shows its
// caption in the fields' model and passes the trainee's gestures and keys on to it. A field
// is one stop of the Tab order; the arrows, Home and End walk its cells.
class SwitchingPage : public QWidget, public ui::BuiltInTurns, private CellHandler {
    Q_OBJECT

public:
    // `sheets` says whether the fields off the screen come later, a field per part.
    explicit SwitchingPage(lesson::CrossConnectFields& fields,
                           ui::Sheets sheets = ui::Sheets::AllAtOnce, QWidget* parent = nullptr);

    bool buildNextPart() override { return sheets_->fillNext(); }
    bool builtWhole() const override { return sheets_->allFilled(); }

    // The button of `cell`, or null when the station's field has no such cell or is not
    // built yet.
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
    std::optional<ui::SheetsInTurns> sheets_;
};

} // namespace switching
