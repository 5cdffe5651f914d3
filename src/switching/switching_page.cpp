#include "switching/switching_page.h"

#include "ui/cached_button.h"
#include "ui/fonts.h"
#include "ui/state_button.h"
#include "ui/widgets.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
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

constexpr QSize kCellSize{32, 27};

// Rows: the timeslot header, then the four aggregate rows and the LAN row below it.
constexpr int kRowLeft = 16;
constexpr int kRowWidth = 1209;
constexpr int kRowHeight = 33;
constexpr int kHeaderTop = 24;
constexpr int kFirstRowTop = 56;
constexpr int kRowCellLeft = 78;
constexpr int kRowCellPitch = 35;
constexpr int kRowCellTop = 4;

// Card panels: the port-number column, then one panel per tributary card.
constexpr int kCardTop = 296;
constexpr int kCardHeight = 321;
constexpr int kPortColumnWidth = 33;
constexpr int kCardLeft = 48;
constexpr int kCardPitch = 40;
constexpr int kCardWidth = 41;
constexpr int kCardCellLeft = 8;
constexpr int kCardCellTop = 60;
constexpr int kCardCellPitch = 32;

constexpr int kMaxCardPorts = lesson::cardPorts(lesson::Card::AK8);

const char* const kTimeslotNumbers =
    "0     1     2     3     4     5     6     7     8     9    10   11   12   13   14   15   16   "
    "17   18   19   20   21   22   23   24   25   26   27   28   29   30   31";

// The two cells whose names the lesson's material refers to; the others are named by
// station and address.
struct NamedCell {
    Cell cell;
    const char* objectName;
};
constexpr std::array<NamedCell, 2> kNamedCells{{
    {Cell::port(Station::A, 1, 0), "Button197"},
    {Cell::aggregate(Station::A, 0, 1), "Button2"},
}};

QString objectNameOf(const Cell& cell)
{
    for (const NamedCell& n : kNamedCells)
        if (n.cell == cell)
            return QString::fromLatin1(n.objectName);
    return QStringLiteral("Cell") + QLatin1Char(lesson::stationLatinLetter(cell.station)) +
           QLatin1Char('_') + lesson::cellAddress(cell);
}

QString rowLabel(int port)
{
    return QStringLiteral("0,") + QString::number(port);
}

QString accessibleNameOf(const Cell& cell, lesson::Card card)
{
    const QString station = lesson::stationTabCaption(cell.station) + QStringLiteral(", ");
    if (cell.kind == Cell::Kind::Aggregate)
        return station + QStringLiteral("поток ") + rowLabel(cell.row) +
               QStringLiteral(", канальный интервал ") + QString::number(cell.index);
    return station + QStringLiteral("слот ") + QString::number(cell.row) + QStringLiteral(", ") +
           lesson::cardName(card) + QStringLiteral(", порт ") + QString::number(cell.index);
}

// Long addresses in a smaller font; idle timeslots, which never carry anything, struck out.
const QFont* cellFont(const Cell& cell)
{
    static const QFont small = ui::font(9);
    static const QFont smallIdle = ui::font(9, ui::StrikeOut);
    static const QFont idle = ui::font(11, ui::StrikeOut);
    if (cell.kind != Cell::Kind::Aggregate)
        return nullptr;
    const bool smallRow = lesson::showsLongAddresses(cell);
    if (lesson::isIdleTimeslot(cell.index))
        return smallRow ? &smallIdle : &idle;
    return smallRow ? &small : nullptr;
}

QLabel* boldLabel(QWidget* parent, const QString& text, QPoint pos, int pixelHeight)
{
    return ui::label(parent, text, pos, ui::font(pixelHeight, ui::Bold));
}

// The label's text centred across the width of its panel.
void centreLabel(QLabel* label, int top)
{
    label->move((label->parentWidget()->width() - label->width()) / 2, top);
}

std::optional<Walk> walkOf(int key)
{
    switch (key) {
    case Qt::Key_Left: return Walk::Left;
    case Qt::Key_Right: return Walk::Right;
    case Qt::Key_Up: return Walk::Up;
    case Qt::Key_Down: return Walk::Down;
    case Qt::Key_Home: return Walk::RowStart;
    case Qt::Key_End: return Walk::RowEnd;
    default: return std::nullopt;
    }
}

} // namespace

// A cell's button, which knows its cell and its place in the field's walk and leaves its keys
// and its focus to the page.
class CellButton : public ui::CachedButton {
public:
    CellButton(SwitchingPage& page, const Cell& cell, int place, const QString& caption,
               QWidget* panel)
        : ui::CachedButton(caption, panel), page_(page), cell_(cell), place_(place)
    {
    }

    const Cell& cell() const { return cell_; }
    int place() const { return place_; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!page_.ButtonKeyPress(*this, *event))
            ui::CachedButton::keyPressEvent(event);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        // A focus given back (the window activated again, a popup closed) keeps its frame.
        if (event->reason() != Qt::ActiveWindowFocusReason &&
            event->reason() != Qt::PopupFocusReason)
            framed_ = event->reason() != Qt::MouseFocusReason;
        page_.ButtonFocusIn(*this);
        ui::CachedButton::focusInEvent(event);
    }

    // The style's focus outline is faint among two hundred cells: a cell reached by key gets a
    // frame of its own. A clicked cell looks as it always has.
    void paintEvent(QPaintEvent* event) override
    {
        ui::CachedButton::paintEvent(event);
        if (!framed_ || !hasFocus())
            return;
        // On the button's outermost pixels, clear of even the widest caption.
        QPainter painter(this);
        const QColor frame = palette().color(QPalette::Highlight);
        const int w = width(), h = height(), t = kFocusFrameWidth;
        for (const QRect& edge :
             {QRect(0, 0, w, t), QRect(0, h - t, w, t), QRect(0, 0, t, h), QRect(w - t, 0, t, h)})
            painter.fillRect(edge, frame);
    }

private:
    static constexpr int kFocusFrameWidth = 2;

    SwitchingPage& page_;
    Cell cell_;
    int place_;
    bool framed_ = false;
};

SwitchingPage::SwitchingPage(lesson::CrossConnectFields& fields, QWidget* parent)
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
        buildField(fields_.field(s), sheet);
        stationTabs_->addTab(sheet, lesson::stationTabCaption(s));
    }
}

void SwitchingPage::buildField(lesson::CrossConnectField& field, QWidget* sheet)
{
    const Station station = field.station();
    auto* header = new ui::Panel(sheet, {{kRowLeft, kHeaderTop}, QSize(kRowWidth, kRowHeight)},
                                 Bevel::Raised, Bevel::Lowered);
    // Stretched so that the numbers keep the pitch of the cells below them with the
    // substituted font.
    QFont numbers = ui::font(17, ui::Bold);
    numbers.setStretch(106);
    ui::label(header, QString::fromLatin1(kTimeslotNumbers), {88, 8}, numbers);

    // Each row and card is a group that a screen reader names as its lettering does.
    auto row = [&](int index, const QString& name, const QString& number, const QString& group) {
        auto* panel = new ui::Panel(
            sheet, {{kRowLeft, kFirstRowTop + kRowHeight * index}, QSize(kRowWidth, kRowHeight)},
            Bevel::Lowered);
        panel->setAccessibleName(group);
        boldLabel(panel, name, {24, 16}, 11);
        boldLabel(panel, number, {32, 3}, 11);
        return panel;
    };
    auto rowCellPos = [](int k) { return QPoint(kRowCellLeft + kRowCellPitch * k, kRowCellTop); };

    for (int port = 0; port < kAggregatePorts; ++port) {
        QWidget* panel = row(port, lesson::cardName(lesson::Card::ToP4), rowLabel(port),
                             lesson::cellRowName(Cell::aggregate(station, port, 0)));
        for (int t = 0; t < kTimeslots; ++t)
            addCell(panel, field, Cell::aggregate(station, port, t), rowCellPos(t));
    }
    const int lan = lesson::lanSlot(station);
    QWidget* lanRow = row(kAggregatePorts, lesson::cardName(lesson::Card::Lan),
                          QString::number(lan), lesson::cellRowName(Cell::port(station, lan, 0)));
    for (int i = 0; i < kLanPorts; ++i)
        addCell(lanRow, field, Cell::port(station, lan, i), rowCellPos(i));

    auto* portColumn = new ui::Panel(
        sheet, {{kRowLeft, kCardTop}, QSize(kPortColumnWidth, kCardHeight)}, Bevel::Lowered);
    for (int p = 0; p < kMaxCardPorts; ++p)
        boldLabel(portColumn, QString::number(p), {8, 64 + kCardCellPitch * p}, 17);

    const std::vector<lesson::CardPanel> cards = lesson::cardPanels(station);
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const lesson::CardPanel& card = cards[k];
        auto* panel = new ui::Panel(sheet,
                                    {{kCardLeft + kCardPitch * static_cast<int>(k), kCardTop},
                                     QSize(kCardWidth, kCardHeight)},
                                    Bevel::Lowered);
        panel->setAccessibleName(lesson::cellRowName(Cell::port(station, card.slot, 0)));
        centreLabel(boldLabel(panel, QString::number(card.slot), {}, 17), 8);
        centreLabel(boldLabel(panel, lesson::cardName(card.card), {}, 13), 32);
        for (int p = 0; p < card.ports; ++p)
            addCell(panel, field, Cell::port(station, card.slot, p),
                    {kCardCellLeft, kCardCellTop + kCardCellPitch * p});
    }

    connect(&field, &lesson::CrossConnectField::captionChanged, this,
            [this, &field](const Cell& cell) {
                QPushButton* button = cellButton(cell);
                button->setText(field.caption(cell));
                // The caption is the cell's accessible description.
                QAccessibleEvent changed(button, QAccessible::DescriptionChanged);
                QAccessible::updateAccessibility(&changed);
            });
}

QPushButton* SwitchingPage::addCell(QWidget* panel, lesson::CrossConnectField& field,
                                    const Cell& cell, QPoint pos)
{
    FieldWalk& walk = walks_[lesson::stationIndex(cell.station)];
    auto* button = new CellButton(*this, cell, static_cast<int>(walk.cells.size()),
                                  field.caption(cell), panel);
    button->setGeometry({pos, kCellSize});
    walk.cells.push_back(button);
    walk.places.push_back(button->geometry().translated(panel->pos()));
    // The field's first cell is its Tab stop until another cell takes the focus; the others
    // still take it when clicked, as every button does.
    if (walk.tabStop == nullptr)
        walk.tabStop = button;
    else
        button->setFocusPolicy(Qt::ClickFocus);
    button->setObjectName(objectNameOf(cell));
    if (const QFont* font = cellFont(cell))
        button->setFont(*font);
    const lesson::Card card = cell.kind == Cell::Kind::Port
                                  ? lesson::slotPlan(cell.station)[cell.row]
                                  : lesson::Card::ToP4;
    button->setAccessibleName(accessibleNameOf(cell, card));
    ui::announceCaptionAsState(button);
    buttons_[lesson::stationIndex(cell.station)][lesson::cellPlace(cell)] = button;

    // Inert cells get no handler; the model would ignore them anyway.
    const lesson::Role role = lesson::roleOf(cell).role;
    if (role != lesson::Role::Inert)
        connect(button, &QPushButton::clicked, this, [this, cell] { ButtonClick(cell); });
    if (role == lesson::Role::Target) {
        button->setMouseTracking(true);
        button->installEventFilter(this);
        targets_.insert(button, cell);
    }
    return button;
}

QPushButton* SwitchingPage::cellButton(const Cell& cell) const
{
    const int place = lesson::cellPlace(cell);
    return place < 0 ? nullptr : buttons_[lesson::stationIndex(cell.station)][place];
}

bool SwitchingPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        const auto* button = static_cast<QWidget*>(watched);
        if (button->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            const auto target = targets_.constFind(watched);
            if (target != targets_.cend())
                ButtonMouseMove(*target);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SwitchingPage::ButtonClick(const Cell& cell)
{
    fields_.field(cell.station).click(cell);
}

void SwitchingPage::ButtonMouseMove(const Cell& target)
{
    fields_.field(target.station).pointerOver(target);
}

bool SwitchingPage::ButtonKeyPress(const CellButton& button, const QKeyEvent& event)
{
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const Cell& cell = button.cell();
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        // A repeat is of a key held down, perhaps since before the focus came here: only a
        // press of its own on the cell counts.
        if (!event.isAutoRepeat())
            fields_.field(cell.station).enter(cell);
        return true;
    }
    const std::optional<Walk> walk = walkOf(event.key());
    if (!walk)
        return false;
    const FieldWalk& field = walks_[lesson::stationIndex(cell.station)];
    const bool back = *walk == Walk::Left || *walk == Walk::Up || *walk == Walk::RowStart;
    field.cells[walkFrom(field.places, button.place(), *walk)]->setFocus(
        back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

void SwitchingPage::ButtonFocusIn(CellButton& button)
{
    FieldWalk& field = walks_[lesson::stationIndex(button.cell().station)];
    if (field.tabStop == &button)
        return;
    field.tabStop->setFocusPolicy(Qt::ClickFocus);
    button.setFocusPolicy(Qt::StrongFocus);
    field.tabStop = &button;
}

} // namespace switching
