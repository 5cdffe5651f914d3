#pragma once

#include "lesson/cell.h"
#include "ui/state_button.h"

class QKeyEvent;

namespace switching {

class CellButton;

// What a cell's gestures and keys go to: the page that binds the cells to their field.
class CellHandler {
public:
    // The pointer moved over the cell.
    virtual void ButtonMouseMove(const lesson::Cell& cell) = 0;
    // A key on the cell; false for a key that the button handles as any button does.
    virtual bool ButtonKeyPress(const CellButton& button, const QKeyEvent& event) = 0;
    virtual void ButtonFocusIn(CellButton& button) = 0;

protected:
    ~CellHandler() = default;
};

// A cell's button: it stands where the field's layout puts its cell, is named after the cell
// for tests and screen readers, and hands its pointer moves, keys and focus to its handler.
class CellButton : public ui::StateCaptionButton {
public:
    CellButton(CellHandler& handler, const lesson::Cell& cell, const QString& caption,
               QWidget* panel);

    const lesson::Cell& cell() const { return cell_; }
    QString placeName() const override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CellHandler& handler_;
    lesson::Cell cell_;
    bool framed_ = false;
};

} // namespace switching
