#pragma once

#include "switching/cell.h"

#include <QWidget>

namespace switching {

// The page of the five cross-connect fields.
class SwitchingPage : public QWidget, public CaptionSource {
public:
    explicit SwitchingPage(QWidget* parent = nullptr);

    QString caption(const Cell& cell) const override;
};

}  // namespace switching
