#include "mux/slot_box.h"

#include "lesson/card_catalogue.h"
#include "ui/colours.h"
#include "ui/widgets.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <array>
#include <utility>

namespace mux {
namespace {

// clang-format off
// The box numbers by station (rows) and slot 0 … 15 (columns).
constexpr std::array<std::array<int, lesson::kSlotCount>, 5> kComboBoxNumbers{{
    { 1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 15, 16},  // А
    {32, 31, 30, 29, 28, 27, 26, 25, 24, 17, 23, 22, 21, 20, 19, 18},  // Б
    {48, 47, 46, 45, 44, 43, 42, 41, 40, 33, 39, 38, 37, 36, 35, 34},  // В
    {64, 63, 62, 61, 60, 59, 58, 57, 56, 49, 55, 54, 53, 52, 51, 50},  // Г
    {80, 79, 78, 77, 76, 75, 74, 73, 72, 65, 71, 70, 69, 68, 67, 66},  // Д
}};
// clang-format on

constexpr int kRowHeight = 12;

// Rows of the dropped list, as low as the box's small font allows.
class RowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
    }
};

} // namespace

int comboBoxNumber(lesson::Station station, int slot)
{
    return kComboBoxNumbers[lesson::stationIndex(station)][slot];
}

SlotBox::SlotBox(QWidget* parent, QAbstractItemModel* catalogue, QCompleter* noCompletion,
                 Choice onChoice)
    : QComboBox(parent), onChoice_(std::move(onChoice))
{
    // Built in the order that keeps the dropped list unbuilt until it is first opened: the
    // font comes from the parent (a font change would build it), and the edit is fitted
    // directly because making the box editable builds the list in menu-like styles.
    ui::setColours(this,
                   {{QPalette::Base, ui::colour::Silver}, {QPalette::Button, ui::colour::Silver}});
    setModel(catalogue);
    // Typed text is never judged, so the boxes complete nothing. Fitting the edit with a
    // completer of no words keeps the box from building its own completer over the
    // catalogue, which cost more than all the rest of the page's start-up.
    auto* edit = new QLineEdit;
    edit->setCompleter(noCompletion);
    setLineEdit(edit);
    // Typed text never enters the catalogue, which all boxes share.
    setInsertPolicy(QComboBox::NoInsert);
    setCurrentIndex(-1);

    connect(this, &QComboBox::activated, this, [this](int index) {
        if (std::exchange(listClosing_, false))
            onChoice_(itemText(index));
    });
}

void SlotBox::showPopup()
{
    listClosing_ = false;
    // The list is built on first use only, so that the page's 80 boxes start cheaply.
    if (!std::exchange(rowsSized_, true))
        view()->setItemDelegate(new RowDelegate(this));
    QComboBox::showPopup();
}

void SlotBox::hidePopup()
{
    // A row taken from the list closes the list and is reported as activated right after.
    listClosing_ = true;
    QComboBox::hidePopup();
}

// Every other way to an activation (Return or arrow keys in the edit, the edit losing the
// focus with a matching text, the wheel) starts with one of these events.
void SlotBox::keyPressEvent(QKeyEvent* event)
{
    listClosing_ = false;
    QComboBox::keyPressEvent(event);
}

void SlotBox::focusOutEvent(QFocusEvent* event)
{
    listClosing_ = false;
    QComboBox::focusOutEvent(event);
}

void SlotBox::wheelEvent(QWheelEvent* event)
{
    listClosing_ = false;
    QComboBox::wheelEvent(event);
}

} // namespace mux

#include "slot_box.moc"
