#pragma once

#include "lesson/station.h"
#include "lesson/wavelength_check.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace network {

// The ring of the five stations and the wavelengths of its five links.
class NetworkBuildingPage : public QWidget {
    Q_OBJECT

public:
    explicit NetworkBuildingPage(QWidget* parent = nullptr);

    // What Edit1 … Edit10 show now, and each edit, for those that follow its changes.
    lesson::WavelengthTexts wavelengthTexts() const;
    const QLineEdit* wavelengthEdit(std::size_t index) const { return wavelengthEdits_[index]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RadioButtonMouseMove(lesson::Station station);
    void Panel2MouseMove();
    void Button1Click();

    std::array<QRadioButton*, lesson::kStations.size()> radioButtons_{};
    std::array<QLabel*, lesson::kStations.size()> roleLabels_{};
    std::array<QLineEdit*, std::tuple_size_v<lesson::WavelengthTexts>> wavelengthEdits_{};
    QWidget* wavelengthPanel_ = nullptr;
    QLabel* inputHint_ = nullptr;
};

} // namespace network
