/*
 * Keeps the accessible descriptions of the check buttons in step with the marks on the board:
 * tell() sets one, and an event filter clears them all when the board is painted with no marks.
 */
#include "indication/spoken_verdicts.h"

#include "ui/surface.h"

#include <QEvent>
#include <QWidget>

namespace indication {

SpokenVerdicts::SpokenVerdicts(ui::Surface* board)
    : QObject(board), board_(board), buttons_(channelChecks().size())
{
    board_->installEventFilter(this);
}

// The entries start as null and are dereferenced by tell() and the filter, so every check needs
// its button before the board's first paint.
void SpokenVerdicts::addButton(int check, QWidget* button)
{
    buttons_[check] = button;
}

void SpokenVerdicts::tell(int check, Verdict verdict)
{
    buttons_[check]->setAccessibleDescription(
        verdict == Verdict::Green ? QStringLiteral("исправен") : QStringLiteral("неисправен"));
}

bool SpokenVerdicts::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == board_ && event->type() == QEvent::Paint && board_->markCount() == 0)
        for (QWidget* button : buttons_)
            button->setAccessibleDescription({});
    return QObject::eventFilter(watched, event);
}

} // namespace indication
