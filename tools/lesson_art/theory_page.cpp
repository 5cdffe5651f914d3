/*
 * Turns the lesson's tables into HTML chapters and named numbers, and puts both into the page
 * templates. The chapter functions take no input: they walk the stations, slots, channels or keys
 * and format what they find with the small helpers of the first unnamed namespace. fillTemplate
 * outlines the text first, then gathers chapters, counts, outline numbers and figures, and
 * substitutes them last. fillGoalTemplate follows the same path, but takes its outline from the
 * theory's template and registers figures alone as chapters. A failed outline leaves its message
 * in the caller's error string and yields an empty page.
 */
#include "theory_page.h"
#include "art.h"
#include "page_outline.h"
#include "page_template.h"
#include "synchronisation_plan.h"

#include "lesson/card_catalogue.h"
#include "lesson/channel_plan.h"
#include "lesson/field_cells.h"
#include "lesson/keys.h"
#include "lesson/question_bank.h"
#include "lesson/registration_rules.h"
#include "lesson/test_run.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace theory {
namespace {

using lesson::Card;
using lesson::Cell;
using lesson::Station;

QString number(int n)
{
    return QString::number(n);
}

// "1–5" for a run of three or more, else the values one by one: "14, 15, 17, 18".
QString listText(const std::vector<int>& values)
{
    QStringList items;
    for (std::size_t i = 0; i < values.size();) {
        std::size_t j = i;
        // j stops on the last value of the run that begins at i. The values must ascend for runs
        // to be found; a repeated value ends the run and starts another.
        while (j + 1 < values.size() && values[j + 1] == values[j] + 1)
            ++j;
        // j - i is one less than the run's length. In 14, 15, 17, 18 it is 1 for both runs, so the
        // values go out singly; for 1 to 5 it is 4, which gives "1–5".
        if (j - i >= 2) {
            items << number(values[i]) + QStringLiteral("–") + number(values[j]);
        } else {
            for (std::size_t k = i; k <= j; ++k)
                items << number(values[k]);
        }
        // Goes on past the whole run, so that no value is printed twice and the loop advances even
        // after a single value.
        i = j + 1;
    }
    return items.join(QStringLiteral(", "));
}

std::vector<int> indices(const std::vector<Cell>& cells)
{
    // Keeps the order of the cells, on which the runs in listText and the first-to-last test in
    // captionsText depend.
    std::vector<int> result;
    for (const Cell& c : cells)
        result.push_back(c.index);
    return result;
}

Card cardInSlot(Station station, int slot)
{
    // The slot is a zero-based index into the plan and must lie within it; the loops that call
    // this stay below kSlotCount.
    return lesson::slotPlan(station)[static_cast<std::size_t>(slot)];
}

// Cells of one aggregate port or of one card, all of one station, as the field labels them.
QString cellsText(const std::vector<Cell>& cells)
{
    // The first cell stands for the whole group and the others add just their indices, so there
    // must be at least one cell and all must share a port or card. The result is already escaped:
    // callers put it into the markup as it is.
    return lesson::cellsName(cells.front(), listText(indices(cells)), cells.size() > 1)
        .toHtmlEscaped();
}

// The captions the partners show: "«1-0» … «1-4»" for a run, else each one.
QString captionsText(const std::vector<Cell>& cells)
{
    const auto quoted = [](const Cell& c) {
        return QStringLiteral("«") + lesson::cellAddress(c) + QStringLiteral("»");
    };
    const std::vector<int> values = indices(cells);
    // Indices without a gap span exactly their count: 0 to 4 gives 4 - 0 + 1 = 5 for five cells,
    // while 0, 1, 3 gives 4 for three. This holds for ascending, distinct indices, and the list
    // must not be empty.
    const bool run = values.back() - values.front() + 1 == static_cast<int>(values.size());
    if (run && values.size() >= 3)
        return quoted(cells.front()) + QStringLiteral(" … ") + quoted(cells.back());
    QStringList items;
    for (const Cell& c : cells)
        items << quoted(c);
    return items.join(QStringLiteral(", "));
}

bool sameLine(const Cell& a, const Cell& b)
{
    // The station is not compared, so the answer means "the same port or card" only for two cells
    // of one station.
    return a.kind == b.kind && a.row == b.row;
}

// One line of a station's table: consecutive connections of one direction and kind between
// the same aggregate port or card on each side.
struct PlanLine {
    lesson::Direction direction;
    lesson::ConnectionKind kind;
    int position; // of the station on the channels' route: 0 the near end
    int stations; // on the route
    // An index in sources and the same index in targets are the two ends of one connection, so
    // both lists must grow together.
    std::vector<Cell> sources;
    std::vector<Cell> targets;
};

std::vector<PlanLine> planLines(Station station)
{
    // Follows the channels in their listed order and keeps the pairs of each route whose source
    // lies at this station. Grouping looks back at the last line alone, so similar connections
    // that are not neighbours in that order make separate lines.
    std::vector<PlanLine> lines;
    for (const lesson::Channel& channel : lesson::channels()) {
        const lesson::Route route = lesson::route(channel);
        for (int position = 0; position < route.count; ++position) {
            const lesson::Pair& p = route.pairs[static_cast<std::size_t>(position)];
            if (p.source.station != station)
                continue;
            // The emptiness test has to come first, since the rest reads the last line. That
            // line's own lists are never empty here, because a new line receives its first pair at
            // once.
            const bool continues = !lines.empty() && lines.back().direction == channel.direction &&
                                   lines.back().kind == channel.kind &&
                                   sameLine(lines.back().sources.back(), p.source) &&
                                   sameLine(lines.back().targets.back(), p.target);
            // The position and route length of the first connection stand for the whole line;
            // later connections add only their two cells.
            if (!continues)
                lines.push_back({channel.direction, channel.kind, position, route.count, {}, {}});
            lines.back().sources.push_back(p.source);
            lines.back().targets.push_back(p.target);
        }
    }
    return lines;
}

QString roleText(const PlanLine& line)
{
    // On a route of three stations, position 0 is the start, 1 transit and 2 the end. The start is
    // tested first, so a route of one station would count as a start.
    if (line.position == 0)
        return QStringLiteral("начало каналов: порт блока → КИ");
    if (line.position == line.stations - 1)
        return QStringLiteral("конец каналов: КИ → порт блока");
    return QStringLiteral("транзит: КИ → КИ");
}

QString cell(const QString& text, const char* attributes = "")
{
    // The text goes in as markup, so callers escape it where needed. The attributes follow "<td"
    // directly and must begin with a space. Both are set in one arg call, so a "%1" inside the
    // text is not taken for a place to fill.
    return QStringLiteral("<td%1>%2</td>").arg(QString::fromLatin1(attributes), text);
}

// Opens the table only: whoever uses it adds the header row and the closing tag.
const char* const kTableStart = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";

// A count with its noun: counted(2, "блок", "блока", "блоков") gives "2 блока".
QString counted(int n, const char* one, const char* few, const char* many)
{
    // The last digit picks the Russian form, except that 11 to 14 take the "many" form: 21 gives
    // "one", 22 "few", while 12 is caught by the teen test and gives "many", as do 5 and 20. The
    // number must not be negative, as its remainder would be negative too.
    const int last = n % 10;
    const bool teen = n % 100 >= 11 && n % 100 <= 14;
    const char* word = teen || last == 0 || last >= 5 ? many : last == 1 ? one : few;
    return number(n) + QLatin1Char(' ') + QString::fromUtf8(word);
}

// The station's cells that no connection uses, by aggregate port and card in the order of
// their rows and slots; idle timeslots are left out, as they never carry a connection.
QString cellsOutsideThePlan(Station station)
{
    // The set sorts the cells, which brings those of one port or card together; the grouping below
    // compares neighbours only and would split a line if they were scattered.
    std::set<Cell> free;
    // A port cell's index is a port number, not a timeslot, so the idle test must not be applied
    // to it, or ports that share a number with an idle timeslot would vanish.
    for (const Cell& c : lesson::fieldCells(station))
        if ((c.kind == Cell::Kind::Port || !lesson::isIdleTimeslot(c.index)) && !lesson::inPlan(c))
            free.insert(c);
    QStringList parts;
    std::vector<Cell> line;
    for (const Cell& c : free) {
        if (!line.empty() && !sameLine(line.back(), c)) {
            parts << cellsText(line);
            line.clear();
        }
        line.push_back(c);
    }
    // The loop writes a line out only when the next one begins, so the last is still waiting here.
    // If every cell is in the plan, there is none and the text stays empty.
    if (!line.empty())
        parts << cellsText(line);
    return parts.join(QStringLiteral("; "));
}

// The tributary card types some station holds, in catalogue order.
std::vector<Card> tributaryTypes()
{
    std::vector<Card> types;
    for (Card card : lesson::kCatalogue) {
        const bool held =
            std::any_of(lesson::kStations.begin(), lesson::kStations.end(), [card](Station s) {
                const lesson::SlotPlan& plan = lesson::slotPlan(s);
                // The search skips slot 0, just as the count in cardNeeds starts from slot 1; the
                // two must agree, or a type could be listed with no cards counted.
                return std::find(plan.begin() + 1, plan.end(), card) != plan.end();
            });
        // Empty is a card value like the others and would be found in a plan with a free slot, so
        // it has to be ruled out by name.
        if (card != Card::Empty && held)
            types.push_back(card);
    }
    return types;
}

int count(const std::vector<lesson::Channel>& all,
          const std::function<bool(const lesson::Channel&)>& which)
{
    return static_cast<int>(std::count_if(all.begin(), all.end(), which));
}

// The LAN ports the plan uses at a station: "1 и 6", "3".
QString lanPortsUsed(Station station)
{
    QStringList items;
    for (int port = 0; port < lesson::kLanPorts; ++port)
        if (lesson::inPlan(Cell::port(station, lesson::lanSlot(station), port)))
            items << number(port);
    // The last port comes off before the rest is joined: 1, 3, 6 becomes "1, 3 и 6", and a lone 3
    // stays "3". takeLast needs an item, so the plan must use at least one LAN port at the
    // station.
    const QString last = items.takeLast();
    return items.isEmpty() ? last : items.join(QStringLiteral(", ")) + QStringLiteral(" и ") + last;
}

// Cells of the second half of the frame (КИ 17 … 31) on the station's aggregate ports `from` …
// `to` that no connection uses.
int freeCellsInSecondHalf(Station station, int from, int to)
{
    int n = 0;
    // Both port bounds are included, and the timeslot in the middle of the frame is not: with 32
    // timeslots the inner loop runs from 17 to 31, so ports 0 to 1 can give at most 2 × 15 = 30.
    for (int port = from; port <= to; ++port)
        for (int t = lesson::kTimeslots / 2 + 1; t < lesson::kTimeslots; ++t)
            n += lesson::inPlan(Cell::aggregate(station, port, t)) ? 0 : 1;
    return n;
}

// "порты 0,0 и 0,1".
QString portGroupText(lesson::PortGroup group)
{
    // A group is two neighbouring ports and stores the first: 2 gives "порты 0,2 и 0,3".
    return QStringLiteral("порты 0,%1 и 0,%2").arg(group.first).arg(group.first + 1);
}

QString commandLines(const std::array<QString, 4>& lines)
{
    // Each line is escaped before the tags are added, so that signs such as "<" in a command show
    // as text while the pre element stays markup and keeps the line breaks.
    QStringList escaped;
    for (const QString& line : lines)
        escaped << line.toHtmlEscaped();
    return QStringLiteral("<pre>") + escaped.join(QLatin1Char('\n')) + QStringLiteral("</pre>\n");
}

} // namespace

QString crossConnectPlan()
{
    // planLines does the grouping; here its lines become rows, with a heading row wherever the
    // direction changes and the pairs added up for the totals.
    QString html;
    for (Station station : lesson::kStations) {
        const QString letter = lesson::stationLetter(station);
        // The anchors run from plan1, one above the station's index, so links into this chapter
        // must use the same numbering.
        html += QStringLiteral("<h3><a name=\"plan%1\"></a>Станция %2</h3>\n")
                    .arg(lesson::stationIndex(station) + 1)
                    .arg(letter);
        html += QString::fromLatin1(kTableStart);
        html += QStringLiteral("<tr><th>Вид соединения</th><th>Источник (первый щелчок)</th>"
                               "<th>Приёмник (второй щелчок)</th><th>Пар</th>"
                               "<th>Надписи в приёмниках</th><th>Надписи в источниках</th></tr>\n");
        int total = 0;
        int transit = 0;
        // Starts empty, so it differs from any direction and the first line gets its heading row
        // too.
        std::optional<lesson::Direction> shownDirection;
        for (const PlanLine& line : planLines(station)) {
            if (line.direction != shownDirection) {
                // The role in the heading is that of the block's first line, so it is right for
                // the block as long as the station has the same place on all routes of that
                // direction.
                shownDirection = line.direction;
                html +=
                    QStringLiteral(
                        "<tr><td colspan=\"6\" bgcolor=\"#eef3f9\"><b>«%1»</b> — %2</td></tr>\n")
                        .arg(lesson::directionName(line.direction), roleText(line));
            }
            const int pairs = static_cast<int>(line.sources.size());
            total += pairs;
            // A connection is transit when both ends are aggregate cells. Testing the first pair
            // is enough, as planLines keeps one kind of cell on each side of a line.
            if (line.sources.front().kind == Cell::Kind::Aggregate &&
                line.targets.front().kind == Cell::Kind::Aggregate)
                transit += pairs;
            html += QStringLiteral("<tr>") +
                    cell(lesson::connectionKindName(line.kind).toHtmlEscaped()) +
                    cell(cellsText(line.sources)) + cell(cellsText(line.targets)) +
                    cell(number(pairs), " align=\"center\"") + cell(captionsText(line.sources)) +
                    cell(captionsText(line.targets)) + QStringLiteral("</tr>\n");
        }
        html += QStringLiteral("</table>\n<p><b>Всего на станции %1: %2</b>")
                    .arg(letter, counted(total, "соединение", "соединения", "соединений"));
        if (transit > 0)
            html += QStringLiteral(", из них транзитных — %1").arg(transit);
        html += QStringLiteral(".</p>\n");
        html += QStringLiteral("<p>Вне плана (эти ячейки ни с чем не соединяются): %1.</p>\n")
                    .arg(cellsOutsideThePlan(station));
    }
    return html;
}

QString slotPlans()
{
    QString html = QString::fromLatin1(kTableStart) + QStringLiteral("<tr><th>Слот</th>");
    for (Station station : lesson::kStations)
        html += QStringLiteral("<th>Станция %1</th>").arg(lesson::stationLetter(station));
    html += QStringLiteral("</tr>\n");
    // Rows are slots and columns are stations. The header and the rows walk kStations in the same
    // order, which keeps each card under its own station.
    for (int slot = 0; slot < lesson::kSlotCount; ++slot) {
        html += QStringLiteral("<tr>") + cell(number(slot), " align=\"center\"");
        for (Station station : lesson::kStations) {
            const Card card = cardInSlot(station, slot);
            const QString name = lesson::cardName(card).toHtmlEscaped();
            html += card == Card::Empty
                        ? cell(name, " align=\"center\" bgcolor=\"#f0f0f0\"")
                        : cell(QStringLiteral("<b>") + name + QStringLiteral("</b>"),
                               " align=\"center\"");
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString cardNeeds()
{
    QString html = QString::fromLatin1(kTableStart) + QStringLiteral("<tr><th>Тип блока</th>");
    for (Station station : lesson::kStations)
        html += QStringLiteral("<th>Станция %1</th>").arg(lesson::stationLetter(station));
    html += QStringLiteral("</tr>\n");
    for (Card card : tributaryTypes()) {
        // The same port count bounds the search for used ports and multiplies the cards for the
        // total, so the used number cannot exceed it.
        const int ports = lesson::fieldPorts(card);
        html += QStringLiteral("<tr>") + cell(QStringLiteral("<b>%1</b> (портов: %2)")
                                                  .arg(lesson::cardName(card).toHtmlEscaped())
                                                  .arg(ports));
        for (Station station : lesson::kStations) {
            int cards = 0;
            int taken = 0;
            for (int slot = 1; slot < lesson::kSlotCount; ++slot)
                if (cardInSlot(station, slot) == card) {
                    ++cards;
                    for (int port = 0; port < ports; ++port)
                        taken += lesson::inPlan(Cell::port(station, slot, port)) ? 1 : 0;
                }
            // Two cards of eight ports with five ports in the plan read "2 блока, занято портов: 5
            // из 16". The grey background marks no port taken, whether the station holds no such
            // card or leaves its cards unused.
            html +=
                cell(QStringLiteral("%1, занято портов: %2 из %3")
                         .arg(counted(cards, "блок", "блока", "блоков"))
                         .arg(taken)
                         .arg(cards * ports),
                     taken == 0 ? " align=\"center\" bgcolor=\"#f0f0f0\"" : " align=\"center\"");
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString capacity()
{
    QString html = QString::fromLatin1(kTableStart) + QStringLiteral("<tr><th>Вид соединения</th>");
    for (lesson::Direction d : lesson::kDirections)
        html += QStringLiteral("<th>«%1»</th>").arg(lesson::directionName(d));
    html += QStringLiteral("<th>Всего</th></tr>\n");
    // A missing direction is created as zero on first access, so the sums need no setup.
    std::map<lesson::Direction, int> columnTotals;
    for (lesson::ConnectionKind kind : lesson::kConnectionKinds) {
        html += QStringLiteral("<tr>") + cell(lesson::connectionKindName(kind).toHtmlEscaped());
        int row = 0;
        for (lesson::Direction d : lesson::kDirections) {
            const int n = lesson::channelCount(d, kind);
            html += cell(number(n), " align=\"center\"");
            row += n;
            columnTotals[d] += n;
        }
        html += cell(number(row), " align=\"center\"") + QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("<tr>") + cell(QStringLiteral("<b>Всего</b>"));
    int all = 0;
    for (lesson::Direction d : lesson::kDirections) {
        html += cell(QStringLiteral("<b>%1</b>").arg(columnTotals[d]), " align=\"center\"");
        // The grand total is summed from the columns; the row totals come from the same counts and
        // add up to the same figure.
        all += columnTotals[d];
    }
    html +=
        cell(QStringLiteral("<b>%1</b>").arg(all), " align=\"center\"") + QStringLiteral("</tr>\n");
    return html + QStringLiteral("</table>\n");
}

QString keys()
{
    using lesson::KeyPlace;
    // The order here is the order of the headings on the page. A key whose place has no entry in
    // this list does not appear, so a new place needs a line here.
    const std::pair<KeyPlace, const char*> places[] = {
        {KeyPlace::Window, "В главном окне, на любой странице"},
        {KeyPlace::Stations, "На страницах со вкладками станций"},
        {KeyPlace::SlotBox, "В слоте на странице «Конфигурирование MUX»"},
        {KeyPlace::CrossConnectField, "В коммутационном поле станции"},
        {KeyPlace::Text, "В тексте теории и в окне «Цель работы»"},
        {KeyPlace::SideWindow, "В окнах «Цель работы», «Анкета» и «Итоги занятия»"},
    };
    QString html;
    for (const auto& [place, title] : places) {
        html += QStringLiteral("<h3>%1</h3>\n").arg(QString::fromUtf8(title)) +
                QString::fromLatin1(kTableStart) +
                QStringLiteral("<tr><th>Клавиши</th><th>Что делают</th><th>Что слышно</th></tr>\n");
        // The whole list is read again for each place, so keys under a heading keep their order
        // from keyUses.
        for (const lesson::KeyUse& use : lesson::keyUses()) {
            if (use.place == place)
                html += QStringLiteral("<tr>") + cell(lesson::keyName(use.key).toHtmlEscaped()) +
                        cell(QString::fromUtf8(use.does).toHtmlEscaped()) +
                        cell(QString::fromUtf8(use.heard).toHtmlEscaped()) +
                        QStringLiteral("</tr>\n");
        }
        html += QStringLiteral("</table>\n");
    }
    return html;
}

QString commands()
{
    QString html;
    for (Station station : lesson::kStations) {
        // This is a copy, so sorting it leaves the registration's own order alone. After the sort
        // the group with the lower ports is named first.
        std::array<lesson::AggregateConnection, 2> byPorts =
            lesson::registration(station).connections;
        std::sort(byPorts.begin(), byPorts.end(),
                  [](const auto& a, const auto& b) { return a.ports.first < b.ports.first; });
        html +=
            QStringLiteral(
                "<p><b>Станция %1</b> (%2): %3 ведут к станции %4, %5 — к станции %6.</p>\n")
                .arg(lesson::stationLetter(station), lesson::ipAddress(station),
                     portGroupText(byPorts[0].ports), lesson::stationLetter(byPorts[0].partner),
                     portGroupText(byPorts[1].ports), lesson::stationLetter(byPorts[1].partner));
        html += commandLines(lesson::expectedCommands(station));
    }
    return html;
}

namespace {

// The test's passing grades, best first: "19–20 правильных ответов — «Отлично», 14–18 —
// «Хорошо», …", each named by the first line of its message.
QString gradeBands()
{
    QStringList bands;
    for (int high = lesson::TestRun::kAsked; high >= 0;) {
        // Works down from a full score, one band per turn. The grade is kept by reference because
        // its address identifies the band.
        const lesson::Grade& grade = lesson::gradeFor(high);
        int low = high;
        // Two scores share a band when gradeFor returns the very same object, not merely an equal
        // one, so it must return references to stored grades. The test for zero comes first, so no
        // negative score is asked for.
        while (low > 0 && &lesson::gradeFor(low - 1) == &grade)
            --low;
        // A failing band is left out of the text, but the step below it still moves past its
        // scores. Only the first band written carries the words "правильных ответов".
        if (!grade.sendsToStartPage)
            bands << QStringLiteral("%1–%2%3 — «%4»")
                         .arg(low)
                         .arg(high)
                         .arg(bands.isEmpty() ? QStringLiteral(" правильных ответов") : QString())
                         .arg(QString::fromUtf8(grade.text).section(QLatin1Char('\r'), 0, 0));
        high = low - 1;
    }
    return bands.join(QStringLiteral(", "));
}

// The most right answers that still fail the test.
int mostFailing()
{
    // Searches down from a full score, so it stops at the highest failing one; if no score fails,
    // the answer is 0.
    int n = lesson::TestRun::kAsked;
    while (n > 0 && !lesson::gradeFor(n).sendsToStartPage)
        --n;
    return n;
}

// The numbers of the hand-written prose by name, each counted from the lesson's tables.
Numbers counts()
{
    using lesson::Channel;
    using lesson::ConnectionKind;
    using lesson::Direction;
    const std::vector<Channel>& all = lesson::channels();
    const auto in = [&](Direction d) {
        return count(all, [d](const Channel& c) { return c.direction == d; });
    };
    const auto remoteFrom = [&](Station s) {
        return count(all, [s](const Channel& c) {
            return c.kind == ConnectionKind::RemoteExchange && c.origin.station == s;
        });
    };
    // Divides the remote channels into blocks, rounding up: with 4 ports to a block, 9 channels
    // need (9 + 4 - 1) / 4 = 3 blocks. It must not be zero.
    const int remotePorts = lesson::cardPorts(Card::AL4);
    int fieldTimeslots = 0;
    for (int t = 0; t < lesson::kTimeslots; ++t)
        fieldTimeslots += lesson::isIdleTimeslot(t) ? 0 : 1;
    // The keys are the names that the templates' markers use, so a name changed here has to change
    // in the templates too. Values are text, which lets a whole phrase such as the grade bands
    // stand beside plain counts.
    Numbers values{
        {QStringLiteral("channels"), number(static_cast<int>(all.size()))},
        {QStringLiteral("connections"),
         number(static_cast<int>(lesson::crossConnectPlan().size()))},
        {QStringLiteral("channels-av"), number(in(Direction::AV))},
        {QStringLiteral("channels-bg"), number(in(Direction::BG))},
        {QStringLiteral("channels-ad"), number(in(Direction::AD))},
        {QStringLiteral("channels-av-bg"), number(in(Direction::AV) + in(Direction::BG))},
        {QStringLiteral("slots"), number(lesson::kSlotCount)},
        {QStringLiteral("last-slot"), number(lesson::kSlotCount - 1)},
        {QStringLiteral("timeslots"), number(lesson::kTimeslots)},
        {QStringLiteral("last-timeslot"), number(lesson::kTimeslots - 1)},
        {QStringLiteral("field-timeslots"), number(fieldTimeslots)},
        {QStringLiteral("ports-top4"), number(lesson::kAggregatePorts)},
        {QStringLiteral("ports-ak8"), number(lesson::cardPorts(Card::AK8))},
        {QStringLiteral("ports-al4"), number(lesson::cardPorts(Card::AL4))},
        {QStringLiteral("ports-s64"), number(lesson::cardPorts(Card::S64x4))},
        {QStringLiteral("ports-tch4"), number(lesson::cardPorts(Card::TCh4))},
        {QStringLiteral("ports-mb4"), number(lesson::cardPorts(Card::MB4))},
        {QStringLiteral("ports-lan"), number(lesson::kLanPorts)},
        {QStringLiteral("last-lan-port"), number(lesson::kLanPorts - 1)},
        {QStringLiteral("remote-from-a"), number(remoteFrom(Station::A))},
        {QStringLiteral("remote-blocks-a"),
         number((remoteFrom(Station::A) + remotePorts - 1) / remotePorts)},
        {QStringLiteral("remote-av"),
         number(lesson::channelCount(Direction::AV, ConnectionKind::RemoteExchange))},
        {QStringLiteral("remote-ad"),
         number(lesson::channelCount(Direction::AD, ConnectionKind::RemoteExchange))},
        {QStringLiteral("b-free-cells-towards-a"), number(freeCellsInSecondHalf(Station::B, 0, 1))},
        {QStringLiteral("questions-asked"), number(lesson::TestRun::kAsked)},
        {QStringLiteral("questions"), number(lesson::kBankSize)},
        {QStringLiteral("grade-bands"), gradeBands()},
        {QStringLiteral("failing-most"), number(mostFailing())},
        {QStringLiteral("sync-mutual-reserves"), mutualReserves()},
        {QStringLiteral("sync-mutual-lines"), mutualReserveLinks()},
    };
    for (Station s : lesson::kStations) {
        const QString latin = QString(QLatin1Char(lesson::stationLatinLetter(s))).toLower();
        values[QStringLiteral("al4-cards-") + latin] = number(lesson::cardCount(s, Card::AL4));
        values[QStringLiteral("lan-ports-") + latin] = lanPortsUsed(s);
    }
    return values;
}

// Each figure that `page` shows by its marker, with its caption: on the theory page numbered
// by the figure's place there, on the goal page naming that place in the theory.
void addFigures(Chapters& chapters, const QString& page, const Numbers& numbers, bool theory)
{
    for (const art::Figure& figure : art::figures()) {
        // Underscores become hyphens in the marker's name, so a figure named ring_view would be
        // asked for as figure-ring-view; the image file below keeps the name unchanged.
        const QString name =
            QStringLiteral("figure-") + QString::fromLatin1(figure.name).replace(u'_', u'-');
        if (!page.contains(QStringLiteral("<!--@%1@-->").arg(name)))
            continue;
        // The number is read now, not when the chapter is written, so the outline's numbers must
        // already be merged in. A name without a number gives an empty string.
        const auto number = numbers.find(name);
        const QString shown = number == numbers.end() ? QString() : number->second;
        // The function runs after this loop has ended, so the name and number are copied in. The
        // figure is held by reference and must belong to a list that outlives the chapters.
        chapters[name] = [&figure, name, shown, theory] {
            QString caption = figure.title.toHtmlEscaped();
            if (theory) {
                caption = QStringLiteral("Рис. %1. %2.").arg(shown, caption);
                if (!figure.note.isEmpty())
                    caption += QLatin1Char(' ') + figure.note.toHtmlEscaped();
            } else {
                // Leaves a number marker in the caption instead of the number, to be filled from
                // the theory's outline; chapters must therefore go in before numbers are replaced.
                caption += QStringLiteral(" (рис. <!--#%1#--> теории).").arg(name);
            }
            return QStringLiteral("<p align=\"center\"><img src=\"%1.png\" width=\"%2\" "
                                  "height=\"%3\" alt=\"%4\"/></p>\n"
                                  "<p align=\"center\"><i>%5</i></p>\n")
                .arg(QString::fromLatin1(figure.name))
                .arg(figure.size.width())
                .arg(figure.size.height())
                .arg(figure.alt.toHtmlEscaped(), caption);
        };
    }
}

} // namespace

QString fillTemplate(const QString& text, QString* error)
{
    // The error string is the sole sign of failure, so the pointer must be valid, and any text in
    // it after this call stops the page.
    const Outline sections = outline(text, error);
    if (!error->isEmpty())
        return {};
    Chapters chapters{
        {QStringLiteral("contents"), [&sections] { return contents(sections); }},
        {QStringLiteral("cross-connect-plan"), crossConnectPlan},
        {QStringLiteral("slot-plans"), slotPlans},
        {QStringLiteral("card-needs"), cardNeeds},
        {QStringLiteral("capacity"), capacity},
        {QStringLiteral("commands"), commands},
        {QStringLiteral("synchronisation-plan"), synchronisationPlan},
        {QStringLiteral("keys"), keys},
    };
    Numbers numbers = counts();
    // merge does not overwrite: if a name is in both maps, the value from counts stays.
    numbers.merge(outlineNumbers(sections));
    addFigures(chapters, text, numbers, true);
    // The four arguments select another overload, so this does not call itself.
    return fillTemplate(numberedSections(text, sections), chapters, numbers, error);
}

QString fillGoalTemplate(const QString& text, const QString& theoryTemplate, QString* error)
{
    // The goal page's own headings are neither outlined nor numbered; the outline serves its
    // references to the theory.
    const Outline theorySections = outline(theoryTemplate, error);
    if (!error->isEmpty())
        return {};
    Numbers numbers = counts();
    numbers.merge(outlineNumbers(theorySections));
    Chapters chapters;
    addFigures(chapters, text, numbers, false);
    return fillTemplate(text, chapters, numbers, error);
}

} // namespace theory
