/*
 * Builds the whole channel table once, in the constructor: a painted grid below, text labels above
 * it, and numbers taken from lesson::channelCount. Rows follow lesson::kConnectionKinds and
 * columns follow lesson::kDirections, while the positions come from arrays here that are read with
 * the same indexes. A change in the order or size of either lesson list therefore needs a matching
 * change in these arrays. Nothing is refreshed after construction.
 */
#include "network/capacity_page.h"

#include "lesson/channel_plan.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/surface.h"
#include "ui/widgets.h"

#include <QPainter>

#include <array>

namespace network {
namespace {

using lesson::ConnectionKind;

// Where a kind's name stands, row by row in the order of lesson::kConnectionKinds.
struct KindLabel {
    QPoint pos;
    int fontSize;
};

// clang-format off
constexpr std::array<KindLabel, lesson::kConnectionKinds.size()> kKindLabels{{
    {{32, 160},  19},
    {{40, 216},  19},
    {{104, 304}, 24},
    {{104, 376}, 24},
    {{64, 448},  19},
    {{32, 520},  19},
}};
// clang-format on

// This table writes the remote-exchange kind its own way, over two lines.
const QString kRemoteExchangeFirstLine = QStringLiteral("Вынос абоненской");
const QString kRemoteExchangeSecondLine = QStringLiteral("ёмкости АТС");
// A fixed page position, 24 pixels below y 216. It is not derived from the row index, so it must
// be moved by hand if this kind changes rows.
constexpr QPoint kRemoteExchangeSecondPos{64, 240};

constexpr std::array<int, 3> kDirectionX{368, 624, 880};
constexpr int kHeaderY = 80;
// Each number starts 16 pixels right of its direction's heading, as with 384 against 368.
constexpr std::array<int, 3> kNumberX{384, 640, 896};
constexpr int kFirstNumberY = 152;
// Shared by the grid lines and the numbers, which keeps them in step. Row 2 has its number at 152
// + 2 * 72 = 296, and the line above it lies at page y 64 + 3 * 72 = 280.
constexpr int kRowHeight = 72;

// Four columns of 250 and seven rows of 72, with one pixel more each way for the closing edge.
constexpr QRect kGrid{16, 64, 1001, 505};
constexpr int kColumnWidth = 250;

void paintGrid(QPainter& painter)
{
    const int w = kGrid.width();
    const int h = kGrid.height();
    painter.setPen(QPen(ui::colour::Black, 2));
    // The cells show the page itself, so the table reads as written on the page.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, w, h);
    for (std::size_t row = 1; row <= lesson::kConnectionKinds.size(); ++row) {
        const int y = static_cast<int>(row) * kRowHeight;
        painter.drawLine(0, y, w, y);
    }
    for (std::size_t column = 1; column <= lesson::kDirections.size(); ++column) {
        const int x = static_cast<int>(column) * kColumnWidth;
        painter.drawLine(x, 0, x, h);
    }
}

} // namespace

CapacityPage::CapacityPage(QWidget* parent) : QWidget(parent)
{
    ui::label(this, QStringLiteral("Запишите данные в отчет"), {336, 16}, ui::font(32, ui::Bold),
              ui::colour::Maroon);

    // The grid lies under every label of the table.
    auto* grid = new ui::Surface(this, kGrid, paintGrid);
    grid->setObjectName(QStringLiteral("PaintBox2"));
    grid->setAccessibleName(QStringLiteral("Таблица распределения ёмкости"));

    const QFont header = ui::font(32, ui::Bold);
    ui::label(this, QStringLiteral("Количество"), {40, kHeaderY}, header, ui::colour::Navy);
    for (std::size_t d = 0; d < lesson::kDirections.size(); ++d)
        ui::label(this, lesson::directionName(lesson::kDirections[d]), {kDirectionX[d], kHeaderY},
                  header, ui::colour::Navy);

    for (std::size_t r = 0; r < lesson::kConnectionKinds.size(); ++r) {
        const ConnectionKind kind = lesson::kConnectionKinds[r];
        const KindLabel& label = kKindLabels[r];
        const QFont nameFont = ui::font(label.fontSize, ui::Bold);
        QString name;
        if (kind == ConnectionKind::RemoteExchange) {
            ui::label(this, kRemoteExchangeFirstLine, label.pos, nameFont, ui::colour::Navy);
            ui::label(this, kRemoteExchangeSecondLine, kRemoteExchangeSecondPos, nameFont,
                      ui::colour::Navy);
            // The two visible lines are joined with a space, so the accessible names of the
            // numbers below carry the kind as one phrase.
            name = kRemoteExchangeFirstLine + QLatin1Char(' ') + kRemoteExchangeSecondLine;
        } else {
            name = lesson::connectionKindName(kind);
            ui::label(this, name, label.pos, nameFont, ui::colour::Navy);
        }
        const int y = kFirstNumberY + static_cast<int>(r) * kRowHeight;
        for (std::size_t d = 0; d < lesson::kDirections.size(); ++d) {
            const lesson::Direction direction = lesson::kDirections[d];
            QLabel* number = ui::label(this, QString::number(lesson::channelCount(direction, kind)),
                                       {kNumberX[d], y}, header, ui::colour::Green);
            // Read with the kind and the direction, not for itself alone.
            number->setAccessibleName(name + QStringLiteral(", направление ") +
                                      lesson::directionName(direction) + QStringLiteral(": ") +
                                      number->text());
        }
    }
}

} // namespace network
