/*
 * Lays out three captioned edits and two buttons, and leads both buttons to the callback given at
 * construction. The constructor makes the strips with no width and resizeEvent supplies it, so the
 * strips have to exist before the first resize event arrives.
 */
#include "app/tform2.h"

#include "app/keyboard.h"
#include "app/outer_geometry.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

struct Strip {
    const char* label;
    QPoint labelPos;
};

// One row per strip, top to bottom, with the caption's position inside its strip. The
// constructor's loop and strips_ both count three, so a row added here needs both changed.
constexpr Strip kStrips[] = {
    {"Фамилия", {24, 32}},
    {"Имя", {24, 24}},
    {"Группа", {24, 24}},
};

constexpr int kStripHeight = 80;

} // namespace

TForm2::TForm2(std::function<void()> showMainWindow) : showMainWindow_(std::move(showMainWindow))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Анкета"));
    setAttribute(Qt::WA_QuitOnClose, false); // closing only hides it; the main window ends the run

    auto* panel = new ui::Panel(this, {});
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);

    QWidget* previous = nullptr;
    for (int i = 0; i < 3; ++i) {
        // Strip i starts at 80 * i: the three cover 0 to 240 and end above the buttons at 328.
        // Their names run from Panel2 to Panel4, as Panel1 is the panel around them.
        strips_[i] = new ui::Panel(panel, {0, kStripHeight * i, 0, kStripHeight});
        strips_[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 2));
        const QString caption = QString::fromUtf8(kStrips[i].label);
        QLabel* label = ui::label(strips_[i], caption, kStrips[i].labelPos, ui::font(24, ui::Bold),
                                  ui::colour::Maroon);
        auto* edit = new QLineEdit(strips_[i]);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edit->setGeometry(152, 32, 241, 28);
        edit->setFont(ui::font(16, ui::Bold));
        edit->setAccessibleName(caption);
        label->setBuddy(edit);
        // The first edit has nothing to follow; the finished chain is Edit1, Edit2, Edit3,
        // Button1, Button2.
        if (previous)
            setTabOrder(previous, edit);
        previous = edit;
    }
    auto* cancel = ui::button(panel, QStringLiteral("Отмена"), {40, 328, 75, 25});
    cancel->setObjectName(QStringLiteral("Button1"));
    auto* enter = ui::button(panel, QStringLiteral("Ввести"), {320, 328, 75, 25});
    enter->setObjectName(QStringLiteral("Button2"));
    setTabOrder(previous, cancel);
    setTabOrder(cancel, enter);
    connect(cancel, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(enter, &QPushButton::clicked, this, [this] { Button2Click(); });

    app::closeOnEscape(this);
    new app::OuterGeometry(this, {192, 109, 416, 403});
}

void TForm2::resizeEvent(QResizeEvent* event)
{
    // The strips span the window's width, at their fixed heights.
    for (ui::Panel* strip : strips_)
        strip->resize(event->size().width(), kStripHeight);
}

void TForm2::Button1Click()
{
    // The callback must not be empty, since calling an empty std::function throws.
    showMainWindow_();
}

// Entering keeps nothing beyond the edits, so it does what "Отмена" does.
void TForm2::Button2Click()
{
    Button1Click();
}
