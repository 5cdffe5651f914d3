#include "indication/indication_page.h"

#include "indication/board_checks.h"
#include "indication/indicator_board.h"
#include "ui/announcement.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/screen_reader.h"
#include "ui/surface.h"
#include "ui/widgets.h"

#include <QHelpEvent>
#include <QPushButton>
#include <QToolTip>

#include <algorithm>

namespace indication {
namespace {

using lesson::Direction;

constexpr int kHeaderHeight = 19;

// The focus runs through the buttons column by column, some columns upwards.
struct TabRun {
    Half half;
    Direction column;
    bool downwards;
};

// clang-format off
constexpr std::array<TabRun, 6> kTabOrder{{
    {Half::Left,  Direction::AV, true},
    {Half::Left,  Direction::BG, false},
    {Half::Right, Direction::AV, false},
    {Half::Left,  Direction::AD, false},
    {Half::Right, Direction::BG, true},
    {Half::Right, Direction::AD, true},
}};
// clang-format on

const QString kCheckCaption = QStringLiteral("Проверить");

// The column headers of both halves, then the name of each section's kind.
void addLabels(QWidget* page)
{
    const QFont header = ui::font(kHeaderHeight, ui::Bold);
    for (const HalfColumns& h : kHalves)
        ui::label(page, QStringLiteral("Вид соединения"), h.kindHeader, header, ui::colour::Navy);
    for (std::size_t d = 0; d < lesson::kDirections.size(); ++d)
        for (const HalfColumns& h : kHalves)
            ui::label(page, lesson::directionName(lesson::kDirections[d]), h.pairHeader[d], header,
                      ui::colour::Navy);
    for (const Section& s : kSections)
        ui::label(page, lesson::connectionKindName(s.kind), s.label,
                  ui::font(s.labelHeight, ui::Bold), ui::colour::Maroon);
}

QString accessibleNameOf(const lesson::Channel& c)
{
    return kCheckCaption + QStringLiteral(": ") + lesson::directionName(c.direction) +
           QStringLiteral(", ") + lesson::connectionKindName(c.kind) + QStringLiteral(", канал ") +
           QString::number(c.number);
}

std::vector<int> checksInTabOrder()
{
    const auto& checks = boardChecks();
    std::vector<int> order;
    for (const TabRun& run : kTabOrder) {
        std::vector<int> column;
        for (int i = 0; i < static_cast<int>(checks.size()); ++i) {
            const BoardPlace& p = checks[i].place;
            if (kSections[p.section].half == run.half && p.column == run.column)
                column.push_back(i);
        }
        std::sort(column.begin(), column.end(), [&checks](int a, int b) {
            const BoardPlace& pa = checks[a].place;
            const BoardPlace& pb = checks[b].place;
            return std::pair(pa.section, pa.row) < std::pair(pb.section, pb.row);
        });
        if (!run.downwards)
            std::reverse(column.begin(), column.end());
        order.insert(order.end(), column.begin(), column.end());
    }
    return order;
}

// A keyboard user meets the tooltip below the button, where the pointer would have shown it;
// once the focus has settled, since the toolkit drops a tooltip shown while it moves.
void showToolTipOf(QPushButton* button)
{
    QMetaObject::invokeMethod(
        button,
        [button] {
            if (!button->toolTip().isEmpty())
                QToolTip::showText(button->mapToGlobal(QPoint(0, button->height())),
                                   button->toolTip(), button);
        },
        Qt::QueuedConnection);
}

bool isKeyboardFocus(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

} // namespace

IndicationPage::IndicationPage(const lesson::CaptionSource& captions, lesson::CheckHints hints,
                               QWidget* parent)
    : QWidget(parent), captions_(captions), hints_(hints)
{
    // Created first, so that every label and button lies over it.
    board_ = new ui::Surface(this, QRect(QPoint(0, 0), kBoardSize), drawBoard);
    board_->setObjectName(QStringLiteral("PaintBox10"));
    board_->setAccessibleName(QStringLiteral("Табло индикаторов каналов"));
    board_->setAccessibleDescription(
        QStringLiteral("Индикатор канала загорается зелёным, если канал соединён верно, и "
                       "красным, если нет"));
    board_->installEventFilter(this);

    addLabels(this);

    const auto& checks = boardChecks();
    checkButtons_.resize(checks.size());
    verdicts_.resize(checks.size());
    QWidget* previous = nullptr;
    for (int i : checksInTabOrder()) {
        QPushButton* b = ui::button(this, kCheckCaption, buttonGeometry(checks[i].place));
        b->setObjectName(checks[i].buttonName);
        b->setAccessibleName(accessibleNameOf(checks[i].channel));
        ui::forgetUnheardInterface(b);
        checkButtons_[static_cast<std::size_t>(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { CheckButtonClick(i); });
        b->installEventFilter(this);
        if (previous)
            setTabOrder(previous, b);
        previous = b;
    }
}

void IndicationPage::hideEvent(QHideEvent* event)
{
    clearVerdicts();
    QWidget::hideEvent(event);
}

bool IndicationPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == board_ && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const auto& checks = boardChecks();
        for (std::size_t i = 0; i < checks.size(); ++i) {
            const QRect indicator = indicatorBox(checks[i].place);
            const QString tip = toolTipOf(i);
            if (indicator.contains(help->pos()) && !tip.isEmpty()) {
                QToolTip::showText(help->globalPos(), tip, board_, indicator);
                return true;
            }
        }
        QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::FocusIn &&
        isKeyboardFocus(static_cast<QFocusEvent*>(event)->reason())) {
        const auto button = std::find(checkButtons_.begin(), checkButtons_.end(), watched);
        if (button != checkButtons_.end())
            showToolTipOf(*button);
    }
    return QWidget::eventFilter(watched, event);
}

void IndicationPage::CheckButtonClick(int check)
{
    const BoardCheck& c = boardChecks()[check];
    showVerdict(check, {lesson::checkChannel(captions_, c), hints_ == lesson::CheckHints::Shown
                                                                ? lesson::explainCheck(captions_, c)
                                                                : QString()});
}

void IndicationPage::showVerdict(int check, const Shown& shown)
{
    const auto i = static_cast<std::size_t>(check);
    verdicts_[i] = shown;
    const BoardPlace& place = boardChecks()[i].place;
    const QColor fill =
        shown.verdict == lesson::Verdict::Green ? ui::colour::Lime : ui::colour::Red;
    board_->drawMark(check, [&place, fill](QPainter& p) { paintIndicator(p, place, fill); });
    // A screen reader hears what the light shows, and where the channel breaks; the tooltip
    // says the same to the eye, in words that need no colour.
    const QString word = lesson::verdictWord(shown.verdict);
    QPushButton* button = checkButtons_[i];
    button->setToolTip(toolTipOf(i));
    button->setAccessibleDescription(shown.hint.isEmpty() ? word
                                                          : word + QLatin1Char('\n') + shown.hint);
    ui::announce(button, button->accessibleDescription());
    // Pressed from the keyboard: its new tooltip shows as it would on taking the focus.
    if (button->hasFocus() && !button->underMouse())
        showToolTipOf(button);
}

void IndicationPage::clearVerdicts()
{
    board_->clearMarks();
    for (std::size_t i = 0; i < verdicts_.size(); ++i) {
        // Only the verdicts shown are taken back: Qt tells of a description set even to the
        // same text, and 88 of them at each leaving of the page would flood a screen reader.
        if (!verdicts_[i])
            continue;
        verdicts_[i].reset();
        checkButtons_[i]->setToolTip({});
        checkButtons_[i]->setAccessibleDescription({});
    }
}

QString IndicationPage::toolTipOf(std::size_t check) const
{
    const std::optional<Shown>& shown = verdicts_[check];
    if (!shown)
        return {};
    return shown->hint.isEmpty() ? lesson::verdictWord(shown->verdict) : shown->hint;
}

} // namespace indication
