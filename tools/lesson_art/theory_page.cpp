#include "theory_page.h"

#include "plan_tables.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace theory {
namespace {

using plan_tables::Cell;
using plan_tables::Connection;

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
        while (j + 1 < values.size() && values[j + 1] == values[j] + 1)
            ++j;
        if (j - i >= 2) {
            items << number(values[i]) + QStringLiteral("–") + number(values[j]);
        } else {
            for (std::size_t k = i; k <= j; ++k)
                items << number(values[k]);
        }
        i = j + 1;
    }
    return items.join(QStringLiteral(", "));
}

std::vector<int> indices(const std::vector<Cell>& cells)
{
    std::vector<int> result;
    for (const Cell& c : cells)
        result.push_back(c.index);
    return result;
}

// Cells of one aggregate port or of one card, as the field labels them.
QString cellsText(int station, const std::vector<Cell>& cells)
{
    const Cell& first = cells.front();
    const QString list = listText(indices(cells));
    if (first.timeslot)
        return QStringLiteral("4ToP 0,%1, КИ %2").arg(first.row).arg(list);
    const QString ports = cells.size() == 1 ? QStringLiteral("порт ") : QStringLiteral("порты ");
    const QString card = plan_tables::cardInSlot(station, first.row);
    if (card == QStringLiteral("LAN"))
        return QStringLiteral("LAN (слот %1), ").arg(first.row) + ports + list;
    return QStringLiteral("слот %1 «%2», ").arg(first.row).arg(card.toHtmlEscaped()) + ports + list;
}

// The captions the partners show: "«1-0» … «1-4»" for a run, else each one.
QString captionsText(int station, const std::vector<Cell>& cells)
{
    const auto quoted = [station](const Cell& c) {
        return QStringLiteral("«") + plan_tables::address(station, c) + QStringLiteral("»");
    };
    const std::vector<int> values = indices(cells);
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
    return a.timeslot == b.timeslot && a.row == b.row;
}

// One line of a station's table: consecutive connections of one direction and kind between
// the same aggregate port or card on each side.
struct PlanLine {
    int direction;
    int kind;
    int position; // of the station on the channels' route: 0 the near end
    int stations; // on the route
    std::vector<Cell> sources;
    std::vector<Cell> targets;
};

std::vector<PlanLine> planLines(int station)
{
    std::vector<PlanLine> lines;
    for (const plan_tables::Channel& channel : plan_tables::channels()) {
        const int stations = static_cast<int>(channel.route.size());
        for (int position = 0; position < stations; ++position) {
            const Connection& c = channel.route[static_cast<std::size_t>(position)];
            if (c.station != station)
                continue;
            const bool continues = !lines.empty() && lines.back().direction == channel.direction &&
                                   lines.back().kind == channel.kind &&
                                   sameLine(lines.back().sources.back(), c.source) &&
                                   sameLine(lines.back().targets.back(), c.target);
            if (!continues)
                lines.push_back({channel.direction, channel.kind, position, stations, {}, {}});
            lines.back().sources.push_back(c.source);
            lines.back().targets.push_back(c.target);
        }
    }
    return lines;
}

QString roleText(const PlanLine& line)
{
    if (line.position == 0)
        return QStringLiteral("начало каналов: порт блока → КИ");
    if (line.position == line.stations - 1)
        return QStringLiteral("конец каналов: КИ → порт блока");
    return QStringLiteral("транзит: КИ → КИ");
}

QString cell(const QString& text, const char* attributes = "")
{
    return QStringLiteral("<td%1>%2</td>").arg(QString::fromLatin1(attributes), text);
}

const char* const kTableStart = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";

// A count with its noun: counted(2, "блок", "блока", "блоков") gives "2 блока".
QString counted(int n, const char* one, const char* few, const char* many)
{
    const int last = n % 10;
    const bool teen = n % 100 >= 11 && n % 100 <= 14;
    const char* word = teen || last == 0 || last >= 5 ? many : last == 1 ? one : few;
    return number(n) + QLatin1Char(' ') + QString::fromUtf8(word);
}

// The station's cells that no connection uses, by aggregate port and card; timeslots 0 and
// 16 are left out, as they never carry a connection.
QString cellsOutsideThePlan(int station)
{
    std::set<std::tuple<bool, int, int>> used;
    for (const plan_tables::Channel& channel : plan_tables::channels())
        for (const Connection& c : channel.route)
            if (c.station == station)
                for (const Cell& end : {c.source, c.target})
                    used.insert({end.timeslot, end.row, end.index});
    QStringList parts;
    const auto collect = [&](bool timeslot, int row, int from, int to) {
        std::vector<Cell> free;
        for (int i = from; i < to; ++i)
            if (!(timeslot && (i == 0 || i == 16)) && !used.count({timeslot, row, i}))
                free.push_back({timeslot, row, i});
        if (!free.empty())
            parts << cellsText(station, free);
    };
    for (int port = 0; port < plan_tables::kAggregatePorts; ++port)
        collect(true, port, 0, plan_tables::kTimeslots);
    for (int slot = 1; slot < plan_tables::kSlotCount; ++slot)
        collect(false, slot, 0, plan_tables::cardPorts(station, slot));
    return parts.join(QStringLiteral("; "));
}

} // namespace

QString crossConnectPlan()
{
    const std::vector<QString> directions = plan_tables::directionNames();
    const std::vector<QString> kinds = plan_tables::kindNames();
    QString html;
    for (int station = 0; station < plan_tables::kStationCount; ++station) {
        const QString letter = plan_tables::stationLetter(station);
        html += QStringLiteral("<h3><a name=\"plan%1\"></a>Станция %2</h3>\n")
                    .arg(station + 1)
                    .arg(letter);
        html += QString::fromLatin1(kTableStart);
        html += QStringLiteral("<tr><th>Вид соединения</th><th>Источник (первый щелчок)</th>"
                               "<th>Приёмник (второй щелчок)</th><th>Пар</th>"
                               "<th>Надписи в приёмниках</th><th>Надписи в источниках</th></tr>\n");
        int total = 0;
        int transit = 0;
        int shownDirection = -1;
        for (const PlanLine& line : planLines(station)) {
            if (line.direction != shownDirection) {
                shownDirection = line.direction;
                html +=
                    QStringLiteral(
                        "<tr><td colspan=\"6\" bgcolor=\"#eef3f9\"><b>«%1»</b> — %2</td></tr>\n")
                        .arg(directions[static_cast<std::size_t>(line.direction)], roleText(line));
            }
            const int pairs = static_cast<int>(line.sources.size());
            total += pairs;
            if (line.sources.front().timeslot && line.targets.front().timeslot)
                transit += pairs;
            html += QStringLiteral("<tr>") +
                    cell(kinds[static_cast<std::size_t>(line.kind)].toHtmlEscaped()) +
                    cell(cellsText(station, line.sources)) +
                    cell(cellsText(station, line.targets)) +
                    cell(number(pairs), " align=\"center\"") +
                    cell(captionsText(station, line.sources)) +
                    cell(captionsText(station, line.targets)) + QStringLiteral("</tr>\n");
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
    for (int station = 0; station < plan_tables::kStationCount; ++station)
        html += QStringLiteral("<th>Станция %1</th>").arg(plan_tables::stationLetter(station));
    html += QStringLiteral("</tr>\n");
    for (int slot = 0; slot < plan_tables::kSlotCount; ++slot) {
        html += QStringLiteral("<tr>") + cell(number(slot), " align=\"center\"");
        for (int station = 0; station < plan_tables::kStationCount; ++station) {
            const QString card = plan_tables::cardInSlot(station, slot);
            const bool empty = card == QStringLiteral("пусто");
            html +=
                empty ? cell(card.toHtmlEscaped(), " align=\"center\" bgcolor=\"#f0f0f0\"")
                      : cell(QStringLiteral("<b>") + card.toHtmlEscaped() + QStringLiteral("</b>"),
                             " align=\"center\"");
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString cardNeeds()
{
    // Card types in slot-plan order, with the ports of one card.
    std::vector<std::pair<QString, int>> types;
    for (int station = 0; station < plan_tables::kStationCount; ++station)
        for (int slot = 1; slot < plan_tables::kSlotCount; ++slot) {
            const QString card = plan_tables::cardInSlot(station, slot);
            const bool known = std::any_of(types.begin(), types.end(),
                                           [&](const auto& t) { return t.first == card; });
            if (card != QStringLiteral("пусто") && !known)
                types.push_back({card, plan_tables::cardPorts(station, slot)});
        }
    // Card ports the plan uses, by station and slot.
    std::map<std::pair<int, int>, int> used;
    for (const plan_tables::Channel& channel : plan_tables::channels())
        for (const Connection& c : channel.route)
            for (const Cell& end : {c.source, c.target})
                if (!end.timeslot)
                    ++used[{c.station, end.row}];

    QString html = QString::fromLatin1(kTableStart) + QStringLiteral("<tr><th>Тип блока</th>");
    for (int station = 0; station < plan_tables::kStationCount; ++station)
        html += QStringLiteral("<th>Станция %1</th>").arg(plan_tables::stationLetter(station));
    html += QStringLiteral("</tr>\n");
    for (const auto& [card, ports] : types) {
        html += QStringLiteral("<tr>") +
                cell(QStringLiteral("<b>%1</b> (портов: %2)").arg(card.toHtmlEscaped()).arg(ports));
        for (int station = 0; station < plan_tables::kStationCount; ++station) {
            int cards = 0;
            int taken = 0;
            for (int slot = 1; slot < plan_tables::kSlotCount; ++slot)
                if (plan_tables::cardInSlot(station, slot) == card) {
                    ++cards;
                    taken += used[{station, slot}];
                }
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
    const std::vector<QString> directions = plan_tables::directionNames();
    const std::vector<QString> kinds = plan_tables::kindNames();
    std::vector<std::vector<int>> counts(kinds.size(), std::vector<int>(directions.size(), 0));
    for (const plan_tables::Channel& channel : plan_tables::channels())
        ++counts[static_cast<std::size_t>(channel.kind)]
                [static_cast<std::size_t>(channel.direction)];

    QString html = QString::fromLatin1(kTableStart) + QStringLiteral("<tr><th>Вид соединения</th>");
    for (const QString& d : directions)
        html += QStringLiteral("<th>«%1»</th>").arg(d);
    html += QStringLiteral("<th>Всего</th></tr>\n");
    std::vector<int> columnTotals(directions.size(), 0);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        html += QStringLiteral("<tr>") + cell(kinds[k].toHtmlEscaped());
        int row = 0;
        for (std::size_t d = 0; d < directions.size(); ++d) {
            html += cell(number(counts[k][d]), " align=\"center\"");
            row += counts[k][d];
            columnTotals[d] += counts[k][d];
        }
        html += cell(number(row), " align=\"center\"") + QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("<tr>") + cell(QStringLiteral("<b>Всего</b>"));
    int all = 0;
    for (int total : columnTotals) {
        html += cell(QStringLiteral("<b>%1</b>").arg(total), " align=\"center\"");
        all += total;
    }
    html +=
        cell(QStringLiteral("<b>%1</b>").arg(all), " align=\"center\"") + QStringLiteral("</tr>\n");
    return html + QStringLiteral("</table>\n");
}

QString fillTemplate(const QString& text, QString* error)
{
    const std::map<QString, std::function<QString()>> chapters{
        {QStringLiteral("cross-connect-plan"), crossConnectPlan},
        {QStringLiteral("slot-plans"), slotPlans},
        {QStringLiteral("card-needs"), cardNeeds},
        {QStringLiteral("capacity"), capacity},
    };
    static const QRegularExpression marker(QStringLiteral("^<!--@([a-z-]+)@-->$"),
                                           QRegularExpression::MultilineOption);
    QString result;
    std::map<QString, int> seen;
    qsizetype from = 0;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const auto chapter = chapters.find(m.captured(1));
        if (chapter == chapters.end()) {
            *error = QStringLiteral("unknown marker ") + m.captured(0);
            return {};
        }
        ++seen[chapter->first];
        result += text.mid(from, m.capturedStart() - from);
        result += chapter->second();
        from = m.capturedEnd() + 1; // the marker's line break goes with it
    }
    result += text.mid(from);
    for (const auto& [name, make] : chapters)
        if (seen[name] != 1) {
            *error = QStringLiteral("the marker <!--@%1@--> must stand once").arg(name);
            return {};
        }
    return result;
}

} // namespace theory
