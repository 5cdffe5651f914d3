/*
 * Checks the capacity table, a grid of seven rows and four columns built from labels, by where the
 * labels stand and what they say. Labels are assigned to cells through the boundary arrays, so the
 * tests need no object names, but the arrays must follow any change of layout. One test compares
 * the rows with literal texts, and another recounts the lesson's channels by kind and direction,
 * so the page is held both to fixed numbers and to the channel plan.
 */
#include "app/workbench.h"
#include "lesson/channel_plan.h"
#include "network/capacity_page.h"
#include "workbench_test_main.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <map>

namespace {

// The grid's cell boundaries in page coordinates.
constexpr std::array<int, 5> kColumnX{16, 266, 516, 766, 1017};
constexpr std::array<int, 8> kRowY{64, 136, 208, 280, 352, 424, 496, 569};

using CellKey = std::pair<int, int>; // row, column

// Gives the index of the last bound not above `at`, which is the cell holding it. With kRowY, 135
// gives 0 and 136 gives 1. Outside the grid, 60 gives -1 and 569 gives 7, one past the last row,
// so check the range before indexing with the result.
int boundIndex(const auto& bounds, int at)
{
    const auto it = std::upper_bound(bounds.begin(), bounds.end(), at);
    return static_cast<int>(it - bounds.begin()) - 1;
}

// The texts of the table, cell by cell, top to bottom within a cell; every label but the title
// must start inside the grid.
std::map<CellKey, QStringList> readTable(const QWidget& page)
{
    // x() and y() are relative to a label's parent, so the keys are right only for labels placed
    // directly on the page.
    QList<QLabel*> labels = page.findChildren<QLabel*>();
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    std::map<CellKey, QStringList> cells;
    for (QLabel* label : labels) {
        if (label->text() == QStringLiteral("Запишите данные в отчет"))
            continue;
        const int row = boundIndex(kRowY, label->y());
        const int column = boundIndex(kColumnX, label->x());
        cells[{row, column}] << label->text();
    }
    return cells;
}

int channelCount(lesson::ConnectionKind kind, lesson::Direction direction)
{
    const auto& all = lesson::channels();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const auto& c) {
        return c.kind == kind && c.direction == direction;
    }));
}

} // namespace

class CapacityTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyLabelLiesInsideItsCell();
    void tableReadsRowByRow_data();
    void tableReadsRowByRow();
    void numbersAreTheChannelPlanCountedByDirectionAndKind();
};

void CapacityTest::everyLabelLiesInsideItsCell()
{
    network::CapacityPage page;
    const auto labels = page.findChildren<QLabel*>();
    QVERIFY(!labels.isEmpty());
    for (QLabel* label : labels) {
        // The title stands outside the grid and belongs to no cell.
        if (label->text() == QStringLiteral("Запишите данные в отчет"))
            continue;
        const QRect g = label->geometry();
        const int row = boundIndex(kRowY, g.top());
        const int column = boundIndex(kColumnX, g.left());
        // Must come before the cell is built: a failure returns from the test before row + 1 or
        // column + 1 can run past the arrays.
        QVERIFY2(row >= 0 && row < 7 && column >= 0 && column < 4, qPrintable(label->text()));
        // This QRect constructor takes an inclusive bottom right corner, hence the - 1: cell 0, 0
        // spans x 16 to 265 and y 64 to 135.
        const QRect cell(QPoint(kColumnX[column], kRowY[row]),
                         QPoint(kColumnX[column + 1] - 1, kRowY[row + 1] - 1));
        QVERIFY2(cell.contains(g), qPrintable(label->text()));
    }
}

void CapacityTest::tableReadsRowByRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");

    const auto r = [](const char* kind, const char* av, const char* bg, const char* ad) {
        return QStringList{QString::fromUtf8(kind), QString::fromUtf8(av), QString::fromUtf8(bg),
                           QString::fromUtf8(ad)};
    };
    QTest::newRow("header") << 0 << r("Количество", "А-В", "Б-Г", "А-Д");
    QTest::newRow("direct_digital") << 1 << r("Прямой абонент ЦБ", "5", "6", "3");
    QTest::newRow("remote_exchange") << 2 << r("Вынос абоненской\nёмкости АТС", "5", "2", "7");
    QTest::newRow("digital_channel") << 3 << r("ОЦК", "5", "7", "7");
    QTest::newRow("lan") << 4 << r("ЛВС", "1", "1", "1");
    QTest::newRow("transit_voice") << 5 << r("Транзит КТЧ", "6", "8", "6");
    QTest::newRow("direct_local") << 6 << r("Прямой абонент МБ", "6", "6", "6");
}

void CapacityTest::tableReadsRowByRow()
{
    QFETCH(int, row);
    QFETCH(QStringList, cells);
    network::CapacityPage page;
    const auto table = readTable(page);
    for (int column = 0; column < 4; ++column) {
        const auto it = table.find({row, column});
        QVERIFY2(it != table.end(), qPrintable(QString::number(column)));
        // Joining with a line break makes a cell read the same whether it is one label of two
        // lines or two labels stacked.
        QCOMPARE(it->second.join(QLatin1Char('\n')), cells[column]);
    }
}

void CapacityTest::numbersAreTheChannelPlanCountedByDirectionAndKind()
{
    network::CapacityPage page;
    const auto table = readTable(page);
    constexpr std::array directions{lesson::Direction::AV, lesson::Direction::BG,
                                    lesson::Direction::AD};
    QList<int> totals;
    for (std::size_t d = 0; d < directions.size(); ++d) {
        int total = 0;
        // Column 0 holds the names of the kinds and row 0 those of the directions, hence the + 1
        // on both indexes. The order of kConnectionKinds must be that of the table's rows.
        const int column = static_cast<int>(d) + 1;
        QCOMPARE(table.at({0, column}).join(QString()), lesson::directionName(directions[d]));
        for (std::size_t k = 0; k < lesson::kConnectionKinds.size(); ++k) {
            const int count = channelCount(lesson::kConnectionKinds[k], directions[d]);
            QCOMPARE(table.at({static_cast<int>(k) + 1, column}).join(QString()),
                     QString::number(count));
            total += count;
        }
        // The literal rows of the other test give the same sums: for А-В, 5 + 5 + 5 + 1 + 6 + 6 =
        // 28.
        totals << total;
    }
    // The 88 channels of the lesson: 28 А-В, 30 Б-Г, 30 А-Д.
    QCOMPARE(totals, (QList<int>{28, 30, 30}));
}

WORKBENCH_TEST_MAIN(CapacityTest)

#include "test_network_capacity.moc"
