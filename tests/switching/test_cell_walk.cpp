#include "switching/cell_walk.h"
#include "test_main.h"

#include <QTest>

using switching::Walk;

namespace {

// Cells of 32 × 27 in the shape of a field: two rows; below them two cards, the second one
// longer, standing left of the rows but for a sliver of 9 under cell 4; at the bottom a line
// of three, where 13 stands under 7 and 14 and 15 under 10, 15 farther aside.
//
//       0  1  2  3
//       4  5  6  7
//
//   8  9
//   10 11
//      12
//  14 15       13
QRect at(int x, int y)
{
    return {x, y, 32, 27};
}

const std::vector<QRect> kPlaces{
    at(78, 4),    at(113, 4),  at(148, 4),  at(183, 4),  // row 0
    at(78, 37),   at(113, 37), at(148, 37), at(183, 37), // row 1
    at(8, 160),   at(48, 160),                           // port 0 of both cards
    at(8, 192),   at(48, 192),                           // port 1
    at(48, 224),                                         // port 2 of the second card
    at(183, 300), at(0, 300),  at(36, 300),              // the bottom line
};

} // namespace

Q_DECLARE_METATYPE(Walk)

class CellWalkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keyReachesTheNearestCellThatWay_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<Walk>("walk");
        QTest::addColumn<int>("to");
        QTest::newRow("right along a row") << 1 << Walk::Right << 2;
        QTest::newRow("left along a row") << 5 << Walk::Left << 4;
        QTest::newRow("down to the next row") << 2 << Walk::Down << 6;
        QTest::newRow("up to the row above") << 7 << Walk::Up << 3;
        QTest::newRow("down a card") << 9 << Walk::Down << 11;
        QTest::newRow("right across the cards") << 10 << Walk::Right << 11;
        QTest::newRow("down from a row to a card in line by a sliver") << 4 << Walk::Down << 9;
        QTest::newRow("up from a card to the nearer row") << 9 << Walk::Up << 4;
        QTest::newRow("down to a cell in line, however far") << 7 << Walk::Down << 13;
        QTest::newRow("down to the least offset of two in line") << 10 << Walk::Down << 14;
        QTest::newRow("nothing straight below: the focus stays") << 5 << Walk::Down << 5;
        QTest::newRow("nothing straight above: the focus stays") << 8 << Walk::Up << 8;
        QTest::newRow("right stops at the row's end") << 3 << Walk::Right << 3;
        QTest::newRow("left stops at the row's start") << 0 << Walk::Left << 0;
        QTest::newRow("right stops at the last card") << 11 << Walk::Right << 11;
        QTest::newRow("up stops at the top") << 2 << Walk::Up << 2;
        QTest::newRow("down stops at the bottom") << 13 << Walk::Down << 13;
        QTest::newRow("home") << 6 << Walk::RowStart << 4;
        QTest::newRow("end") << 4 << Walk::RowEnd << 7;
        QTest::newRow("home across the cards") << 11 << Walk::RowStart << 10;
        QTest::newRow("end of the bottom line") << 14 << Walk::RowEnd << 13;
        QTest::newRow("end of a line of one") << 12 << Walk::RowEnd << 12;
        QTest::newRow("home at the start") << 0 << Walk::RowStart << 0;
    }
    void keyReachesTheNearestCellThatWay()
    {
        QFETCH(int, from);
        QFETCH(Walk, walk);
        QFETCH(int, to);
        QCOMPARE(switching::walkFrom(kPlaces, from, walk), to);
    }
};

TEST_MAIN_APPLESS(CellWalkTest)
#include "test_cell_walk.moc"
