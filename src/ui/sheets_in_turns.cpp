#include "ui/sheets_in_turns.h"

#include "ui/screen_reader.h"
#include "ui/widgets.h"

#include <QTabWidget>

#include <algorithm>

namespace ui {
namespace {

// The first control on `sheet` that Tab would reach, in the window's focus order.
void focusFirstControl(QWidget* sheet)
{
    for (QWidget* w = sheet->nextInFocusChain(); w != sheet; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr &&
            w->isVisibleTo(sheet) && w->isEnabled() && sheet->isAncestorOf(w)) {
            w->setFocus();
            return;
        }
    }
}

} // namespace

SheetsInTurns::SheetsInTurns(QTabWidget* tabs, std::function<void(int)> fill, Sheets when)
    : tabs_(tabs), fill_(std::move(fill)), filled_(std::size_t(tabs->count()), false)
{
    if (when == Sheets::AllAtOnce) {
        while (fillNext()) {
        }
        return;
    }
    if (tabs->currentIndex() >= 0)
        this->fill(tabs->currentIndex());
    later_ = true;
    shown_ = QObject::connect(tabs, &QTabWidget::currentChanged, tabs,
                              [this](int index) { this->fill(index); });
}

SheetsInTurns::~SheetsInTurns()
{
    QObject::disconnect(shown_);
}

bool SheetsInTurns::fillNext()
{
    const auto next = std::find(filled_.begin(), filled_.end(), false);
    if (next == filled_.end())
        return false;
    fill(int(next - filled_.begin()));
    return true;
}

bool SheetsInTurns::allFilled() const
{
    return std::ranges::all_of(filled_, std::identity{});
}

void SheetsInTurns::fill(int index)
{
    if (index < 0 || filled_[std::size_t(index)])
        return;
    filled_[std::size_t(index)] = true;
    const BuildingOffScreen quiet;
    QWidget* sheet = tabs_->widget(index);
    fill_(index);
    if (later_)
        keepWholeWhenSmall(sheet);
    // Controls made on a sheet already on screen wait for a show of their own, as the sheet's
    // own show would have given them.
    if (sheet->isVisible())
        for (QWidget* control : sheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide))
                control->show();
    // A key that changes the tab from inside the sheet left (Ctrl+Tab) moves the focus before
    // the sheet is filled: finding no control on it, Qt gives the focus to the bare sheet.
    // The sheet's first control takes it, as it would have on a sheet filled in its turn.
    if (sheet->hasFocus())
        focusFirstControl(sheet);
}

} // namespace ui
