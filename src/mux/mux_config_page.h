#pragma once

#include "lesson/card_catalogue.h"
#include "lesson/station.h"

#include <QWidget>

#include <array>

class QComboBox;
class QCompleter;
class QStringListModel;
class QTabWidget;

namespace ui {
class Surface;
}

namespace mux {

// "Конфигурирование MUX": one tab per station with the scheme to follow, the drawn front
// panel and a slot box under each of its sixteen slots. A right card appears on the panel
// at once; the boxes' texts are the whole state of the exercise.
class MuxConfigPage : public QWidget {
    Q_OBJECT

public:
    explicit MuxConfigPage(QWidget* parent = nullptr);

    // The box under a station's slot, for those that read or follow its text.
    const QComboBox* slotBox(lesson::Station station, int slot) const
    {
        return slotBoxes_[lesson::stationIndex(station)][slot];
    }

protected:
    // Leaving the page or minimising the window: the panels are drawn anew when they come back.
    void hideEvent(QHideEvent* event) override;

private:
    void addStationTab(lesson::Station station);
    // The front panels without card faces, the slot boxes as they are.
    void clearCardFaces();

    // The selection handler of every slot box, ComboBox1 … ComboBox80.
    void ComboBoxClick(lesson::Station station, int slot, const QString& entry);

    QTabWidget* stationTabs_;
    QStringListModel* catalogue_;
    QCompleter* noCompletion_;
    std::array<ui::Surface*, 5> panels_{};
    std::array<std::array<QComboBox*, lesson::kSlotCount>, lesson::kStations.size()> slotBoxes_{};
};

} // namespace mux
