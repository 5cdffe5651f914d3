#include "network/capacity_page.h"

#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/surface.h"
#include "ui/widgets.h"

#include <QPainter>

#include <array>

namespace network {
namespace {

// One row of the table: the kind name (on one or two labels) and its channels per direction.
struct KindRow {
    const char* name;
    QPoint namePos;
    const char* secondLine; // nullptr: the name takes one line
    QPoint secondPos;
    int fontSize;
    std::array<int, 3> channels; // А-В, Б-Г, А-Д
};

// clang-format off
constexpr std::array<KindRow, 6> kRows{{
    {"Прямой абонент ЦБ", {32, 160},  nullptr,       {},        19, {5, 6, 3}},
    {"Вынос абоненской",  {40, 216},  "ёмкости АТС", {64, 240}, 19, {5, 2, 7}},
    {"ОЦК",               {104, 304}, nullptr,       {},        24, {5, 7, 7}},
    {"ЛВС",               {104, 376}, nullptr,       {},        24, {1, 1, 1}},
    {"Транзит КТЧ",       {64, 448},  nullptr,       {},        19, {6, 8, 6}},
    {"Прямой абонент МБ", {32, 520},  nullptr,       {},        19, {6, 6, 6}},
}};
// clang-format on

constexpr std::array<const char*, 3> kDirections{"А-В", "Б-Г", "А-Д"};
constexpr std::array<int, 3> kDirectionX{368, 624, 880};
constexpr int kHeaderY = 80;
constexpr std::array<int, 3> kNumberX{384, 640, 896};
constexpr int kFirstNumberY = 152;
constexpr int kRowHeight = 72;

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
    for (std::size_t row = 1; row <= kRows.size(); ++row) {
        const int y = static_cast<int>(row) * kRowHeight;
        painter.drawLine(0, y, w, y);
    }
    for (std::size_t column = 1; column <= kDirections.size(); ++column) {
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
    for (std::size_t d = 0; d < kDirections.size(); ++d)
        ui::label(this, QString::fromUtf8(kDirections[d]), {kDirectionX[d], kHeaderY}, header,
                  ui::colour::Navy);

    for (std::size_t r = 0; r < kRows.size(); ++r) {
        const KindRow& row = kRows[r];
        const QFont nameFont = ui::font(row.fontSize, ui::Bold);
        QString kind = QString::fromUtf8(row.name);
        ui::label(this, kind, row.namePos, nameFont, ui::colour::Navy);
        if (row.secondLine != nullptr) {
            const QString second = QString::fromUtf8(row.secondLine);
            ui::label(this, second, row.secondPos, nameFont, ui::colour::Navy);
            kind += QLatin1Char(' ') + second;
        }
        const int y = kFirstNumberY + static_cast<int>(r) * kRowHeight;
        for (std::size_t d = 0; d < kDirections.size(); ++d) {
            QLabel* number = ui::label(this, QString::number(row.channels[d]), {kNumberX[d], y},
                                       header, ui::colour::Green);
            // Read with the kind and the direction, not for itself alone.
            number->setAccessibleName(kind + QStringLiteral(", направление ") +
                                      QString::fromUtf8(kDirections[d]) + QStringLiteral(": ") +
                                      number->text());
        }
    }
}

} // namespace network
