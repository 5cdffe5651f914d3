#include "lesson/channel_plan.h"
#include "lesson/lesson_progress.h"
#include "lesson/registration_rules.h"
#include "test_main.h"

#include <QTest>

using lesson::Exercise;
using lesson::Station;
using lesson::Tally;

namespace lesson {
// "3 of 58", in a failing comparison.
char* toString(const Tally& t)
{
    return QTest::toString(QByteArray::number(t.done) + " of " + QByteArray::number(t.total));
}
} // namespace lesson

namespace {

// The trainee's work, built up as the pages would show it.
struct Work {
    lesson::LessonWork shown;
    lesson::CrossConnectFields fields;

    lesson::LessonProgress progress() const { return {shown, fields}; }

    void enterWavelengths(bool swapped)
    {
        for (std::size_t i = 0; i < lesson::kLinks.size(); ++i) {
            const lesson::Link& link = lesson::kLinks[i];
            shown.wavelengths[2 * i] = QString::fromUtf8(swapped ? link.transmit : link.receive);
            shown.wavelengths[2 * i + 1] =
                QString::fromUtf8(swapped ? link.receive : link.transmit);
        }
    }

    void registerStation(Station s)
    {
        const auto lines = lesson::expectedCommands(s);
        shown.commandBoxes[lesson::stationIndex(s)] = {
            true, QStringList(lines.begin(), lines.end()).join(QLatin1Char('\n'))};
    }

    // The plan's entry in the first `count` slots, station by station, slot 0 first.
    void fitSlots(int count)
    {
        for (int i = 0; i < count; ++i) {
            const Station s = lesson::kStations[i / lesson::kSlotCount];
            const int slot = i % lesson::kSlotCount;
            shown.slotBoxes[lesson::stationIndex(s)][slot] =
                lesson::cardName(lesson::slotPlan(s)[slot]);
        }
    }

    // Select, attach, complete: the three gestures of the trainee.
    void connect(const lesson::Pair& pair)
    {
        lesson::CrossConnectField& field = fields.field(pair.source.station);
        field.click(pair.source);
        field.click(pair.target);
        field.pointerOver(pair.target);
    }
};

QList<Tally> partTallies(const lesson::ExerciseProgress& e)
{
    QList<Tally> tallies;
    for (const lesson::PartTally& part : e.parts)
        tallies << part.tally;
    return tallies;
}

QStringList partNames(const lesson::ExerciseProgress& e)
{
    QStringList names;
    for (const lesson::PartTally& part : e.parts)
        names << part.name;
    return names;
}

const lesson::Channel& firstChannel(lesson::Direction d)
{
    for (const lesson::Channel& c : lesson::channels())
        if (c.direction == d)
            return c;
    Q_UNREACHABLE();
}

} // namespace

class LessonProgressTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void untouchedLessonHasNothingOfEveryTotalDone()
    {
        const Work work;
        const lesson::LessonProgress p = work.progress();
        QCOMPARE(p[Exercise::NetworkBuilding].whole, (Tally{0, 1}));
        QVERIFY(p[Exercise::NetworkBuilding].parts.empty());
        QCOMPARE(p[Exercise::Registration].whole, (Tally{0, 5}));
        QCOMPARE(p[Exercise::MuxConfig].whole, (Tally{0, 80}));
        QCOMPARE(p[Exercise::Switching].whole, (Tally{0, 234}));
        QCOMPARE(partTallies(p[Exercise::Switching]),
                 (QList<Tally>{{0, 58}, {0, 58}, {0, 58}, {0, 30}, {0, 30}}));
        QCOMPARE(partNames(p[Exercise::Switching]),
                 (QStringList{QStringLiteral("А"), QStringLiteral("Б"), QStringLiteral("В"),
                              QStringLiteral("Г"), QStringLiteral("Д")}));
        QCOMPARE(p[Exercise::Indication].whole, (Tally{0, 88}));
        QCOMPARE(partTallies(p[Exercise::Indication]), (QList<Tally>{{0, 28}, {0, 30}, {0, 30}}));
        QCOMPARE(
            partNames(p[Exercise::Indication]),
            (QStringList{QStringLiteral("А-В"), QStringLiteral("Б-Г"), QStringLiteral("А-Д")}));
        QCOMPARE(p.percent(), 0);
    }

    void wavelengthsCountOnlyAsOneWholeAnswer_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<int>("done");
        QTest::newRow("first set") << -1 << QString() << false << 1;
        QTest::newRow("second set") << -1 << QString() << true << 1;
        QTest::newRow("last link from the other set") << 9 << QStringLiteral("1,3") << false << 0;
        QTest::newRow("decimal point") << 0 << QStringLiteral("1.3") << false << 0;
        QTest::newRow("trailing blank") << 4 << QStringLiteral("1,3 ") << false << 0;
        QTest::newRow("one edit empty") << 7 << QString() << true << 0;
    }

    void wavelengthsCountOnlyAsOneWholeAnswer()
    {
        QFETCH(int, edit);
        QFETCH(QString, text);
        QFETCH(bool, swapped);
        QFETCH(int, done);
        Work work;
        work.enterWavelengths(swapped);
        if (edit >= 0)
            work.shown.wavelengths[edit] = text;
        QCOMPARE(work.progress()[Exercise::NetworkBuilding].whole, (Tally{done, 1}));
    }

    void aStationCountsOnceItsOpenedBoxHoldsItsCommands_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<int>("done");
        QTest::newRow("right lines, box opened") << true << QString() << 1;
        QTest::newRow("right lines, box never opened") << false << QString() << 0;
        QTest::newRow("a fifth line of any text") << true << QStringLiteral("\nls") << 1;
        QTest::newRow("a blank at the end") << true << QStringLiteral(" ") << 0;
    }

    void aStationCountsOnceItsOpenedBoxHoldsItsCommands()
    {
        QFETCH(bool, open);
        QFETCH(QString, extra);
        QFETCH(int, done);
        Work work;
        work.registerStation(Station::D);
        lesson::CommandBox& box = work.shown.commandBoxes[lesson::stationIndex(Station::D)];
        box.open = open;
        box.text += extra;
        const lesson::LessonProgress p = work.progress();
        QCOMPARE(p[Exercise::Registration].whole, (Tally{done, 5}));
        QCOMPARE(partTallies(p[Exercise::Registration]),
                 (QList<Tally>{{0, 1}, {0, 1}, {0, 1}, {0, 1}, {done, 1}}));
    }

    void aSlotCountsWhenItsBoxShowsThePlansEntry()
    {
        Work work;
        work.fitSlots(lesson::kSlotCount); // every slot of А
        auto& b = work.shown.slotBoxes[lesson::stationIndex(Station::B)];
        b[15] = QStringLiteral("пусто");
        b[1] = QStringLiteral("4АЛ");
        b[0] = QStringLiteral("4ТоР"); // Cyrillic look-alikes
        const lesson::LessonProgress p = work.progress();
        QCOMPARE(partTallies(p[Exercise::MuxConfig]),
                 (QList<Tally>{{16, 16}, {1, 16}, {0, 16}, {0, 16}, {0, 16}}));
        QCOMPARE(p[Exercise::MuxConfig].whole, (Tally{17, 80}));
    }

    void channelsCountOnlyWithEveryConnectionOfTheirRoute()
    {
        Work work;
        for (const lesson::Pair& pair : lesson::route(firstChannel(lesson::Direction::AD)))
            work.connect(pair);
        // An А-В channel with its two end connections but not the one at Б.
        const lesson::Route av = lesson::route(firstChannel(lesson::Direction::AV));
        work.connect(av.pairs[0]);
        work.connect(av.pairs[2]);
        // A pair selected again shows "->" in its source: not complete.
        const lesson::Route bg = lesson::route(firstChannel(lesson::Direction::BG));
        for (const lesson::Pair& pair : bg)
            work.connect(pair);
        work.fields.field(bg.pairs[1].source.station).click(bg.pairs[1].source);

        const lesson::LessonProgress p = work.progress();
        QCOMPARE(partTallies(p[Exercise::Switching]),
                 (QList<Tally>{{2, 58}, {1, 58}, {1, 58}, {1, 30}, {1, 30}}));
        QCOMPARE(p[Exercise::Switching].whole, (Tally{6, 234}));
        QCOMPARE(partTallies(p[Exercise::Indication]), (QList<Tally>{{0, 28}, {0, 30}, {1, 30}}));
    }

    void percentCountsEachExerciseAFifthRoundedDown_data()
    {
        QTest::addColumn<bool>("wavelengths");
        QTest::addColumn<int>("stations");
        QTest::addColumn<int>("slots");
        QTest::addColumn<bool>("plan");
        QTest::addColumn<int>("percent");
        QTest::newRow("nothing") << false << 0 << 0 << false << 0;
        QTest::newRow("wavelengths") << true << 0 << 0 << false << 20;
        QTest::newRow("one station registered") << false << 1 << 0 << false << 4;
        QTest::newRow("half the slots") << false << 0 << 40 << false << 10;
        QTest::newRow("one slot short of a per cent") << false << 0 << 3 << false << 0;
        QTest::newRow("whole plan: switching and indication") << false << 0 << 0 << true << 40;
        QTest::newRow("all but one slot") << true << 5 << 79 << true << 99;
        QTest::newRow("everything") << true << 5 << 80 << true << 100;
    }

    void percentCountsEachExerciseAFifthRoundedDown()
    {
        QFETCH(bool, wavelengths);
        QFETCH(int, stations);
        QFETCH(int, slots);
        QFETCH(bool, plan);
        QFETCH(int, percent);
        Work work;
        if (wavelengths)
            work.enterWavelengths(false);
        for (int i = 0; i < stations; ++i)
            work.registerStation(lesson::kStations[i]);
        work.fitSlots(slots);
        if (plan)
            for (const lesson::Pair& pair : lesson::crossConnectPlan())
                work.connect(pair);
        QCOMPARE(work.progress().percent(), percent);
    }
};

TEST_MAIN_GUILESS(LessonProgressTest)
#include "test_lesson_progress.moc"
