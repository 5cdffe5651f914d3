#pragma once

#include "lesson/lesson.h"

#include <QWidget>

#include <array>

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
class MuxConfigPage : public QWidget {
    Q_OBJECT

public:
    explicit MuxConfigPage(lesson::Lesson& lesson, QWidget* parent = nullptr);

protected:
    // Leaving the page or minimising the window: the panels are drawn anew when they come back.
    void hideEvent(QHideEvent* event) override;

private:
    void addStationTab(lesson::Station station);
    // The front panels without card faces, the slot boxes as they are.
    void clearCardFaces();

    // The selection handler of every slot box, ComboBox1 … ComboBox80.
    void ComboBoxClick(lesson::Station station, int slot, const QString& entry);

    lesson::Lesson& lesson_;
    QTabWidget* stationTabs_;
    QStringListModel* catalogue_;
    QCompleter* noCompletion_;
    std::array<ui::Surface*, 5> panels_{};
};

} // namespace mux
