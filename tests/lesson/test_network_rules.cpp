/*
 * Checks the lesson's three answer judges and its message texts against fixed data, without going
 * through any user interface. Most tests pair a _data function, which lists named rows of input
 * and expected verdict, with a function of the same stem that fetches one row and compares it with
 * the judge's result. The rows start from accepted answers held as string lists, and small helpers
 * change, cut or join these copies. The judges are thereby held to exact text: a single blank, a
 * capital or a different decimal sign must turn the verdict to false.
 */
#include "lesson/registration_rules.h"
#include "lesson/wavelength_check.h"
#include "test_main.h"

#include <QTest>

using lesson::Station;
using lesson::WavelengthTexts;

// Lets Station travel through QTest::addColumn and QFETCH, which store values by meta-type; the
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Station)

namespace {

// QStringList::value gives an empty string past the end of the list, so short lists are padded
// with empty entries: nine answers leave the tenth empty, and an empty list leaves all entries
// empty. Entries beyond the array's size are dropped.
WavelengthTexts texts(const QStringList& list)
{
    WavelengthTexts t;
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = list.value(static_cast<qsizetype>(i));
    return t;
}

// The accepted answers, link by link: receive, transmit.
const QStringList kSet1{QStringLiteral("1,3"), QStringLiteral("1,5"), QStringLiteral("1,5"),
                        QStringLiteral("1,3"), QStringLiteral("1,3"), QStringLiteral("1,5"),
                        QStringLiteral("1,5"), QStringLiteral("1,3"), QStringLiteral("1,3"),
                        QStringLiteral("1,5")};
// The exact complement of kSet1: wherever that holds 1,3 this holds 1,5. Both sets alternate, so
// each pair of entries has two different values.
const QStringList kSet2{QStringLiteral("1,5"), QStringLiteral("1,3"), QStringLiteral("1,3"),
                        QStringLiteral("1,5"), QStringLiteral("1,5"), QStringLiteral("1,3"),
                        QStringLiteral("1,3"), QStringLiteral("1,5"), QStringLiteral("1,5"),
                        QStringLiteral("1,3")};

// Takes the list by value, so the shared constants stay unchanged and calls can be nested. The
// index must already exist in the list.
QStringList replaced(QStringList list, int index, const QString& text)
{
    list[index] = text;
    return list;
}

QString lines(const QStringList& list)
{
    return list.join(QLatin1Char('\n'));
}

// The registration commands of each station, as the lesson's answer sheet writes them.
QStringList commandsOf(Station s)
{
    // Only the station's own address is computed, as 20 plus its index. The partner addresses
    // below are literals, so a change in station numbering has to be carried into them by hand.
    const QString ip = QStringLiteral("192.168.0.") + QString::number(20 + lesson::stationIndex(s));
    const QString ipconfig =
        QStringLiteral("ipconfig -a ") + ip + QStringLiteral(" -m 255.255.255.0 -g 192.168.0.1");
    const QString hosts = QStringLiteral("hosts -g");
    switch (s) {
    case Station::A:
        return {ipconfig, hosts, QStringLiteral("elsetup 0,1 -i 192.168.0.21 0,1"),
                QStringLiteral("elsetup 2,3 -i 192.168.0.24 2,3")};
    case Station::B:
        return {ipconfig, hosts, QStringLiteral("elsetup 0,1 -i 192.168.0.20 0,1"),
                QStringLiteral("elsetup 2,3 -i 192.168.0.22 2,3")};
    case Station::V:
        return {ipconfig, hosts, QStringLiteral("elsetup 0,1 -i 192.168.0.23 0,1"),
                QStringLiteral("elsetup 2,3 -i 192.168.0.21 2,3")};
    case Station::G:
        // The link between G and D crosses port groups: ports 2,3 here face 0,1 there, and D's
        // first line points back from 0,1 to 2,3. The other links join equal groups.
        return {ipconfig, hosts, QStringLiteral("elsetup 0,1 -i 192.168.0.22 0,1"),
                QStringLiteral("elsetup 2,3 -i 192.168.0.24 0,1")};
    case Station::D:
        return {ipconfig, hosts, QStringLiteral("elsetup 0,1 -i 192.168.0.23 2,3"),
                QStringLiteral("elsetup 2,3 -i 192.168.0.20 2,3")};
    }
    // Reached only for a value outside the enumerators handled above. Callers that index into the
    // result rely on getting the four lines.
    return {};
}

} // namespace

// Qt Test runs the private slots and matches each _data slot to its test by name, so the two must
// be renamed together.
class NetworkRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void judgeWavelengths_data();
    void judgeWavelengths();
    void judgeType_data();
    void judgeType();
    void judgeCommands_data();
    void judgeCommands();
    void stationDSetUpLines_data();
    void stationDSetUpLines();
    void messagesKeepTheirBlanksAndBreaks();
};

void NetworkRulesTest::judgeWavelengths_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("right");

    QTest::newRow("set_1") << kSet1 << true;
    QTest::newRow("set_2") << kSet2 << true;
    // The first eight entries are four complete rows, so only the last row comes from the other
    // set. Every row is then acceptable by itself, and the false verdict shows that all five must
    // belong to one set.
    QTest::newRow("set_1_rows_then_set_2_last_row") << (kSet1.mid(0, 8) + kSet2.mid(8)) << false;
    QTest::newRow("set_2_rows_then_set_1_last_row") << (kSet2.mid(0, 8) + kSet1.mid(8)) << false;
    QTest::newRow("all_empty") << QStringList() << false;
    QTest::newRow("last_edit_empty") << kSet1.mid(0, 9) << false;
    // Entry 4 of kSet1 is 1,3, so just the decimal sign differs. The rows that follow do the same
    // with blanks and with 1,50 in place of 1,5, which is equal as a number but not as text.
    QTest::newRow("decimal_point") << replaced(kSet1, 4, QStringLiteral("1.3")) << false;
    QTest::newRow("blank_before") << replaced(kSet1, 0, QStringLiteral(" 1,3")) << false;
    QTest::newRow("blank_after") << replaced(kSet2, 9, QStringLiteral("1,3 ")) << false;
    QTest::newRow("no_decimals") << replaced(kSet1, 1, QStringLiteral("1,50")) << false;
    // Entries 2 and 3 of kSet2 are 1,3 and 1,5; exchanging them yields kSet1's second row inside
    // kSet2, a mixture in the middle instead of at the end.
    QTest::newRow("all_swapped_but_one_row")
        << replaced(replaced(kSet2, 2, QStringLiteral("1,5")), 3, QStringLiteral("1,3")) << false;
}

void NetworkRulesTest::judgeWavelengths()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, right);
    QCOMPARE(lesson::judgeWavelengths(texts(entries)), right);
}

void NetworkRulesTest::judgeType_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");

    QTest::newRow("point_to_multipoint") << QStringLiteral("точка-многоточка") << true;
    QTest::newRow("point_to_point") << QStringLiteral("точка-точка") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("typed_half_way") << QStringLiteral("точка-много") << false;
    QTest::newRow("trailing_blank") << QStringLiteral("точка-многоточка ") << false;
    QTest::newRow("capital_letter") << QStringLiteral("Точка-многоточка") << false;
    // The second letter is a Latin o and looks the same on screen. Retyping this string on a
    // Cyrillic keyboard would turn it into the right answer and make the row fail.
    QTest::newRow("latin_o_look_alike") << QStringLiteral("тoчка-многоточка") << false;
    QTest::newRow("twice") << QStringLiteral("точка-многоточкаточка-многоточка") << false;
}

void NetworkRulesTest::judgeType()
{
    QFETCH(QString, text);
    QFETCH(bool, right);
    QCOMPARE(lesson::judgeType(text), right);
}

void NetworkRulesTest::judgeCommands_data()
{
    QTest::addColumn<Station>("station");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("right");

    const QStringList a = commandsOf(Station::A);
    // Each station's own answer must pass, and the row name is formatted from its letter so that a
    // failure tells which one broke.
    for (Station s : lesson::kStations)
        QTest::addRow("station_%s_answer", qPrintable(lesson::stationLetter(s)))
            << s << lines(commandsOf(s)) << true;
    // Text after the fourth line does not count, whether it is another command or just a final
    // line break.
    QTest::newRow("fifth_line_ignored")
        << Station::A << lines(a + QStringList{QStringLiteral("reboot now")}) << true;
    QTest::newRow("empty_fifth_line") << Station::A << lines(a) + QLatin1Char('\n') << true;
    QTest::newRow("blank_after_a_line")
        << Station::A << lines(replaced(a, 1, QStringLiteral("hosts -g "))) << false;
    QTest::newRow("blank_before_a_line")
        << Station::A << lines(replaced(a, 0, QLatin1Char(' ') + a[0])) << false;
    QTest::newRow("three_lines") << Station::A << lines(a.mid(0, 3)) << false;
    QTest::newRow("empty_box") << Station::A << QString() << false;
    // A leading line break moves every command down by one, so the first line is empty. Blank
    // lines are therefore not skipped.
    QTest::newRow("blank_line_first") << Station::A << QLatin1Char('\n') + lines(a) << false;
    QTest::newRow("set_up_lines_swapped") << Station::A << lines({a[0], a[1], a[3], a[2]}) << false;
    QTest::newRow("capital_command")
        << Station::A << lines(replaced(a, 1, QStringLiteral("Hosts -g"))) << false;
    QTest::newRow("another_stations_answer") << Station::B << lines(a) << false;
    QTest::newRow("station_G_regular_partner_ports")
        << Station::G
        << lines(replaced(commandsOf(Station::G), 3,
                          QStringLiteral("elsetup 2,3 -i 192.168.0.24 2,3")))
        << false;
}

// Д's set-up lines that match its links, and the older pair that lab handouts print; the
// older line 4 is the same text as the matching line 3, so no mixture may pass.
void NetworkRulesTest::stationDSetUpLines_data()
{
    QTest::addColumn<QString>("line3");
    QTest::addColumn<QString>("line4");
    QTest::addColumn<bool>("right");

    const QString toG = QStringLiteral("elsetup 0,1 -i 192.168.0.23 2,3");
    const QString toA = QStringLiteral("elsetup 2,3 -i 192.168.0.20 2,3");
    const QString olderToA = QStringLiteral("elsetup 0,1 -i 192.168.0.20 0,1");
    QTest::newRow("matching_lines") << toG << toA << true;
    QTest::newRow("older_pair") << olderToA << toG << true;
    QTest::newRow("older_line_3_then_matching_line_4") << olderToA << toA << false;
    QTest::newRow("matching_line_3_twice") << toG << toG << false;
    QTest::newRow("matching_lines_swapped") << toA << toG << false;
    QTest::newRow("older_pair_swapped") << toG << olderToA << false;
    QTest::newRow("matching_line_4_twice") << toA << toA << false;
    QTest::newRow("line_to_A_from_group_2_3_to_group_0_1")
        << toG << QStringLiteral("elsetup 2,3 -i 192.168.0.20 0,1") << false;
}

void NetworkRulesTest::stationDSetUpLines()
{
    QFETCH(QString, line3);
    QFETCH(QString, line4);
    QFETCH(bool, right);
    // The first two lines are taken from the correct answer, so the verdict depends on the set-up
    // lines alone.
    const QStringList box = commandsOf(Station::D).mid(0, 2) + QStringList{line3, line4};
    QCOMPARE(lesson::judgeCommands(Station::D, lines(box)), right);
}

void NetworkRulesTest::judgeCommands()
{
    QFETCH(Station, station);
    QFETCH(QString, box);
    QFETCH(bool, right);
    QCOMPARE(lesson::judgeCommands(station, box), right);
}

void NetworkRulesTest::messagesKeepTheirBlanksAndBreaks()
{
    // Builds runs of blanks from a count, which keeps the expected widths readable and out of
    // reach of editors that trim or reflow text. The breaks compared below are carriage returns,
    // not line feeds.
    const auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
    QCOMPARE(lesson::kWavelengthsRight, blanks(27) + QStringLiteral("Правильно !\r\r") + blanks(9) +
                                            QStringLiteral("Переходите к следующему пункту!") +
                                            blanks(2));
    QCOMPARE(lesson::kWavelengthsWrong, blanks(15) + QStringLiteral("Неправильно !\r\r") +
                                            blanks(9) + QStringLiteral("Попробуйте ещё раз!") +
                                            blanks(2));
    QCOMPARE(lesson::kTypeWrong, blanks(1) + QStringLiteral("Неправильно") + blanks(1));
    QCOMPARE(lesson::kCommandsWrong, blanks(13) + QStringLiteral("Неправильно") + blanks(1) +
                                         QStringLiteral("\r\r") + blanks(9) +
                                         QStringLiteral("Смотрите теорию") + blanks(2));
}

// The moc output is included after this line because the Q_OBJECT class is defined in this source
// file and its generated code needs the full class definition.
TEST_MAIN_APPLESS(NetworkRulesTest)
#include "test_network_rules.moc"
