#pragma once

#include "network/wavelength_check.h"
#include "ui/station.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace network {

// The ring of the five stations and the wavelengths of its five links.
class NetworkBuildingPage : public QWidget {
public:
    explicit NetworkBuildingPage(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RadioButtonMouseMove(ui::Station station);
    void Panel2MouseMove();
    void Button1Click();

    std::array<QRadioButton*, ui::kStations.size()> radioButtons_{};
    std::array<QLabel*, ui::kStations.size()> roleLabels_{};
    std::array<QLineEdit*, std::tuple_size_v<WavelengthTexts>> edits_{};
    QWidget* panel_ = nullptr;
    QLabel* hint_ = nullptr;
};

} // namespace network
