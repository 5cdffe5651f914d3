#pragma once

#include "lesson/lesson.h"

#include <QWidget>

#include <array>

class QLabel;
class QRadioButton;

namespace network {

// The ring of the five stations and the wavelengths of its five links, which the lesson
// keeps and judges.
class NetworkBuildingPage : public QWidget {
    Q_OBJECT

public:
    explicit NetworkBuildingPage(lesson::Lesson& lesson, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RadioButtonMouseMove(lesson::Station station);
    void Panel2MouseMove();
    void Button1Click();

    lesson::Lesson& lesson_;
    std::array<QRadioButton*, lesson::kStations.size()> radioButtons_{};
    std::array<QLabel*, lesson::kStations.size()> roleLabels_{};
    QWidget* wavelengthPanel_ = nullptr;
    QLabel* inputHint_ = nullptr;
};

} // namespace network
