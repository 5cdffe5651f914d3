#pragma once

#include "lesson/lesson.h"
#include "ui/sheets_in_turns.h"

#include <QWidget>

#include <array>
#include <optional>

class QCompleter;
class QStringListModel;
class QTabWidget;

namespace ui {
class Surface;
}

namespace mux {

// "Конфигурирование MUX": one tab per station with the scheme to follow, the drawn front
// panel and a slot box under each of its sixteen slots. A right card appears on the panel
// at once. The lesson keeps what each box shows and the choices it accepted.
class MuxConfigPage : public QWidget, public ui::BuiltInTurns {
    Q_OBJECT

public:
    // `sheets` says whether the station tabs off the screen come later, a tab per part.
    explicit MuxConfigPage(lesson::Lesson& lesson, ui::Sheets sheets = ui::Sheets::AllAtOnce,
                           QWidget* parent = nullptr);

    bool buildNextPart() override { return sheets_->fillNext(); }
    bool builtWhole() const override { return sheets_->allFilled(); }

protected:
    // Leaving the page or minimising the window: the panels are drawn anew when they come back.
    void hideEvent(QHideEvent* event) override;

private:
    void fillStationTab(lesson::Station station, QWidget* sheet);
    // The front panels without card faces, the slot boxes as they are.
    void clearCardFaces();

    // The selection handler of every slot box, ComboBox1 … ComboBox80.
    void ComboBoxClick(lesson::Station station, int slot, const QString& entry);

    lesson::Lesson& lesson_;
    QTabWidget* stationTabs_;
    QStringListModel* catalogue_;
    QCompleter* noCompletion_;
    // Null until their tab is filled.
    std::array<ui::Surface*, 5> panels_{};
    std::optional<ui::SheetsInTurns> sheets_;
};

} // namespace mux
