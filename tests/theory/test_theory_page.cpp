#include "lesson/card_catalogue.h"
#include "lesson/channel_plan.h"
#include "lesson/field_cells.h"
#include "lesson/keys.h"
#include "lesson/registration_rules.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

using lesson::Cell;
using lesson::Station;

namespace {

struct Table {
    QString heading; // the h3 above it
    QList<QStringList> rows;
};

struct Page {
    QList<Table> tables;
    QStringList paragraphs;
    QStringList preformatted; // as written, line breaks kept
    QString error;            // empty: the file is well-formed XML
};

QString pagePath(const QString& name)
{
    return QDir(QStringLiteral(LESSON_HTML_DIR)).filePath(name);
}

// The page as the trainee reads it: the text of every table cell, heading and paragraph.
Page readPage(const QString& name)
{
    Page page;
    QFile file(pagePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        page.error = QStringLiteral("cannot open ") + file.fileName();
        return page;
    }
    QXmlStreamReader xml(&file);
    QString heading;
    const auto text = [&xml] {
        return xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView element = xml.name();
        if (element == u"h3")
            heading = text();
        else if (element == u"p")
            page.paragraphs << text();
        else if (element == u"pre")
            page.preformatted << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (element == u"table")
            page.tables.append({heading, {}});
        else if (element == u"tr" && !page.tables.isEmpty())
            page.tables.last().rows.append(QStringList());
        else if ((element == u"td" || element == u"th") && !page.tables.isEmpty() &&
                 !page.tables.last().rows.isEmpty())
            page.tables.last().rows.last() << text();
    }
    if (xml.hasError())
        page.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return page;
}

// The first table whose header row begins with `first` (and, if given, under `heading`).
std::optional<Table> findTable(const Page& page, const QString& first, const QString& heading = {})
{
    for (const Table& t : page.tables)
        if (!t.rows.isEmpty() && !t.rows.first().isEmpty() && t.rows.first().first() == first &&
            (heading.isEmpty() || t.heading == heading))
            return t;
    return std::nullopt;
}

// "1–5", "14, 15, 17, 18", "0, 1" back to the numbers.
QList<int> numbers(const QString& list, bool* ok)
{
    QList<int> result;
    static const QRegularExpression item(QStringLiteral("^(\\d+)(?:–(\\d+))?$"));
    for (const QString& part : list.split(QStringLiteral(", "))) {
        const QRegularExpressionMatch m = item.match(part);
        if (!m.hasMatch()) {
            *ok = false;
            return {};
        }
        const int first = m.captured(1).toInt();
        const int last = m.captured(2).isEmpty() ? first : m.captured(2).toInt();
        for (int n = first; n <= last; ++n)
            result << n;
    }
    return result;
}

// "4ToP 0,2, КИ 17–21", "слот 1 «8АК», порты 0–4", "LAN (слот 8), порт 6" back to cells.
// A card is named as the station's slot plan has it, or the text does not count.
QList<Cell> cells(Station station, const QString& text)
{
    static const QRegularExpression aggregate(QStringLiteral("^4ToP 0,(\\d), КИ (.+)$"));
    static const QRegularExpression card(
        QStringLiteral("^(?:слот (\\d+) «([^»]+)»|LAN \\(слот (\\d+)\\)), порты? (.+)$"));
    bool ok = true;
    QList<Cell> result;
    if (const QRegularExpressionMatch m = aggregate.match(text); m.hasMatch()) {
        for (int t : numbers(m.captured(2), &ok))
            result << Cell::aggregate(station, m.captured(1).toInt(), t);
    } else if (const QRegularExpressionMatch c = card.match(text); c.hasMatch()) {
        const bool lan = c.captured(1).isEmpty();
        const int slot = (lan ? c.captured(3) : c.captured(1)).toInt();
        const lesson::Card expected = lesson::slotPlan(station)[static_cast<std::size_t>(slot)];
        if (lan ? expected != lesson::Card::Lan : lesson::cardName(expected) != c.captured(2))
            return {};
        for (int p : numbers(c.captured(4), &ok))
            result << Cell::port(station, slot, p);
    }
    return ok ? result : QList<Cell>{};
}

QString quoted(const Cell& cell)
{
    return QStringLiteral("«") + lesson::cellAddress(cell) + QStringLiteral("»");
}

using CellPair = std::pair<Cell, Cell>;

// The plan's pairs of a station, each with the kind of its channel.
std::map<CellPair, QString> workbenchPairs(Station station)
{
    std::map<CellPair, QString> pairs;
    for (const lesson::Channel& channel : lesson::channels())
        for (const lesson::Pair& p : lesson::route(channel))
            if (p.source.station == station)
                pairs[{p.source, p.target}] = lesson::connectionKindName(channel.kind);
    return pairs;
}

QString pageSource(const QString& name)
{
    QFile file(pagePath(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What each number of the prose must read: the lesson's own figures, as its tables give them.
std::map<QString, QString> expectedNumbers()
{
    std::map<QString, QString> numbers;
    const std::pair<const char*, const char*> table[] = {
        {"channels", "88"},
        {"connections", "234"},
        {"channels-av", "28"},
        {"channels-bg", "30"},
        {"channels-ad", "30"},
        {"channels-av-bg", "58"},
        {"slots", "16"},
        {"last-slot", "15"},
        {"timeslots", "32"},
        {"last-timeslot", "31"},
        {"field-timeslots", "30"}, // less КИ 0 and КИ 16
        {"ports-top4", "4"},
        {"ports-ak8", "8"},
        {"ports-al4", "4"},
        {"ports-s64", "4"},
        {"ports-tch4", "4"},
        {"ports-mb4", "4"},
        {"ports-lan", "16"},
        {"last-lan-port", "15"},
        {"remote-from-a", "12"}, // "Вынос абонентской": 5 in "А-В", 7 in "А-Д"
        {"remote-av", "5"},
        {"remote-ad", "7"},
        {"remote-blocks-a", "3"}, // 12 channels on 4АЛ cards of four ports
        {"b-free-cells-towards-a", "30"},
        {"questions-asked", "20"},
        {"questions", "40"},
        {"al4-cards-a", "3"},
        {"al4-cards-b", "1"},
        {"al4-cards-v", "1"},
        {"al4-cards-g", "1"},
        {"al4-cards-d", "2"},
        {"lan-ports-a", "1 и 6"},
        {"lan-ports-b", "3"},
        {"lan-ports-v", "1"},
        {"lan-ports-g", "1"},
        {"lan-ports-d", "3"},
        // The goal page's grading, as the test grades: right answers of twenty.
        {"grade-bands", "19–20 правильных ответов — «Отлично», 14–18 — «Хорошо», 10–13 — "
                        "«Удовлетворительно»"},
        {"failing-most", "9"},
    };
    for (const auto& [name, value] : table)
        numbers[QString::fromLatin1(name)] = QString::fromUtf8(value);
    return numbers;
}

// The numbers of the theory's own outline as the built theory page shows it: "section-x" and
// "title-x" of every heading with an anchor, "figure-x" of every figure ("_" of its file
// written "-"). Sections must read 1, 2, 3 … in their order and figures "Рис. 1.", "Рис. 2." …
std::map<QString, QString> shownOutline(QString* error)
{
    const QString page = pageSource(QStringLiteral("1.htm"));
    std::map<QString, QString> numbers;
    static const QRegularExpression heading(
        QStringLiteral("<h([23])(?: [^>]*)?><a name=\"([a-z0-9-]+)\"></a>(.*?)</h\\1>"));
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\. (.+)$"));
    int section = 0;
    for (auto it = heading.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString title = m.captured(3);
        if (m.captured(1) == QLatin1String("2")) {
            const QRegularExpressionMatch n = numbered.match(title);
            if (!n.hasMatch() || n.captured(1).toInt() != ++section) {
                *error = QStringLiteral("section %1 reads: %2").arg(section).arg(title);
                return {};
            }
            title = n.captured(2);
        }
        numbers[QStringLiteral("section-") + m.captured(2)] = QString::number(section);
        numbers[QStringLiteral("title-") + m.captured(2)] = title;
    }
    static const QRegularExpression figure(QStringLiteral(
        "<img src=\"([a-z0-9_]+)\\.png\"[^>]*/></p>\\n<p align=\"center\"><i>Рис\\. (\\d+)\\. "));
    int figures = 0;
    for (auto it = figure.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(2).toInt() != ++figures) {
            *error = QStringLiteral("figure %1 reads: %2").arg(figures).arg(m.captured(0));
            return {};
        }
        numbers[QStringLiteral("figure-") + m.captured(1).replace(u'_', u'-')] = m.captured(2);
    }
    if (section == 0 || figures == 0)
        *error = QStringLiteral("no numbered sections or figures");
    return numbers;
}

// A station's timing sources as the theory's synchronisation plan names them: the neighbour
// whose stream it takes, none for a reference or the internal oscillator.
struct TimingSources {
    std::optional<Station> main;
    std::optional<Station> reserve;
};

std::optional<Station> stationOf(const QString& letter)
{
    for (Station s : lesson::kStations)
        if (lesson::stationLetter(s) == letter)
            return s;
    return std::nullopt;
}

std::map<Station, TimingSources> synchronisationPlan(const Page& page)
{
    std::map<Station, TimingSources> plan;
    const std::optional<Table> table =
        findTable(page, QStringLiteral("Станция"), QStringLiteral("Тактовая синхронизация"));
    if (!table)
        return plan;
    static const QRegularExpression stream(QStringLiteral("^поток от (\\S+) \\(линия [^)]+\\)"));
    const auto source = [](const QString& text) {
        const QRegularExpressionMatch m = stream.match(text);
        return m.hasMatch() ? stationOf(m.captured(1)) : std::nullopt;
    };
    for (const QStringList& row : table->rows.mid(1))
        if (const std::optional<Station> s = stationOf(row.value(0)))
            plan[*s] = {source(row.value(1)), source(row.value(2))};
    return plan;
}

// The ring's neighbours of `s`, in the order of the stations.
std::array<Station, 2> neighbours(Station s)
{
    const int n = static_cast<int>(lesson::kStations.size());
    const int i = lesson::stationIndex(s);
    return {lesson::kStations[static_cast<std::size_t>((i + n - 1) % n)],
            lesson::kStations[static_cast<std::size_t>((i + 1) % n)]};
}

// Whether `s` takes its clock from `from` through the plan's main sources.
bool timedFrom(const std::map<Station, TimingSources>& plan, Station s, Station from)
{
    int hops = 0;
    for (std::optional<Station> up = plan.at(s).main; up && hops <= 5; up = plan.at(*up).main) {
        if (*up == from)
            return true;
        ++hops;
    }
    return false;
}

// The link between two neighbours, named in the ring's order: "Б–В", "Д–А".
QString linkName(Station a, Station b)
{
    const bool clockwise = neighbours(a)[1] == b;
    return lesson::stationLetter(clockwise ? a : b) + QStringLiteral("–") +
           lesson::stationLetter(clockwise ? b : a);
}

// The prose's names of the two stations that are each other's reserve, and of the links of
// their main sources.
std::map<QString, QString> mutualReserves(const std::map<Station, TimingSources>& plan)
{
    QStringList stations;
    QStringList links;
    for (const auto& [s, sources] : plan)
        if (sources.reserve && plan.at(*sources.reserve).reserve == s) {
            stations << lesson::stationLetter(s);
            links << linkName(s, *sources.main);
        }
    return {{QStringLiteral("sync-mutual-reserves"), stations.join(QStringLiteral(" и "))},
            {QStringLiteral("sync-mutual-lines"), links.join(QStringLiteral(" и "))}};
}

QString sourceText(const QString& path)
{
    QFile file(QDir(QStringLiteral(PROJECT_SOURCE_DIR)).filePath(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// What the theory page shows of the plan, the slot plans and the capacity is what the
// exercises judge by.
class TheoryPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pageIsWellFormed_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("theory") << QStringLiteral("1.htm");
        QTest::newRow("goal of work") << QStringLiteral("2.htm");
    }

    void pageIsWellFormed()
    {
        QFETCH(QString, page);
        const Page read = readPage(page);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QVERIFY(!read.paragraphs.isEmpty());
    }

    void crossConnectPlanOfTheStationIsTheWorkbenchPlan_data()
    {
        QTest::addColumn<Station>("station");
        for (Station s : lesson::kStations)
            QTest::newRow(qPrintable(lesson::stationLetter(s))) << s;
    }

    void crossConnectPlanOfTheStationIsTheWorkbenchPlan()
    {
        QFETCH(Station, station);
        const Page page = readPage(QStringLiteral("1.htm"));
        const QString letter = lesson::stationLetter(station);
        const std::optional<Table> table =
            findTable(page, QStringLiteral("Вид соединения"), QStringLiteral("Станция ") + letter);
        QVERIFY(table);

        const std::map<CellPair, QString> expected = workbenchPairs(station);
        std::map<CellPair, QString> shown;
        for (const QStringList& row : table->rows.mid(1)) {
            if (row.size() == 1)
                continue; // a direction's heading
            QCOMPARE(row.size(), 6);
            const QList<Cell> sources = cells(station, row[1]);
            const QList<Cell> targets = cells(station, row[2]);
            QVERIFY2(!sources.isEmpty(), qPrintable(row[1]));
            QCOMPARE(targets.size(), sources.size());
            QCOMPARE(row[3].toInt(), sources.size());
            // What each side shows once connected: the partner's address.
            QVERIFY2(row[4].startsWith(quoted(sources.first())) &&
                         row[4].endsWith(quoted(sources.last())),
                     qPrintable(row[4]));
            QVERIFY2(row[5].startsWith(quoted(targets.first())) &&
                         row[5].endsWith(quoted(targets.last())),
                     qPrintable(row[5]));
            for (qsizetype k = 0; k < sources.size(); ++k)
                QVERIFY(shown.insert({{sources[k], targets[k]}, row[0]}).second);
        }
        QCOMPARE(shown, expected);

        const QString total =
            QStringLiteral("Всего на станции %1: %2 ").arg(letter).arg(expected.size());
        QVERIFY2(std::any_of(page.paragraphs.begin(), page.paragraphs.end(),
                             [&](const QString& p) { return p.startsWith(total); }),
                 qPrintable(total));
    }

    void cellsOutsideThePlanAreTheRestOfTheField_data()
    {
        crossConnectPlanOfTheStationIsTheWorkbenchPlan_data();
    }

    void cellsOutsideThePlanAreTheRestOfTheField()
    {
        QFETCH(Station, station);
        const Page page = readPage(QStringLiteral("1.htm"));
        const QString total =
            QStringLiteral("Всего на станции %1:").arg(lesson::stationLetter(station));
        const auto at = std::find_if(page.paragraphs.begin(), page.paragraphs.end(),
                                     [&](const QString& p) { return p.startsWith(total); });
        QVERIFY(at != page.paragraphs.end() && at + 1 != page.paragraphs.end());
        static const QRegularExpression outside(QStringLiteral("^Вне плана \\([^)]*\\): (.+)\\.$"));
        const QRegularExpressionMatch m = outside.match(*(at + 1));
        QVERIFY2(m.hasMatch(), qPrintable(*(at + 1)));

        std::set<Cell> shown;
        for (const QString& part : m.captured(1).split(QStringLiteral("; "))) {
            const QList<Cell> read = cells(station, part);
            QVERIFY2(!read.isEmpty(), qPrintable(part));
            shown.insert(read.begin(), read.end());
        }
        std::set<Cell> expected;
        for (const Cell& c : lesson::fieldCells(station))
            if (c.kind == Cell::Kind::Port || (c.index != 0 && c.index != 16))
                expected.insert(c);
        for (const lesson::Pair& p : lesson::crossConnectPlan()) {
            expected.erase(p.source);
            expected.erase(p.target);
        }
        QCOMPARE(shown, expected);
    }

    void numbersOfTheProseAreTheLessonCounted_data() { pageIsWellFormed_data(); }

    // Every number of the hand-written prose that the lesson can count is filled in from it,
    // and every reference to a section or figure of the theory from the theory's headings and
    // figures: none is left as a bare marker, none reads otherwise.
    void numbersOfTheProseAreTheLessonCounted()
    {
        QFETCH(QString, page);
        const QString source = pageSource(page);
        QVERIFY(!source.isEmpty());
        static const QRegularExpression unfilled(QStringLiteral("<!--#[a-z0-9-]+#-->"));
        const QRegularExpressionMatch left = unfilled.match(source);
        QVERIFY2(!left.hasMatch(), qPrintable(left.captured(0)));

        std::map<QString, QString> counted = expectedNumbers();
        counted.merge(mutualReserves(synchronisationPlan(readPage(QStringLiteral("1.htm")))));
        QString error;
        std::map<QString, QString> expected = shownOutline(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        expected.insert(counted.begin(), counted.end());
        std::set<QString> shown;
        static const QRegularExpression filled(QStringLiteral("<!--#([a-z0-9-]+)-->"));
        for (auto it = filled.globalMatch(source); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const auto number = expected.find(m.captured(1));
            QVERIFY2(number != expected.end(), qPrintable(m.captured(1)));
            // The number, and not the start of a longer one.
            const QString shownText = source.mid(m.capturedEnd(), number->second.size() + 1);
            QVERIFY2(shownText.startsWith(number->second) &&
                         (shownText.size() == number->second.size() || !shownText.back().isDigit()),
                     qPrintable(m.captured(1) + QStringLiteral(": ") + shownText));
            shown.insert(m.captured(1));
        }
        // The grading stands on the goal page, every other count on the theory page.
        const bool goal = page == QLatin1String("2.htm");
        for (const auto& [name, value] : counted)
            if ((name == QLatin1String("grade-bands") || name == QLatin1String("failing-most")) ==
                goal)
                QVERIFY2(shown.count(name), qPrintable(name));
        // A section or figure number written by hand.
        static const QRegularExpression byHand(QStringLiteral("(раздел[а-я]*|рис\\.) \\d"));
        const QRegularExpressionMatch hand = byHand.match(source);
        QVERIFY2(!hand.hasMatch(), qPrintable(source.mid(hand.capturedStart() - 40, 60)));
    }

    // The list of contents is the sections in their order, each linked to its heading.
    void contentsAreTheSections()
    {
        const QString source = pageSource(QStringLiteral("1.htm"));
        static const QRegularExpression section(
            QStringLiteral("<h2(?: [^>]*)?><a name=\"([a-z0-9-]+)\"></a>\\d+\\. (.*?)</h2>"));
        static const QRegularExpression item(
            QStringLiteral("<li><a href=\"#([a-z0-9-]+)\">(.*?)</a></li>"));
        QStringList sections;
        for (auto it = section.globalMatch(source); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            sections << m.captured(1) + QLatin1Char(' ') + m.captured(2);
        }
        const qsizetype start = source.indexOf(QStringLiteral("<ol>"));
        const QString list =
            source.mid(start, source.indexOf(QStringLiteral("</ol>"), start) - start);
        QStringList contents;
        for (auto it = item.globalMatch(list); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            contents << m.captured(1) + QLatin1Char(' ') + m.captured(2);
        }
        QVERIFY(sections.size() > 1);
        QCOMPARE(contents, sections);
    }

    // Every figure has a text of its own for a reader who does not see it, and a caption
    // under it: on the goal page naming the figure's number in the theory.
    void figuresAreDescribedAndCaptioned_data() { pageIsWellFormed_data(); }

    void figuresAreDescribedAndCaptioned()
    {
        QFETCH(QString, page);
        const QString source = pageSource(page);
        QString error;
        const std::map<QString, QString> outline = shownOutline(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        static const QRegularExpression image(QStringLiteral("<img [^>]*>"));
        static const QRegularExpression figure(QStringLiteral(
            "<img src=\"([a-z0-9_]+)\\.png\" width=\"\\d+\" height=\"\\d+\" alt=\"([^\"]{80,})\"/>"
            "</p>\\n<p align=\"center\"><i>(.+?)</i></p>"));
        std::set<QString> alts;
        int images = 0;
        for (auto it = image.globalMatch(source); it.hasNext(); ++images) {
            const QRegularExpressionMatch tag = it.next();
            const QRegularExpressionMatch m =
                figure.match(source, tag.capturedStart(), QRegularExpression::NormalMatch,
                             QRegularExpression::AnchorAtOffsetMatchOption);
            QVERIFY2(m.hasMatch(), qPrintable(tag.captured(0)));
            QVERIFY2(alts.insert(m.captured(2)).second, qPrintable(m.captured(2)));
            const QString number =
                outline.at(QStringLiteral("figure-") + QString(m.captured(1)).replace(u'_', u'-'));
            if (page == QLatin1String("1.htm"))
                QVERIFY2(m.captured(3).startsWith(QStringLiteral("Рис. %1. ").arg(number)),
                         qPrintable(m.captured(3)));
            else
                QVERIFY2(
                    m.captured(3).endsWith(QStringLiteral(" (рис. <!--#figure-%1-->%2 теории).")
                                               .arg(m.captured(1).replace(u'_', u'-'), number)),
                    qPrintable(m.captured(3)));
        }
        QVERIFY(images > 0);
    }

    // Along the ring from the network node, each station takes its clock the shortest way; its
    // reserve is a neighbour that does not take its clock from it, and the oscillator only
    // where both neighbours do. No single broken link then closes a timing loop.
    void synchronisationPlanHasNoTimingLoop()
    {
        const std::map<Station, TimingSources> plan =
            synchronisationPlan(readPage(QStringLiteral("1.htm")));
        QCOMPARE(plan.size(), lesson::kStations.size());
        const int n = static_cast<int>(lesson::kStations.size());
        for (Station s : lesson::kStations) {
            const TimingSources& sources = plan.at(s);
            const int i = lesson::stationIndex(s);
            if (lesson::stationRole(s) == QStringLiteral("Сетевой узел")) {
                QVERIFY(!sources.main && !sources.reserve);
                continue;
            }
            const std::array<Station, 2> around = neighbours(s);
            QVERIFY(sources.main && std::count(around.begin(), around.end(), *sources.main) == 1);
            int hops = 1;
            for (std::optional<Station> up = plan.at(*sources.main).main; up;
                 up = plan.at(*up).main)
                QVERIFY(++hops <= n);
            QCOMPARE(hops, std::min(i, n - i)); // the node is kStations[0]
            const Station other = around[0] == *sources.main ? around[1] : around[0];
            if (sources.reserve)
                QCOMPARE(*sources.reserve, other);
            QCOMPARE(!sources.reserve, timedFrom(plan, other, s));
        }
        // Each link broken in turn: a station whose main source is beyond it takes its reserve,
        // and one whose reserve is beyond it as well its oscillator.
        for (int link = 0; link < n; ++link) {
            const Station a = lesson::kStations[static_cast<std::size_t>(link)];
            const Station b = lesson::kStations[static_cast<std::size_t>((link + 1) % n)];
            const auto across = [&](Station s, std::optional<Station> from) {
                return from && ((s == a && *from == b) || (s == b && *from == a));
            };
            std::map<Station, std::optional<Station>> takes;
            for (const auto& [s, sources] : plan)
                takes[s] = !across(s, sources.main)      ? sources.main
                           : !across(s, sources.reserve) ? sources.reserve
                                                         : std::nullopt;
            for (Station s : lesson::kStations) {
                int hops = 0;
                for (std::optional<Station> up = takes[s]; up; up = takes[*up])
                    QVERIFY2(++hops <= n, qPrintable(lesson::stationLetter(s)));
            }
        }
    }

    // Station Д's older set-up lines register it, but are for instructors: the README and the
    // manual page print them, the trainee's theory does not.
    void olderLinesOfStationDAreForInstructorsOnly()
    {
        const std::vector<std::array<QString, 4>> accepted = lesson::acceptedCommands(Station::D);
        QCOMPARE(accepted.size(), std::size_t{2});
        const std::array<QString, 4>& older = accepted.back();
        QVERIFY(lesson::judgeCommands(
            Station::D, QStringList(older.begin(), older.end()).join(QLatin1Char('\n'))));
        const Page page = readPage(QStringLiteral("1.htm"));
        const QString theory = pageSource(QStringLiteral("1.htm"));
        const QString readme = sourceText(QStringLiteral("README.md")).simplified();
        const QString manual = sourceText(QStringLiteral("packaging/pdh-workbench.1.in"))
                                   .replace(QStringLiteral("\\-"), QStringLiteral("-"));
        QVERIFY(!readme.isEmpty() && !manual.isEmpty());
        for (const QString& line : {older[2], older[3]}) {
            if (line == lesson::expectedCommands(Station::D)[2] ||
                line == lesson::expectedCommands(Station::D)[3])
                continue; // a line both pairs share
            // Only where another station's commands hold the same line.
            const auto taught =
                std::count_if(page.preformatted.begin(), page.preformatted.end(),
                              [&](const QString& block) { return block.contains(line); });
            QVERIFY2(theory.count(line) == taught, qPrintable(line));
            QVERIFY2(readme.contains(line), qPrintable(line));
            QVERIFY2(manual.contains(line), qPrintable(line));
        }
        QVERIFY(readme.contains(older[2] + QStringLiteral("\", then \"") + older[3]));
    }

    // The lines the page teaches are the ones the registration judges right, station by
    // station; the older pair station Д also accepts is not taught as a block of its own.
    void commandLinesAreTheAcceptedOnes()
    {
        const Page page = readPage(QStringLiteral("1.htm"));
        QStringList commandBlocks;
        for (const QString& block : page.preformatted)
            if (block.startsWith(QStringLiteral("ipconfig")))
                commandBlocks << block;
        QCOMPARE(commandBlocks.size(), static_cast<int>(lesson::kStations.size()));
        for (Station s : lesson::kStations) {
            const QString& block = commandBlocks[lesson::stationIndex(s)];
            QVERIFY2(lesson::judgeCommands(s, block), qPrintable(block));
            const std::array<QString, 4> lines = lesson::expectedCommands(s);
            QCOMPARE(block, QStringList(lines.begin(), lines.end()).join(QLatin1Char('\n')));
        }
        QCOMPARE(commandBlocks[lesson::stationIndex(Station::D)].split(QLatin1Char('\n')).mid(2),
                 (QStringList{QStringLiteral("elsetup 0,1 -i 192.168.0.23 2,3"),
                              QStringLiteral("elsetup 2,3 -i 192.168.0.20 2,3")}));
    }

    void slotPlansAreTheWorkbenchSlotPlans()
    {
        const std::optional<Table> table =
            findTable(readPage(QStringLiteral("1.htm")), QStringLiteral("Слот"));
        QVERIFY(table);
        QCOMPARE(table->rows.size(), lesson::kSlotCount + 1);
        for (int slot = 0; slot < lesson::kSlotCount; ++slot) {
            const QStringList& row = table->rows[slot + 1];
            QCOMPARE(row.size(), 1 + static_cast<int>(lesson::kStations.size()));
            QCOMPARE(row[0], QString::number(slot));
            for (Station s : lesson::kStations)
                QCOMPARE(row[1 + lesson::stationIndex(s)],
                         lesson::cardName(lesson::slotPlan(s)[static_cast<std::size_t>(slot)]));
        }
    }

    // Cards of each type a station holds, how many of their ports the plan takes, and the
    // rule by which the theory says their number follows.
    void cardNeedsAreTheSlotPlansAndThePlanCounted()
    {
        const std::optional<Table> table =
            findTable(readPage(QStringLiteral("1.htm")), QStringLiteral("Тип блока"));
        QVERIFY(table);
        static const QRegularExpression header(QStringLiteral("^(\\S+) \\(портов: (\\d+)\\)$"));
        static const QRegularExpression need(
            QStringLiteral("^(\\d+) блок\\S*, занято портов: (\\d+) из (\\d+)$"));
        std::map<std::pair<Station, int>, int> used;
        for (const lesson::Pair& p : lesson::crossConnectPlan())
            for (const Cell& c : {p.source, p.target})
                if (c.kind == Cell::Kind::Port)
                    ++used[{c.station, c.row}];
        QCOMPARE(table->rows.size(), 7); // the six tributary cards
        for (const QStringList& row : table->rows.mid(1)) {
            const QRegularExpressionMatch card = header.match(row.value(0));
            QVERIFY2(card.hasMatch(), qPrintable(row.value(0)));
            for (Station s : lesson::kStations) {
                int cards = 0;
                int taken = 0;
                int ports = 0;
                for (int slot = 1; slot < lesson::kSlotCount; ++slot)
                    if (lesson::cardName(lesson::slotPlan(s)[static_cast<std::size_t>(slot)]) ==
                        card.captured(1)) {
                        ++cards;
                        taken += used[{s, slot}];
                        ports = slot == lesson::lanSlot(s) ? lesson::kLanPorts : 0;
                        for (const lesson::CardPanel& panel : lesson::cardPanels(s))
                            if (panel.slot == slot)
                                ports = panel.ports;
                    }
                QCOMPARE(card.captured(2).toInt(), ports);
                const QRegularExpressionMatch m =
                    need.match(row.value(1 + lesson::stationIndex(s)));
                QVERIFY2(m.hasMatch(), qPrintable(row.value(1 + lesson::stationIndex(s))));
                QCOMPARE(m.captured(1).toInt(), cards);
                QCOMPARE(m.captured(2).toInt(), taken);
                QCOMPARE(m.captured(3).toInt(), cards * ports);
                // The theory's rule: as many cards as the ports taken need, rounded up; only
                // the stand's spare 4АЛ cards stand beyond it.
                if (card.captured(1) != lesson::cardName(lesson::Card::AL4) || taken > 0)
                    QCOMPARE(cards, (taken + ports - 1) / ports);
            }
        }
    }

    void capacityIsTheChannelTableCounted()
    {
        const Page page = readPage(QStringLiteral("1.htm"));
        std::optional<Table> table;
        for (const Table& t : page.tables)
            if (!t.rows.isEmpty() && t.rows.first().value(0) == QStringLiteral("Вид соединения") &&
                t.rows.first().last() == QStringLiteral("Всего"))
                table = t;
        QVERIFY(table);
        const std::array<lesson::Direction, 3> directions{
            lesson::Direction::AV, lesson::Direction::BG, lesson::Direction::AD};
        const auto count = [](std::optional<lesson::ConnectionKind> kind,
                              std::optional<lesson::Direction> d) {
            return static_cast<int>(
                std::count_if(lesson::channels().begin(), lesson::channels().end(),
                              [&](const lesson::Channel& c) {
                                  return (!kind || c.kind == *kind) && (!d || c.direction == *d);
                              }));
        };
        QCOMPARE(table->rows.size(), static_cast<int>(lesson::kConnectionKinds.size()) + 2);
        for (std::size_t d = 0; d < directions.size(); ++d)
            QCOMPARE(table->rows.first()[static_cast<int>(d) + 1],
                     QStringLiteral("«") + lesson::directionName(directions[d]) +
                         QStringLiteral("»"));
        for (std::size_t k = 0; k <= lesson::kConnectionKinds.size(); ++k) {
            const QStringList& row = table->rows[static_cast<int>(k) + 1];
            std::optional<lesson::ConnectionKind> kind;
            if (k < lesson::kConnectionKinds.size()) {
                kind = lesson::kConnectionKinds[k];
                QCOMPARE(row[0], lesson::connectionKindName(*kind));
            }
            for (std::size_t d = 0; d < directions.size(); ++d)
                QCOMPARE(row[static_cast<int>(d) + 1].toInt(), count(kind, directions[d]));
            QCOMPARE(row.last().toInt(), count(kind, std::nullopt));
        }
    }

    // The keys' tables, in order, are the workbench's own keys, each with what it does and what
    // a screen reader says.
    void keysAreTheWorkbenchKeys()
    {
        const Page page = readPage(QStringLiteral("1.htm"));
        QList<QStringList> rows;
        for (const Table& t : page.tables)
            if (!t.rows.isEmpty() && t.rows.first().value(0) == QStringLiteral("Клавиши"))
                rows += t.rows.mid(1);
        QList<QStringList> keys;
        for (const lesson::KeyUse& use : lesson::keyUses())
            keys.append({lesson::keyName(use.key), QString::fromUtf8(use.does),
                         QString::fromUtf8(use.heard)});
        QCOMPARE(rows, keys);
    }
};

TEST_MAIN_GUILESS(TheoryPageTest)

#include "test_theory_page.moc"
