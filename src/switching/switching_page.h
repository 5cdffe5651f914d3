#pragma once

#include "lesson/cross_connect_field.h"

#include <QHash>
#include <QWidget>

#include <array>

class QPushButton;
class QTabWidget;

namespace switching {

// The page of the five cross-connect fields, one station tab each. Each cell shows its
// caption in the fields' model and passes the trainee's gestures on to it.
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
    void buildField(lesson::CrossConnectField& field, QWidget* sheet);
    QPushButton* addCell(QWidget* panel, lesson::CrossConnectField& field, const lesson::Cell& cell,
                         QPoint pos);
    QPushButton*& buttonSlot(const lesson::Cell& cell);

    // One handler per event for the whole family of cells; the field's model decides.
    void ButtonClick(const lesson::Cell& cell);
    void ButtonMouseMove(const lesson::Cell& target);

    struct FieldButtons {
        std::array<std::array<QPushButton*, lesson::kTimeslots>, lesson::kAggregatePorts>
            aggregate{};
        std::array<std::array<QPushButton*, lesson::kLanPorts>, lesson::kSlotCount> ports{};
    };

    lesson::CrossConnectFields& fields_;
    QTabWidget* stationTabs_;
    std::array<FieldButtons, lesson::kStations.size()> buttons_{};
    QHash<const QObject*, lesson::Cell> targets_;
};

} // namespace switching
