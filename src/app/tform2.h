#pragma once

#include <QWidget>

#include <array>
#include <functional>

namespace ui {
class Panel;
}

// The registration questionnaire "Анкета". What the trainee enters is kept in the edits
// only; nothing in the workbench reads it.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(std::function<void()> showMainWindow);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Button1Click();
    void Button2Click();

    std::function<void()> showMainWindow_;
    std::array<ui::Panel*, 3> strips_{};
};
