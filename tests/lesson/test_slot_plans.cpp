/*
 * Holds the slot plans and the verdict on a chosen card against a table written out by hand, so
 * the derived plans are checked from an independent source. The names of the catalogue are checked
 * first for spelling and alphabet, then slotPlan() and lanSlot() for each station, and last
 * slotVerdict(), with picked edge cases and with the full product of stations, slots and cards.
 * Texts are compared exactly throughout, because Latin and Cyrillic look-alikes decide between a
 * right and a refused card.
 */
#include "lesson/card_catalogue.h"
#include "lesson/slot_verdict.h"
#include "test_main.h"

#include <QTest>

#include <algorithm>

using lesson::Card;
using lesson::Station;

// Lets Station travel through the table columns; without it addColumn() and QFETCH may not know
// the type.
Q_DECLARE_METATYPE(lesson::Station)

namespace {

// The blanks and the carriage returns belong to the message: the verdict is compared with the
// whole text, so re-aligning it here or in the lesson breaks the match.
const QString kRefusal =
    QStringLiteral("             Неправильно !\r\r         Смотрите рисунок!  ");
const QString kRight = QStringLiteral("      Правильно !");

// The slot plans as the lesson's table gives them: one row per slot, stations А … Д.
const char* const kPlanTable[lesson::kSlotCount][5] = {
    {"4ToP", "4ToP", "4ToP", "4ToP", "4ToP"},    {"8АК", "8АК", "8АК", "8АК", "8АК"},
    {"4АЛ", "4АЛ", "8АК", "4АЛ", "8АК"},         {"4АЛ", "4С64", "4АЛ", "4С64", "4АЛ"},
    {"4АЛ", "4С64", "4С64", "4С64", "4АЛ"},      {"4С64", "LAN", "4С64", "LAN", "4С64"},
    {"4С64", "4ТЧ", "LAN", "4ТЧ", "4С64"},       {"4С64", "4ТЧ", "4ТЧ", "4ТЧ", "LAN"},
    {"LAN", "4МБ", "4ТЧ", "4МБ", "4ТЧ"},         {"4ТЧ", "4МБ", "4МБ", "4МБ", "4ТЧ"},
    {"4ТЧ", "пусто", "4МБ", "пусто", "4МБ"},     {"4ТЧ", "пусто", "пусто", "пусто", "4МБ"},
    {"4МБ", "пусто", "пусто", "пусто", "пусто"}, {"4МБ", "пусто", "пусто", "пусто", "пусто"},
    {"4МБ", "пусто", "пусто", "пусто", "пусто"}, {"пусто", "пусто", "пусто", "пусто", "пусто"},
};

// True if at least one letter is Latin. Digits are no letters and are passed over, so the 4 in
// "4ToP" does not count for either alphabet.
bool hasLatinLetter(const QString& s)
{
    return std::any_of(s.begin(), s.end(),
                       [](QChar c) { return c.isLetter() && c.script() == QChar::Script_Latin; });
}

// The counterpart for Cyrillic. A mixed name makes both functions return true, which is how a
// single wrong look-alike shows up.
bool hasCyrillicLetter(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) {
        return c.isLetter() && c.script() == QChar::Script_Cyrillic;
    });
}

} // namespace

class SlotPlansTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void catalogueKeepsLatinAndCyrillicLettersApart()
    {
        // The order counts as well as the spelling: the list is compared with kCatalogue entry by
        // entry.
        const QStringList expected{QStringLiteral("8АК"),  QStringLiteral("4АЛ"),
                                   QStringLiteral("4С64"), QStringLiteral("LAN"),
                                   QStringLiteral("4ТЧ"),  QStringLiteral("4МБ"),
                                   QStringLiteral("4ToP"), QStringLiteral("пусто")};
        QStringList names;
        for (Card card : lesson::kCatalogue)
            names << lesson::cardName(card);
        QCOMPARE(names, expected);
        for (const QString& name : names) {
            // Two names are wholly Latin and must hold no Cyrillic letter; the others must hold no
            // Latin one.
            const bool latin = name == QLatin1String("LAN") || name == QLatin1String("4ToP");
            QVERIFY2(latin ? !hasCyrillicLetter(name) : !hasLatinLetter(name), qPrintable(name));
        }
    }

    void derivedPlansMatchTheLessonsTable()
    {
        // Columns of the table are picked by stationIndex(), so their order А … Д has to agree
        // with the indices 0 … 4.
        for (Station station : lesson::kStations) {
            const lesson::SlotPlan& plan = lesson::slotPlan(station);
            for (int slot = 0; slot < lesson::kSlotCount; ++slot)
                QCOMPARE(lesson::cardName(plan[slot]),
                         QString::fromUtf8(kPlanTable[slot][lesson::stationIndex(station)]));
        }
    }

    // The same slots can be read off kPlanTable: "LAN" stands in the first column at row 8 and in
    // the last at row 7.
    void lanSlotOfEachStation_data()
    {
        QTest::addColumn<Station>("station");
        QTest::addColumn<int>("slot");
        QTest::newRow("А") << Station::A << 8;
        QTest::newRow("Б") << Station::B << 5;
        QTest::newRow("В") << Station::V << 6;
        QTest::newRow("Г") << Station::G << 5;
        QTest::newRow("Д") << Station::D << 7;
    }

    void lanSlotOfEachStation()
    {
        QFETCH(Station, station);
        QFETCH(int, slot);
        QCOMPARE(lesson::lanSlot(station), slot);
    }

    void verdict_data()
    {
        QTest::addColumn<Station>("station");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("drawFace");
        QTest::addColumn<QString>("message");

        // A null string stands for "no message". QString treats null and empty as equal, so either
        // one passes the comparison.
        const QString none;
        QTest::newRow("right_card_draws_silently") << Station::A << 1 << "8АК" << true << none;
        QTest::newRow("aggregate_card_in_slot_0") << Station::D << 0 << "4ToP" << true << none;
        QTest::newRow("lan_at_А_slot_8") << Station::A << 8 << "LAN" << true << none;
        QTest::newRow("lan_at_Б_slot_5") << Station::B << 5 << "LAN" << true << none;
        QTest::newRow("lan_at_В_slot_6") << Station::V << 6 << "LAN" << true << none;
        QTest::newRow("lan_at_Г_slot_5") << Station::G << 5 << "LAN" << true << none;
        QTest::newRow("lan_at_Д_slot_7") << Station::D << 7 << "LAN" << true << none;
        // Slot 7 of А is planned for "4С64"; the LAN card belongs one slot further, in 8.
        QTest::newRow("lan_one_slot_off") << Station::A << 7 << "LAN" << false << kRefusal;
        // The one kind of right choice that has a message: an empty slot has no face to draw, so
        // praise is the only answer.
        QTest::newRow("empty_slot_15_at_А") << Station::A << 15 << "пусто" << false << kRight;
        QTest::newRow("empty_slot_10_at_Б") << Station::B << 10 << "пусто" << false << kRight;
        QTest::newRow("empty_in_card_slot") << Station::A << 1 << "пусто" << false << kRefusal;
        QTest::newRow("card_in_empty_slot") << Station::B << 10 << "4МБ" << false << kRefusal;
        QTest::newRow("aggregate_card_off_slot_0")
            << Station::A << 1 << "4ToP" << false << kRefusal;
        // Written as escapes because the Cyrillic letters look just like the Latin ones of the
        // real card name.
        QTest::newRow("cyrillic_look_alike_4ТоР")
            << Station::A << 0 << QStringLiteral("4\u0422\u043e\u0420") << false << kRefusal;
        QTest::newRow("latin_look_alike_8AK") << Station::A << 1 << "8AK" << false << kRefusal;
        QTest::newRow("other_case") << Station::A << 8 << "lan" << false << kRefusal;
        QTest::newRow("trailing_blank") << Station::A << 1 << "8АК " << false << kRefusal;
        QTest::newRow("empty_text_in_card_slot") << Station::A << 1 << "" << false << kRefusal;
        // Leaving the text blank is not the same as naming the slot empty: only "пусто" is
        // praised, even where nothing is planned.
        QTest::newRow("empty_text_in_empty_slot") << Station::A << 15 << "" << false << kRefusal;
    }

    void verdict()
    {
        QFETCH(Station, station);
        QFETCH(int, slot);
        QFETCH(QString, text);
        QFETCH(bool, drawFace);
        QFETCH(QString, message);
        const lesson::SlotVerdict v = lesson::slotVerdict(station, slot, text);
        QCOMPARE(v.drawFace, drawFace);
        QCOMPARE(v.message, message);
    }

    // Every card of the list in every slot of every station: only the planned card draws its
    // face, only an empty slot left "пусто" is praised, everything else is refused.
    void eachSlotAcceptsOnlyItsPlannedCard()
    {
        for (Station station : lesson::kStations)
            for (int slot = 0; slot < lesson::kSlotCount; ++slot)
                for (Card card : lesson::kCatalogue) {
                    const lesson::SlotVerdict v =
                        lesson::slotVerdict(station, slot, lesson::cardName(card));
                    const QString planned =
                        QString::fromUtf8(kPlanTable[slot][lesson::stationIndex(station)]);
                    // Right and empty together give three outcomes. For slot 15 of А, "пусто" is
                    // right and empty: no face, praise. "8АК" in slot 1 is right and not empty:
                    // face, no message. "4МБ" in slot 15 is not right: no face, refusal.
                    const bool right = lesson::cardName(card) == planned;
                    const bool empty = card == Card::Empty;
                    // Names station, slot and card, since a failure inside three nested loops
                    // would otherwise not tell which combination broke.
                    const QString row = lesson::stationLetter(station) +
                                        QStringLiteral(" %1 ").arg(slot) + lesson::cardName(card);
                    QVERIFY2(v.drawFace == (right && !empty), qPrintable(row));
                    QVERIFY2(v.message == (!right  ? kRefusal
                                           : empty ? kRight
                                                   : QString()),
                             qPrintable(row));
                }
    }
};

TEST_MAIN_APPLESS(SlotPlansTest)
#include "test_slot_plans.moc"
