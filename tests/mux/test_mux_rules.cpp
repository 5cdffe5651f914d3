/*
 * Checks the numbering of the slot boxes and the scheme picture drawn from a slot plan. The
 * numbering is gathered into a set over all stations and slots. The picture is judged by its
 * pixels: first at fixed points, then column by column between two stations, then by swapping one
 * card and measuring where the drawing changed. Both column tests use the same pitch and margins,
 * so a change to the drawing's geometry has to be made in both.
 */
#include "lesson/card_catalogue.h"
#include "mux/front_panel.h"
#include "mux/scheme_picture.h"
#include "mux/slot_box.h"
#include "test_main.h"
#include "ui/fonts.h"

#include <QtTest>

#include <set>

using lesson::Card;
using lesson::Station;

Q_DECLARE_METATYPE(lesson::Station)

namespace {

// The pixels in which two pictures differ, as the smallest rectangle holding them.
QRect differenceBounds(const QImage& a, const QImage& b)
{
    // Starts null, and uniting it with a one-pixel rectangle gives that pixel, so identical
    // pictures return an empty rectangle. The loops follow the size of a, so b must be at least as
    // large.
    QRect bounds;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class MuxRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ui::installFontSubstitutes(); }

    void everyBoxNumberNamesOneSlot()
    {
        // Eighty different integers with smallest 1 and largest 80 must be exactly 1 to 80, so the
        // three checks together rule out duplicates and gaps.
        std::set<int> numbers;
        for (Station station : lesson::kStations)
            for (int slot = 0; slot < lesson::kSlotCount; ++slot)
                numbers.insert(mux::comboBoxNumber(station, slot));
        QCOMPARE(numbers.size(), std::size_t(80));
        QCOMPARE(*numbers.begin(), 1);
        QCOMPARE(*numbers.rbegin(), 80);
    }

    void schemePicturesFollowThePlans()
    {
        const QImage a = mux::schemePicture(lesson::slotPlan(Station::A));
        QCOMPARE(a.size(), QSize(1099, 237));
        QCOMPARE(a.pixelColor(20, 20), QColor(Qt::white));
        QCOMPARE(a.pixelColor(0, 100), QColor(Qt::black));
    }

    // Two stations' pictures differ in the columns of the slots whose cards differ, and only
    // there.
    void schemeColumnShowsItsSlotsCard_data()
    {
        QTest::addColumn<Station>("other");
        for (Station s : {Station::B, Station::V, Station::G, Station::D})
            QTest::newRow(qPrintable(lesson::stationLetter(s))) << s;
    }

    void schemeColumnShowsItsSlotsCard()
    {
        QFETCH(Station, other);
        const lesson::SlotPlan& a = lesson::slotPlan(Station::A);
        const lesson::SlotPlan& b = lesson::slotPlan(other);
        const QImage pictureA = mux::schemePicture(a);
        const QImage pictureB = mux::schemePicture(b);
        for (int slot = 0; slot < lesson::kSlotCount; ++slot) {
            // Slot 0 starts at 55 * 15 + 2 = 827 and slot 15 at 2. The 51 compared pixels leave
            // out the 4 between neighbouring columns.
            const QRect column(55 * (lesson::kSlotCount - 1 - slot) + 2, 2, 51, 233);
            // Works both ways: equal cards must give equal pixels, and different cards different
            // ones.
            QVERIFY2((pictureA.copy(column) == pictureB.copy(column)) == (a[slot] == b[slot]),
                     qPrintable(QStringLiteral("slot %1").arg(slot)));
        }
    }

    void schemeColumnsRunFromSlot15ToSlot0_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("column");
        QTest::newRow("slot_0_rightmost") << 0 << 15;
        QTest::newRow("slot_8") << 8 << 7;
        QTest::newRow("slot_15_leftmost") << 15 << 0;
    }

    void schemeColumnsRunFromSlot15ToSlot0()
    {
        QFETCH(int, slot);
        QFETCH(int, column);
        lesson::SlotPlan plan = lesson::slotPlan(Station::A);
        const QImage before = mux::schemePicture(plan);
        // Picks a card certain to differ from the present one, so the picture has a reason to
        // change.
        plan[slot] = plan[slot] == Card::Lan ? Card::AK8 : Card::Lan;
        const QRect changed = differenceBounds(before, mux::schemePicture(plan));
        QVERIFY(!changed.isEmpty());
        // Only the lettering inside the slot's own column changes.
        QVERIFY2(QRect(55 * column + 2, 2, 51, 233).contains(changed),
                 qPrintable(QStringLiteral("changed %1,%2 %3x%4")
                                .arg(changed.x())
                                .arg(changed.y())
                                .arg(changed.width())
                                .arg(changed.height())));
    }
};

TEST_MAIN_WIDGETS(MuxRulesTest)
#include "test_mux_rules.moc"
