#include "indication/indication_page.h"

#include "indication/spoken_verdicts.h"

#include "indication/channel_check.h"
#include "indication/indicator_board.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/surface.h"
#include "ui/widgets.h"

#include <QPushButton>

#include <algorithm>

namespace indication {
namespace {

using switching::Direction;

struct BoardLabel {
    const char* text;
    QPoint left;
    QPoint right; // (0, 0): none on the right half
    const QColor* colour;
    int height;
};

// clang-format off
constexpr std::array<BoardLabel, 10> kLabels{{
    {"Вид соединения",    {24, 8},   {656, 8},   &ui::colour::Navy,   19},
    {"А-В",               {264, 8},  {904, 8},   &ui::colour::Navy,   19},
    {"Б-Г",               {408, 8},  {1040, 8},  &ui::colour::Navy,   19},
    {"А-Д",               {544, 8},  {1176, 8},  &ui::colour::Navy,   19},
    {"Прямой абонент ЦБ", {16, 128}, {},         &ui::colour::Maroon, 16},
    {"Вынос абонентской", {40, 360}, {},         &ui::colour::Maroon, 13},
    {"ОЦК",               {80, 624}, {720, 72},  &ui::colour::Maroon, 16},
    {"ЛВС",               {},        {720, 126}, &ui::colour::Maroon, 16},
    {"Транзит КТЧ",       {},        {696, 272}, &ui::colour::Maroon, 16},
    {"Прямой абонент МБ", {},        {656, 576}, &ui::colour::Maroon, 16},
}};
// clang-format on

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

QString accessibleNameOf(const switching::Channel& c)
{
    return kCheckCaption + QStringLiteral(": ") + switching::directionName(c.direction) +
           QStringLiteral(", ") + switching::connectionKindName(c.kind) +
           QStringLiteral(", канал ") + QString::number(c.number);
}

std::vector<int> checksInTabOrder()
{
    const auto& checks = channelChecks();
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

IndicationPage::IndicationPage(const switching::CaptionSource& captions, QWidget* parent)
    : QWidget(parent), captions_(captions)
{
    // Created first, so that every label and button lies over it.
    paintBox10_ = new ui::Surface(this, QRect(QPoint(0, 0), kBoardSize), drawBoard);
    paintBox10_->setObjectName(QStringLiteral("PaintBox10"));
    paintBox10_->setAccessibleName(QStringLiteral("Табло индикаторов каналов"));
    paintBox10_->setAccessibleDescription(
        QStringLiteral("Индикатор канала загорается зелёным, если канал соединён верно, и "
                       "красным, если нет"));
    verdicts_ = new SpokenVerdicts(paintBox10_);

    for (const BoardLabel& l : kLabels)
        for (QPoint pos : {l.left, l.right})
            if (!pos.isNull())
                ui::label(this, QString::fromUtf8(l.text), pos, ui::font(l.height, ui::Bold),
                          *l.colour);

    const auto& checks = channelChecks();
    QWidget* previous = nullptr;
    for (int i : checksInTabOrder()) {
        QPushButton* b = ui::button(this, kCheckCaption, buttonGeometry(checks[i].place));
        b->setObjectName(checks[i].buttonName);
        b->setAccessibleName(accessibleNameOf(checks[i].channel));
        verdicts_->addButton(i, b);
        connect(b, &QPushButton::clicked, this, [this, i] { CheckButtonClick(i); });
        if (previous)
            setTabOrder(previous, b);
        previous = b;
    }
}

void IndicationPage::CheckButtonClick(int check)
{
    const ChannelCheck& c = channelChecks()[check];
    const Verdict verdict = checkChannel(captions_, c);
    const QColor fill = verdict == Verdict::Green ? ui::colour::Lime : ui::colour::Red;
    paintBox10_->drawMark(check, [&c, fill](QPainter& p) { paintIndicator(p, c.place, fill); });
    verdicts_->tell(check, verdict);
}

} // namespace indication
