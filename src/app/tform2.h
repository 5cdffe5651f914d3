#pragma once

#include <QWidget>

#include <functional>

// The registration questionnaire "Анкета". What the trainee enters is kept in the edits
// only; nothing in the workbench reads it.
class TForm2 : public QWidget {
public:
    explicit TForm2(std::function<void()> showMainWindow);

private:
    void Button1Click();
    void Button2Click();

    std::function<void()> showMainWindow_;
};
