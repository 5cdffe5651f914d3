#pragma once

#include <QWidget>

namespace app {
class HtmlView;
}

// The goal-of-work window "Цель работы".
class TForm3 : public QWidget {
    Q_OBJECT

public:
    TForm3();

private:
    void FormActivate();

    app::HtmlView* view_;
};
