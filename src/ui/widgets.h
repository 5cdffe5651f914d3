#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <utility>

class QAbstractButton;
class QPushButton;

namespace ui {

// The pages are laid out in fixed pixel positions; these builders place one control each.

// A label at `pos`, sized to its text (an empty one when it gets a text), plain text,
// transparent over what lies beneath.
QLabel* label(QWidget* parent, const QString& text, QPoint pos, const QFont& font,
              const QColor& colour = QColor(0, 0, 0));

// Gives a widget an opaque background of `colour`, in `role` of its palette.
void setOpaque(QWidget* widget, const QColor& colour, QPalette::ColorRole role = QPalette::Window);

// A push button at `geometry`.
QPushButton* button(QWidget* parent, const QString& text, const QRect& geometry);

// Gives the widget the palette it has with `colours`, each in its role.
void setColours(QWidget* widget,
                std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours);

// Sets the text colour of a button, label or edit.
void setTextColour(QWidget* widget, const QColor& colour);

// A page that places its controls by hand holds them all: it is no smaller than they reach
// from its top-left corner, hidden ones included. One with a layout, one that says how small
// it may become, or one with no controls yet is left to itself.
void keepWholeWhenSmall(QWidget* page);

enum class Bevel { None, Lowered, Raised };

// A panel with a one-pixel inner and outer bevel, in the look of the lesson's equipment.
class Panel : public QFrame {
    Q_OBJECT

public:
    Panel(QWidget* parent, const QRect& geometry, Bevel inner = Bevel::None,
          Bevel outer = Bevel::Raised);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel inner_;
    Bevel outer_;
};

} // namespace ui
