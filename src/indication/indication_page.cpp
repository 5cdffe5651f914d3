#include "indication/indication_page.h"

#include "indication/board_checks.h"
#include "indication/indicator_board.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/surface.h"
#include "ui/widgets.h"

#include <QPushButton>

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

} // namespace

IndicationPage::IndicationPage(const lesson::CaptionSource& captions, QWidget* parent)
    : QWidget(parent), captions_(captions)
{
    // Created first, so that every label and button lies over it.
    board_ = new ui::Surface(this, QRect(QPoint(0, 0), kBoardSize), drawBoard);
    board_->setObjectName(QStringLiteral("PaintBox10"));
    board_->setAccessibleName(QStringLiteral("Табло индикаторов каналов"));
    board_->setAccessibleDescription(
        QStringLiteral("Индикатор канала загорается зелёным, если канал соединён верно, и "
                       "красным, если нет"));

    addLabels(this);

    const auto& checks = boardChecks();
    checkButtons_.resize(checks.size());
    QWidget* previous = nullptr;
    for (int i : checksInTabOrder()) {
        QPushButton* b = ui::button(this, kCheckCaption, buttonGeometry(checks[i].place));
        b->setObjectName(checks[i].buttonName);
        b->setAccessibleName(accessibleNameOf(checks[i].channel));
        checkButtons_[static_cast<std::size_t>(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { CheckButtonClick(i); });
        if (previous)
            setTabOrder(previous, b);
        previous = b;
    }
}

void IndicationPage::hideEvent(QHideEvent* event)
{
    board_->clearMarks();
    for (QPushButton* b : checkButtons_)
        b->setAccessibleDescription({});
    QWidget::hideEvent(event);
}

void IndicationPage::CheckButtonClick(int check)
{
    const BoardCheck& c = boardChecks()[check];
    const lesson::Verdict verdict = lesson::checkChannel(captions_, c);
    const QColor fill = verdict == lesson::Verdict::Green ? ui::colour::Lime : ui::colour::Red;
    board_->drawMark(check, [&c, fill](QPainter& p) { paintIndicator(p, c.place, fill); });
    // A screen reader hears what the light shows.
    checkButtons_[static_cast<std::size_t>(check)]->setAccessibleDescription(
        verdict == lesson::Verdict::Green ? QStringLiteral("исправен")
                                          : QStringLiteral("неисправен"));
}

} // namespace indication
