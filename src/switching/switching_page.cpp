/*
 * Builds a tab of cell buttons for each station and carries events between the buttons and the
 * station's field model. Clicks, pointer moves and the enter key go to the model; its
 * captionChanged signal comes back through showCaption, which updates the button and tells the
 * screen reader. Walking keys stay on the page: they move the focus, and the cell that receives it
 * becomes its field's only Tab stop. A field may be built later than the page, so a cell's button
 * can be null until then.
 */
#include "switching/switching_page.h"

#include "lesson/keys.h"
#include "switching/cell_walk.h"
#include "switching/field_layout.h"
#include "ui/announcement.h"
#include "ui/fonts.h"
#include "ui/screen_reader.h"
#include "ui/widgets.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace switching {
namespace {

using lesson::Cell;
using lesson::kAggregatePorts;
using lesson::kLanPorts;
using lesson::kTimeslots;
using lesson::Station;
using ui::Bevel;

// The port column numbers this many rows; a card with more ports than AK8 would have cells without
// a number beside them.
constexpr int kMaxCardPorts = lesson::cardPorts(lesson::Card::AK8);

// One label holds all the numbers, so the spaces alone set their pitch: five between one-digit
// numbers, four from 9 to 10, three between two-digit ones. Changing a gap shifts every number
// after it off its cell.
const char* const kTimeslotNumbers =
    "0     1     2     3     4     5     6     7     8     9    10   11   12   13   14   15   16   "
    "17   18   19   20   21   22   23   24   25   26   27   28   29   30   31";

QLabel* boldLabel(QWidget* parent, const QString& text, QPoint pos, int pixelHeight)
{
    return ui::label(parent, text, pos, ui::font(pixelHeight, ui::Bold));
}

// The label's text centred across the width of its panel.
void centreLabel(QLabel* label, int top)
{
    // On a card panel 41 pixels wide, a label of 17 goes to x = 12.
    label->move((label->parentWidget()->width() - label->width()) / 2, top);
}

// Empty for an action that does not walk, which lets ButtonKeyPress tell the two kinds apart.
std::optional<Walk> walkOf(lesson::KeyAction action)
{
    using lesson::KeyAction;
    switch (action) {
    case KeyAction::CellLeft: return Walk::Left;
    case KeyAction::CellRight: return Walk::Right;
    case KeyAction::CellUp: return Walk::Up;
    case KeyAction::CellDown: return Walk::Down;
    case KeyAction::CellRowStart: return Walk::RowStart;
    case KeyAction::CellRowEnd: return Walk::RowEnd;
    default: return std::nullopt;
    }
}

} // namespace

SwitchingPage::SwitchingPage(lesson::CrossConnectFields& fields, ui::Sheets sheets, QWidget* parent)
    : QWidget(parent), fields_(fields)
{
    stationTabs_ = new QTabWidget(this);
    stationTabs_->setObjectName(QStringLiteral("PageControl3"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stationTabs_);

    for (Station s : lesson::kStations) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(11 + lesson::stationIndex(s)));
        stationTabs_->addTab(sheet, lesson::stationTabCaption(s));
    }
    // Comes after the tabs are added: the builder is given only an index, which it uses both for
    // the tab's sheet and for the station. The two agree because the tabs were added in the order
    // of kStations.
    sheets_.emplace(
        stationTabs_,
        [this](int index) {
            buildField(fields_.field(lesson::kStations[std::size_t(index)]),
                       stationTabs_->widget(index));
        },
        sheets);
}

// Lays out one station's field on its empty sheet: header, aggregate rows, LAN row, port column,
// card panels. The order counts, since the first cell added, timeslot 0 of aggregate port 0,
// becomes the field's first Tab stop.
void SwitchingPage::buildField(lesson::CrossConnectField& field, QWidget* sheet)
{
    const Station station = field.station();
    auto* header = new ui::Panel(sheet, headerRect(), Bevel::Raised, Bevel::Lowered);
    // Stretched so that the numbers keep the pitch of the cells below them with the
    // substituted font.
    QFont numbers = ui::font(17, ui::Bold);
    numbers.setStretch(106);
    ui::label(header, QString::fromLatin1(kTimeslotNumbers), {88, 8}, numbers);

    // Each row and card is a group that a screen reader names as its lettering does.
    auto row = [&](int index, const QString& name, const QString& number, const Cell& first) {
        auto* panel = new ui::Panel(sheet, rowRect(index), Bevel::Lowered);
        panel->setAccessibleName(lesson::cellRowName(first));
        ui::forgetUnheardInterface(panel);
        boldLabel(panel, name, {24, 16}, 11);
        boldLabel(panel, number, {32, 3}, 11);
        return panel;
    };
    for (int port = 0; port < kAggregatePorts; ++port) {
        QWidget* panel = row(port, lesson::cardName(lesson::Card::ToP4),
                             lesson::aggregatePortName(port), Cell::aggregate(station, port, 0));
        for (int t = 0; t < kTimeslots; ++t)
            addCell(panel, field, Cell::aggregate(station, port, t));
    }
    const int lan = lesson::lanSlot(station);
    // The LAN row takes the index after the last aggregate port, the same one that cellGeometry
    // uses for its cells.
    QWidget* lanRow = row(kAggregatePorts, lesson::cardName(lesson::Card::Lan),
                          QString::number(lan), Cell::port(station, lan, 0));
    for (int i = 0; i < kLanPorts; ++i)
        addCell(lanRow, field, Cell::port(station, lan, i));

    auto* portColumn = new ui::Panel(sheet, portColumnRect(), Bevel::Lowered);
    // The column's panel and the card panels have the same top, so the same offset within each
    // puts a number beside its cells; the 4 pixels set the digits a little below the cell's edge.
    for (int p = 0; p < kMaxCardPorts; ++p)
        boldLabel(portColumn, QString::number(p), {8, cardCellTop(p) + 4}, 17);

    const std::vector<lesson::CardPanel> cards = lesson::cardPanels(station);
    // `k` counts panels from the left and only places the panel; the cells and the lettering go by
    // the card's slot.
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const lesson::CardPanel& card = cards[k];
        auto* panel = new ui::Panel(sheet, cardRect(static_cast<int>(k)), Bevel::Lowered);
        panel->setAccessibleName(lesson::cellRowName(Cell::port(station, card.slot, 0)));
        ui::forgetUnheardInterface(panel);
        // The empty position is provisional: centreLabel sets both coordinates once the label has
        // its width.
        centreLabel(boldLabel(panel, QString::number(card.slot), {}, 17), 8);
        centreLabel(boldLabel(panel, lesson::cardName(card.card), {}, 13), 32);
        for (int p = 0; p < card.ports; ++p)
            addCell(panel, field, Cell::port(station, card.slot, p));
    }

    // Connected only when all the cells stand, because showCaption uses the button without a null
    // test. A caption changed earlier is not lost: addCell reads the current one from the model.
    connect(&field, &lesson::CrossConnectField::captionChanged, this,
            [this, &field](const Cell& cell) { showCaption(field, cell); });
}

// Makes the button and enters it in the tables by which the page finds it again. Its position
// comes from CellButton, so `panel` must be the row or card that the cell's geometry is counted
// from.
void SwitchingPage::addCell(QWidget* panel, lesson::CrossConnectField& field, const Cell& cell)
{
    auto* cellButton = new CellButton(*this, cell, field.caption(cell), panel);
    // The field's first cell is its Tab stop until another cell takes the focus; the others
    // still take it when clicked, as every button does.
    CellButton*& tabStop = tabStops_[lesson::stationIndex(cell.station)];
    if (tabStop == nullptr)
        tabStop = cellButton;
    else
        cellButton->setFocusPolicy(Qt::ClickFocus);
    buttons_[lesson::stationIndex(cell.station)][lesson::cellPlace(cell)] = cellButton;

    // Inert cells get no handler; the model would ignore them anyway.
    const lesson::Role role = lesson::roleOf(cell).role;
    // The handler keeps a copy of the cell, since the reference may be to a temporary of the
    // building loop.
    if (role != lesson::Role::Inert)
        connect(cellButton, &QPushButton::clicked, this, [this, cell] { ButtonClick(cell); });
    // Only a target heeds the pointer moving over it.
    if (role == lesson::Role::Target)
        cellButton->setMouseTracking(true);
}

// Null both for a cell without a place, whose negative index must not reach the array, and for one
// whose button is not built yet.
CellButton* SwitchingPage::button(const Cell& cell) const
{
    const int place = lesson::cellPlace(cell);
    return place < 0 ? nullptr : buttons_[lesson::stationIndex(cell.station)][place];
}

QPushButton* SwitchingPage::cellButton(const Cell& cell) const
{
    return button(cell);
}

void SwitchingPage::showCaption(const lesson::CrossConnectField& field, const Cell& cell)
{
    CellButton* shown = button(cell);
    const QString caption = field.caption(cell);
    // Set before the event goes out, so that a screen reader that asks in reply finds the new
    // caption.
    shown->setText(caption);
    // The caption is the cell's accessible description.
    QAccessibleEvent changed(shown, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    // Away from the focus, the cell says which it is.
    ui::announce(shown,
                 shown->hasFocus() ? caption : shown->placeName() + QStringLiteral(": ") + caption);
}

void SwitchingPage::ButtonClick(const Cell& cell)
{
    fields_.field(cell.station).click(cell);
}

void SwitchingPage::ButtonMouseMove(const Cell& target)
{
    fields_.field(target.station).pointerOver(target);
}

// True means that the key is used up; on false CellButton passes it on to the ordinary button
// handling.
bool SwitchingPage::ButtonKeyPress(const CellButton& button, const QKeyEvent& event)
{
    const std::optional<lesson::KeyAction> action =
        lesson::actionOf(lesson::KeyPlace::CrossConnectField, event.keyCombination());
    if (!action)
        return false;
    const Cell& cell = button.cell();
    if (*action == lesson::KeyAction::CellEnter) {
        // A repeat is of a key held down, perhaps since before the focus came here: only a
        // press of its own on the cell counts.
        if (!event.isAutoRepeat())
            fields_.field(cell.station).enter(cell);
        // A repeat is used up as well, though it does nothing: otherwise the held key would go on
        // to the button's own handling.
        return true;
    }
    const std::optional<Walk> walk = walkOf(*action);
    if (!walk)
        return false;
    // Either reason is a keyboard one, so CellButton draws its frame around the cell reached.
    const bool back = *walk == Walk::Left || *walk == Walk::Up || *walk == Walk::RowStart;
    // `this->` is needed because the parameter hides the method of the same name. At the edge of
    // the field walkFrom gives the same cell: the focus stays, and the key still counts as used.
    this->button(walkFrom(cell, *walk))
        ->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

// Moves the field's Tab stop to the cell that took the focus, by key or by click, so that Tab
// later returns to it. A focused cell has been through addCell, so its field already has a stop to
// take over from.
void SwitchingPage::ButtonFocusIn(CellButton& button)
{
    CellButton*& tabStop = tabStops_[lesson::stationIndex(button.cell().station)];
    if (tabStop == &button)
        return;
    // The old stop must give up Tab, or the field would gather one more stop with each cell
    // visited.
    tabStop->setFocusPolicy(Qt::ClickFocus);
    button.setFocusPolicy(Qt::StrongFocus);
    tabStop = &button;
}

} // namespace switching
