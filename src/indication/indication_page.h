#pragma once

#include "switching/cell.h"

#include <QWidget>

namespace indication {

// The indicator board with its 88 channel checks; reads the cross-connect captions only.
class IndicationPage : public QWidget {
public:
    explicit IndicationPage(const switching::CaptionSource& captions, QWidget* parent = nullptr);

private:
    const switching::CaptionSource& captions_;
};

}  // namespace indication
