#include "mux/slot_box.h"

#include "mux/card_catalogue.h"
#include "ui/colours.h"
#include "ui/fonts.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>

#include <array>
#include <utility>

namespace mux {
namespace {

// clang-format off
// The box numbers by station (rows) and slot 0 … 15 (columns).
constexpr std::array<std::array<int, kSlotCount>, 5> kComboBoxNumbers{{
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
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
    }
};

} // namespace

int comboBoxNumber(ui::Station station, int slot)
{
    return kComboBoxNumbers[ui::stationIndex(station)][slot];
}

SlotBox::SlotBox(QWidget* parent, QAbstractItemModel* catalogue, Choice onChoice)
    : QComboBox(parent), onChoice_(std::move(onChoice))
{
    setEditable(true);
    // Typed text never enters the catalogue, which all boxes share.
    setInsertPolicy(QComboBox::NoInsert);
    setModel(catalogue);
    setCurrentIndex(-1);
    setFont(ui::font(9, ui::Bold));
    QPalette p = palette();
    p.setColor(QPalette::Base, ui::colour::Silver);
    p.setColor(QPalette::Button, ui::colour::Silver);
    setPalette(p);

    connect(this, &QComboBox::activated, this, [this](int index) {
        if (std::exchange(listClosing_, false))
            onChoice_(itemText(index));
    });
}

void SlotBox::showPopup()
{
    // The list is built on first use only, so that the page's 80 boxes start cheaply.
    if (!std::exchange(rowsSized_, true))
        view()->setItemDelegate(new RowDelegate(this));
    QComboBox::showPopup();
}

void SlotBox::hidePopup()
{
    // A row taken from the list closes the list and is reported as activated right after,
    // within the same event; Return in the edit or leaving it activates without the list.
    listClosing_ = true;
    QMetaObject::invokeMethod(
        this, [this] { listClosing_ = false; }, Qt::QueuedConnection);
    QComboBox::hidePopup();
}

} // namespace mux
