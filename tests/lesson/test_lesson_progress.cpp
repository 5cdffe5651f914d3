/*
 * Checks how the trainee's work in a Lesson turns into tallies and a percentage through
 * LessonProgress. Work bundles a Lesson with the gestures that change it; a test performs some of
 * them, asks for the progress and compares whole and part tallies. Several exercises count only
 * what a check or a choice has accepted, so the order of gestures matters: enter, check, then
 * count. Any later change to an accepted text makes it lapse until it is accepted again. The
 * finished question tests are followed through testResults, apart from these tallies.
 */
#include "lesson/channel_plan.h"
#include "lesson/lesson_progress.h"
#include "lesson/question_bank.h"
#include "lesson/registration_rules.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QTest>

using lesson::Exercise;
using lesson::Station;
using lesson::Tally;

namespace lesson {
// "3 of 58", in a failing comparison.
char* toString(const Tally& t)
{
    // QCOMPARE finds this overload through Tally's namespace and deletes the returned array
    // itself, so the result must be newly allocated, as QTest::toString makes it.
    return QTest::toString(QByteArray::number(t.done) + " of " + QByteArray::number(t.total));
}
} // namespace lesson

namespace {

// The trainee's gestures, handed to the model as the pages hand them on.
struct Work {
    lesson::Lesson lesson;

    // Built anew from the lesson at each call, so the tests ask for it after the gestures that
    // they want counted.
    lesson::LessonProgress progress() const { return lesson::LessonProgress(lesson); }

    void typeWavelengths(bool swapped)
    {
        // Link i fills two edits, 2i for receiving and 2i + 1 for transmitting: link 4 fills edits
        // 8 and 9. With "swapped" the two values change places in every link, which gives the
        // second accepted set.
        for (std::size_t i = 0; i < lesson::kLinks.size(); ++i) {
            const lesson::Link& link = lesson::kLinks[i];
            lesson.setWavelength(2 * i, QString::fromUtf8(swapped ? link.transmit : link.receive));
            lesson.setWavelength(2 * i + 1,
                                 QString::fromUtf8(swapped ? link.receive : link.transmit));
        }
    }

    static QString commandsOf(Station s)
    {
        // The lines are joined without a line break at the end, so a test that appends "\nls" adds
        // a new line, while one that appends a blank alters the last command.
        const auto lines = lesson::expectedCommands(s);
        return QStringList(lines.begin(), lines.end()).join(QLatin1Char('\n'));
    }

    // The right type, the right commands, "Проверить".
    void registerStation(Station s)
    {
        // The type comes first because it is the right type that opens the command box. The
        // commands are then entered and checked, and without that check they don't count.
        lesson.setType(s, lesson::kExpectedType);
        lesson.setCommands(s, commandsOf(s));
        lesson.checkCommands(s);
    }

    // The plan's entry chosen from the list in the first `count` slots, station by station,
    // slot 0 first.
    void fitSlots(int count)
    {
        // The running number splits into a station and a slot. With 16 slots to a station, 40
        // fills А and Б and slots 0 to 7 of В, and 79 leaves out only slot 15 of Д.
        for (int i = 0; i < count; ++i) {
            const Station s = lesson::kStations[i / lesson::kSlotCount];
            const int slot = i % lesson::kSlotCount;
            lesson.chooseSlot(s, slot, lesson::cardName(lesson::slotPlan(s)[slot]));
        }
    }

    // Select, attach, complete: the three gestures of the trainee.
    void connect(const lesson::Pair& pair)
    {
        // Both ends are clicked in the field of the source's station, and the pointer step comes
        // last because it completes only a pair that is already attached.
        lesson::CrossConnectField& field = lesson.fields().field(pair.source.station);
        field.click(pair.source);
        field.click(pair.target);
        field.pointerOver(pair.target);
    }
};

// Keeps the order of the parts, so comparing the result tests their order as well as their
// figures.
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
    // The reference points into the list that channels returns. A direction without a channel
    // would run into Q_UNREACHABLE, so the caller must pass one that has channels.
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
        // The wavelengths are one answer, accepted or not, so the total is 1 and there are no
        // parts to list.
        QCOMPARE(p[Exercise::NetworkBuilding].whole, (Tally{0, 1}));
        QVERIFY(p[Exercise::NetworkBuilding].parts.empty());
        QCOMPARE(p[Exercise::Registration].whole, (Tally{0, 5}));
        // 80 is 5 stations with 16 slots each.
        QCOMPARE(p[Exercise::MuxConfig].whole, (Tally{0, 80}));
        QCOMPARE(p[Exercise::Switching].whole, (Tally{0, 234}));
        QCOMPARE(partTallies(p[Exercise::Switching]),
                 (QList<Tally>{{0, 58}, {0, 58}, {0, 58}, {0, 30}, {0, 30}}));
        QCOMPARE(partNames(p[Exercise::Switching]),
                 (QStringList{QStringLiteral("А"), QStringLiteral("Б"), QStringLiteral("В"),
                              QStringLiteral("Г"), QStringLiteral("Д")}));
        // The 88 channels split by direction into 28 + 30 + 30; the connections above split by
        // station instead.
        QCOMPARE(p[Exercise::Indication].whole, (Tally{0, 88}));
        QCOMPARE(partTallies(p[Exercise::Indication]), (QList<Tally>{{0, 28}, {0, 30}, {0, 30}}));
        QCOMPARE(
            partNames(p[Exercise::Indication]),
            (QStringList{QStringLiteral("А-В"), QStringLiteral("Б-Г"), QStringLiteral("А-Д")}));
        QCOMPARE(p.percent(), 0);
    }

    void wavelengthsCountOnlyOnceTheirCheckAcceptsTheWholeAnswer_data()
    {
        // Number of the edit to overwrite after all of them are filled; -1 leaves the set as
        // typed.
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<int>("done");
        QTest::newRow("first set") << -1 << QString() << false << 1;
        QTest::newRow("second set") << -1 << QString() << true << 1;
        // Edit 9 is the second edit of the fifth link. One value taken from the other set mixes
        // the two sets, and then the whole answer is refused.
        QTest::newRow("last link from the other set") << 9 << QStringLiteral("1,3") << false << 0;
        // The text is compared as typed: a point in place of the comma fails, as does the blank in
        // the next row.
        QTest::newRow("decimal point") << 0 << QStringLiteral("1.3") << false << 0;
        QTest::newRow("trailing blank") << 4 << QStringLiteral("1,3 ") << false << 0;
        QTest::newRow("one edit empty") << 7 << QString() << true << 0;
    }

    void wavelengthsCountOnlyOnceTheirCheckAcceptsTheWholeAnswer()
    {
        QFETCH(int, edit);
        QFETCH(QString, text);
        QFETCH(bool, swapped);
        QFETCH(int, done);
        Work work;
        work.typeWavelengths(swapped);
        if (edit >= 0)
            work.lesson.setWavelength(edit, text);
        // Filling in the edits counts for nothing before the check, even when the values are
        // right.
        QCOMPARE(work.progress()[Exercise::NetworkBuilding].whole, (Tally{0, 1}));
        QCOMPARE(work.lesson.checkWavelengths(), done == 1);
        QCOMPARE(work.progress()[Exercise::NetworkBuilding].whole, (Tally{done, 1}));
    }

    void acceptedWavelengthsLapseWhenATextChanges()
    {
        Work work;
        work.typeWavelengths(false);
        QVERIFY(work.lesson.checkWavelengths());
        // The spy is attached after the check, so it counts only the text changes that follow.
        QSignalSpy changed(&work.lesson, &lesson::Lesson::wavelengthsChanged);
        work.lesson.setWavelength(3, QStringLiteral("1,3")); // the same text: no change
        QVERIFY(work.lesson.wavelengthsAccepted());
        QCOMPARE(changed.count(), 0);
        work.lesson.setWavelength(3, QStringLiteral("1,35"));
        work.lesson.setWavelength(3, QStringLiteral("1,3")); // back, but not checked again
        // Both edits signal a change, and the first already cancels the acceptance. Restoring the
        // right text doesn't bring it back; only another check would.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(work.progress()[Exercise::NetworkBuilding].whole, (Tally{0, 1}));
    }

    // Gestures on station Д's block, and whether it counts after them.
    void aStationCountsWhileItsCheckedCommandsStand_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("checked");
        // Text appended after the check, or "=" for no later change.
        QTest::addColumn<QString>("afterwards");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("done");
        const QString right = lesson::kExpectedType;
        const QString same = QStringLiteral("=");
        QTest::newRow("checked") << right << QString() << true << same << true << 1;
        QTest::newRow("typed, never checked") << right << QString() << false << same << true << 0;
        // Lines after the expected four are ignored, so the station still counts.
        QTest::newRow("a fifth line of any text")
            << right << QStringLiteral("\nls") << true << same << true << 1;
        // This blank lands on the last expected line, which must match exactly, so the check
        // refuses it.
        QTest::newRow("a blank at the end")
            << right << QStringLiteral(" ") << true << same << true << 0;
        QTest::newRow("wrong type: box closed, check refuses")
            << QStringLiteral("точка-точка") << QString() << true << same << false << 0;
        QTest::newRow("text changed after the check")
            << right << QString() << true << QStringLiteral("ls") << true << 0;
    }

    void aStationCountsWhileItsCheckedCommandsStand()
    {
        QFETCH(QString, type);
        QFETCH(QString, extra);
        QFETCH(bool, checked);
        QFETCH(QString, afterwards);
        QFETCH(bool, open);
        QFETCH(int, done);
        Work work;
        // On an untouched station the return value of setType agrees with the state of the box:
        // both are true just for the right type.
        QCOMPARE(work.lesson.setType(Station::D, type), open);
        QCOMPARE(work.lesson.registration(Station::D).commandBoxOpen, open);
        const QString commands = Work::commandsOf(Station::D) + extra;
        work.lesson.setCommands(Station::D, commands);
        // With the box closed the check is not called at all, so in the wrong-type row it is the
        // missing acceptance that keeps the tally at 0.
        if (checked && open)
            work.lesson.checkCommands(Station::D);
        if (afterwards != QLatin1String("="))
            work.lesson.setCommands(Station::D, commands + afterwards);
        const lesson::LessonProgress p = work.progress();
        QCOMPARE(p[Exercise::Registration].whole, (Tally{done, 5}));
        // Station Д is last, so only the fifth part may change, and the other four must stay at 0.
        QCOMPARE(partTallies(p[Exercise::Registration]),
                 (QList<Tally>{{0, 1}, {0, 1}, {0, 1}, {0, 1}, {done, 1}}));
    }

    void anOpenedCommandBoxStaysOpenAndALaterRefusalLapses()
    {
        Work work;
        work.registerStation(Station::A);
        // Here the return value and the box part ways: a wrong type is answered with false, but a
        // box that is already open doesn't close.
        QVERIFY(!work.lesson.setType(Station::A, QStringLiteral("точка")));
        QVERIFY(work.lesson.registration(Station::A).commandBoxOpen);
        QVERIFY(work.lesson.registration(Station::A).accepted); // the type is not the commands
        // The new text ends the earlier acceptance, and the check then refuses it.
        work.lesson.setCommands(Station::A, QStringLiteral("ls"));
        QVERIFY(!work.lesson.checkCommands(Station::A));
        work.lesson.setCommands(Station::A, Work::commandsOf(Station::A));
        // The right commands are back in the box but not yet checked, so the station doesn't count
        // until the next line.
        QCOMPARE(work.progress()[Exercise::Registration].whole, (Tally{0, 5}));
        QVERIFY(work.lesson.checkCommands(Station::A));
        QCOMPARE(work.progress()[Exercise::Registration].whole, (Tally{1, 5}));
    }

    // Gestures on slot 1 of station А (plan: "8АК") and slot 15 of Б (plan: "пусто").
    void aSlotCountsWhileItsBoxShowsTheAcceptedChoice_data()
    {
        QTest::addColumn<QStringList>("gestures"); // "choose:X" from the list, "type:X"
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("fitted");
        const auto row = [](const char* name, Station s, int slot, QStringList gestures,
                            bool fitted) {
            // Station and slot are packed into one number, index × 100 + slot, so slot 15 of Б
            // becomes 115. The test takes them apart with / 100 and % 100, which works while slots
            // stay below 100.
            QTest::newRow(name) << gestures << (lesson::stationIndex(s) * 100 + slot) << fitted;
        };
        row("right card chosen", Station::A, 1, {QStringLiteral("choose:8АК")}, true);
        // Typing the right name isn't enough; a slot is fitted only by a choice from the list.
        row("right card typed", Station::A, 1, {QStringLiteral("type:8АК")}, false);
        row("wrong card chosen", Station::A, 1, {QStringLiteral("choose:4АЛ")}, false);
        row("right, then typed away", Station::A, 1,
            {QStringLiteral("choose:8АК"), QStringLiteral("type:8А")}, false);
        // Typing over an accepted choice ends it, and typing the same name again doesn't restore
        // it.
        row("right, typed away and back", Station::A, 1,
            {QStringLiteral("choose:8АК"), QStringLiteral("type:8А"), QStringLiteral("type:8АК")},
            false);
        row("right, then a wrong choice", Station::A, 1,
            {QStringLiteral("choose:8АК"), QStringLiteral("choose:LAN")}, false);
        row("wrong, then right", Station::A, 1,
            {QStringLiteral("choose:LAN"), QStringLiteral("choose:8АК")}, true);
        // A slot planned to stay empty is not fitted from the start: it has to be confirmed by
        // choosing "пусто".
        row("empty slot confirmed", Station::B, 15, {QStringLiteral("choose:пусто")}, true);
        row("empty slot typed", Station::B, 15, {QStringLiteral("type:пусто")}, false);
        // The name looks like the planned card's, but some letters come from another alphabet, so
        // the strings differ and the choice is refused.
        row("Cyrillic look-alike chosen", Station::B, 0, {QStringLiteral("choose:4ТоР")}, false);
    }

    void aSlotCountsWhileItsBoxShowsTheAcceptedChoice()
    {
        QFETCH(QStringList, gestures);
        QFETCH(int, slot);
        QFETCH(bool, fitted);
        const Station s = lesson::kStations[slot / 100];
        slot %= 100;
        Work work;
        for (const QString& gesture : gestures) {
            // Takes what follows the colon: "choose:8АК" gives "8АК".
            const QString text = gesture.section(QLatin1Char(':'), 1);
            if (gesture.startsWith(QLatin1String("choose:")))
                work.lesson.chooseSlot(s, slot, text);
            else
                work.lesson.setSlotText(s, slot, text);
        }
        // The box shows the last text, accepted or not, so the shown text alone doesn't tell
        // whether the slot is fitted.
        QCOMPARE(work.lesson.slot(s, slot).shown, gestures.last().section(QLatin1Char(':'), 1));
        QCOMPARE(work.lesson.slot(s, slot).fitted(), fitted);
        QCOMPARE(work.progress()[Exercise::MuxConfig].whole, (Tally{fitted ? 1 : 0, 80}));
    }

    void aChoiceIsJudgedAsTheSlotPlanSays()
    {
        Work work;
        // A choice returns its own judgement: the right card asks for its face to be drawn, while
        // a confirmed empty slot and a wrong card are told apart by their messages.
        QCOMPARE(work.lesson.chooseSlot(Station::A, 1, QStringLiteral("8АК")).drawFace, true);
        QCOMPARE(work.lesson.chooseSlot(Station::B, 15, QStringLiteral("пусто")).message,
                 lesson::kEmptySlotRight);
        QCOMPARE(work.lesson.chooseSlot(Station::B, 14, QStringLiteral("LAN")).message,
                 lesson::kSlotRefusal);
    }

    void finishedTestsAreKeptForThisRunOnly()
    {
        lesson::Lesson lesson([] { return std::uint64_t(7); });
        QSignalSpy changed(&lesson, &lesson::Lesson::testChanged);
        lesson.traineeChangedPage();
        QCOMPARE(lesson.testResults().finished, 0);
        // Every question answered right but the first.
        for (int i = 0; i < lesson::TestRun::kAsked; ++i)
            lesson.answerQuestion(
                i == 0 ? 0 : lesson::bankQuestion(lesson.testRun().currentQuestion()).rightAnswer);
        QVERIFY(lesson.testRun().finished());
        lesson.answerQuestion(1); // the finished run takes no more answers
        QCOMPARE(lesson.testResults().finished, 1);
        QCOMPARE(lesson.testResults().lastRight, 19);
        // One signal for the page change and one for each answer taken; the extra answer to the
        // finished run adds none.
        QCOMPARE(changed.count(), 1 + lesson::TestRun::kAsked);

        // After a finished run, a page change starts a new one at position 1, and the earlier
        // results stay.
        lesson.traineeChangedPage();
        QCOMPARE(lesson.testRun().position(), 1);
        for (int i = 0; i < lesson::TestRun::kAsked; ++i)
            lesson.answerQuestion(0);
        // The number of finished runs adds up, while lastRight holds the latest run only.
        QCOMPARE(lesson.testResults().finished, 2);
        QCOMPARE(lesson.testResults().lastRight, 0);
    }

    void channelsCountOnlyWithEveryConnectionOfTheirRoute()
    {
        Work work;
        for (const lesson::Pair& pair : lesson::route(firstChannel(lesson::Direction::AD)))
            work.connect(pair);
        // An А-В channel with its two end connections but not the one at Б.
        const lesson::Route av = lesson::route(firstChannel(lesson::Direction::AV));
        // Pairs 0 and 2 are the ends at А and В. Both count as connections there, but the channel
        // is not counted without pair 1.
        work.connect(av.pairs[0]);
        work.connect(av.pairs[2]);
        // A pair selected again shows "->" in its source: not complete.
        const lesson::Route bg = lesson::route(firstChannel(lesson::Direction::BG));
        for (const lesson::Pair& pair : bg)
            work.connect(pair);
        // Clicking a connected source again takes that pair, at В, out of the tally, while the
        // other two of the channel stay complete.
        work.lesson.fields().field(bg.pairs[1].source.station).click(bg.pairs[1].source);

        // By station, А has the near ends of А-Д and А-В, Б the near end of Б-Г, В the far end of
        // А-В, Г the far end of Б-Г, and Д the far end of А-Д: 2 + 1 + 1 + 1 + 1 = 6. Only the А-Д
        // channel has its whole route.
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
        // An exercise is worth 20 per cent whatever its size: one station of five gives 20 / 5 =
        // 4.
        QTest::newRow("one station registered") << false << 1 << 0 << false << 4;
        QTest::newRow("half the slots") << false << 0 << 40 << false << 10;
        // 3 of 80 slots are worth 3 × 20 / 80 = 0.75, which rounds down to 0.
        QTest::newRow("one slot short of a per cent") << false << 0 << 3 << false << 0;
        // The same connections count in two exercises, once as pairs and once as complete
        // channels, so the plan is worth 20 + 20.
        QTest::newRow("whole plan: switching and indication") << false << 0 << 0 << true << 40;
        // 80 for the other four exercises and 19.75 for 79 slots make 99.75. Rounding down keeps
        // 100 for a lesson with nothing left to do.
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
        // The wavelengths need their check as well as their texts, or this share would stay at 0.
        if (wavelengths) {
            work.typeWavelengths(false);
            work.lesson.checkWavelengths();
        }
        for (int i = 0; i < stations; ++i)
            work.registerStation(lesson::kStations[i]);
        // A count of 0 leaves the slots untouched, so the rows without slots need no condition
        // here.
        work.fitSlots(slots);
        if (plan)
            for (const lesson::Pair& pair : lesson::crossConnectPlan())
                work.connect(pair);
        QCOMPARE(work.progress().percent(), percent);
    }
};

TEST_MAIN_GUILESS(LessonProgressTest)
#include "test_lesson_progress.moc"
