#pragma once

#include "lesson/lesson.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class Surface;
}

namespace network {

// Per multiplexer: choose the connection type, then type the commands that register it;
// registered multiplexers are drawn into the map of the ring. The lesson keeps and judges
// what is typed.
class RegistrationPage : public QWidget {
    Q_OBJECT

public:
    explicit RegistrationPage(lesson::Lesson& lesson, QWidget* parent = nullptr);

protected:
    // Leaving the page or minimising the window: the map is drawn anew, empty, when it comes
    // back; the station labels stay.
    void hideEvent(QHideEvent* event) override;

private:
    // ComboBox81Change … ComboBox85Change.
    void ComboBoxChange(lesson::Station station, const QString& text);
    // Button635Click, Button655Click, Button659Click, Button782Click, Button783Click.
    void CheckButtonClick(lesson::Station station);

    struct Block {
        QComboBox* type = nullptr;
        QPlainTextEdit* commands = nullptr;
        QPushButton* check = nullptr;
        QLabel* mapLabel = nullptr;
    };
    lesson::Lesson& lesson_;
    std::array<Block, lesson::kStations.size()> blocks_;
    ui::Surface* map_ = nullptr;
};

} // namespace network
