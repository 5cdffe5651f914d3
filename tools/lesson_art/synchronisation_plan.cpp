/*
 * Works out from the ring's order alone where each station takes its clock, and writes the result
 * as an HTML table and as short phrases. Every station but the node follows the neighbour nearer
 * to it, and the other neighbour serves as reserve unless that would close a timing loop. The
 * table, the mutual pair and its links all come from timingSources, so they cannot disagree. With
 * five stations, 1 and 4 follow 0, 2 follows 1 and 3 follows 4; stations 2 and 3 are each other's
 * reserve.
 */
#include "synchronisation_plan.h"

#include "lesson/station.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace theory {
namespace {

using lesson::Station;

constexpr int kRing = static_cast<int>(lesson::kStations.size());

// Wraps an index round the ring in both directions. The remainder of a negative number is negative
// in C++, hence the added kRing: with five stations, -1 gives -1, then 4.
Station at(int index)
{
    return lesson::kStations[static_cast<std::size_t>((index % kRing + kRing) % kRing)];
}

// Links round the ring from the network node, kStations[0].
int hopsFromNode(Station s)
{
    const int i = lesson::stationIndex(s);
    // The shorter way round: in a ring of five, station 4 is min(4, 1) = 1 link away.
    return std::min(i, kRing - i);
}

std::optional<Station> mainSource(Station s)
{
    const int i = lesson::stationIndex(s);
    if (i == 0)
        return std::nullopt;
    // The neighbour nearer the node; on an even ring the station opposite takes the clockwise one.
    return hopsFromNode(at(i - 1)) <= hopsFromNode(at(i + 1)) ? at(i - 1) : at(i + 1);
}

// `s` takes its clock from `from`, directly or through other stations.
bool timedFrom(Station s, Station from)
{
    // Climbs from source to source. It ends because each main source is one link nearer the node,
    // and the node has none. `s` itself is not compared, only the stations above it.
    for (std::optional<Station> up = mainSource(s); up; up = mainSource(*up))
        if (*up == from)
            return true;
    return false;
}

// The neighbour of `s` other than `main`.
Station otherNeighbour(Station s, Station main)
{
    // `main` must be a neighbour of `s`; for any other station the result is simply the one before
    // `s`.
    const int i = lesson::stationIndex(s);
    return at(i - 1) == main ? at(i + 1) : at(i - 1);
}

QString letter(Station s)
{
    return lesson::stationLetter(s);
}

// A link named by its ends in the ring's order: "А–Б", "Д–А".
QString linkName(Station a, Station b)
{
    // The two stations must be neighbours, in either order: only a's successor is tested, and
    // otherwise b is taken to come first. The wrap in at() makes the last station precede the
    // first.
    const int i = lesson::stationIndex(a);
    const bool clockwise = at(i + 1) == b;
    return clockwise ? letter(a) + QStringLiteral("–") + letter(b)
                     : letter(b) + QStringLiteral("–") + letter(a);
}

QString streamFrom(Station s, Station from)
{
    return QStringLiteral("поток от %1 (линия %2)").arg(letter(from), linkName(s, from));
}

// When `main` is empty, `reserve` is empty too, so users must test `main` first: only beside a
// main source does an empty reserve mean the oscillator alone.
struct TimingSources {
    std::optional<Station> main;    // none: the network node, timed by a reference
    std::optional<Station> reserve; // none: the internal oscillator
};

TimingSources timingSources(Station s)
{
    const std::optional<Station> main = mainSource(s);
    if (!main)
        return {};
    const Station other = otherNeighbour(s, *main);
    // A neighbour that already gets its clock from `s` cannot be its reserve, as the two would
    // then time each other in a loop. In a ring of five, station 1 has station 2 on its other
    // side, which follows 1, so 1 has no reserve; station 2 may use 3, whose clock comes through
    // 4.
    return {main, timedFrom(other, s) ? std::nullopt : std::optional<Station>(other)};
}

// The first two stations that name each other as reserve, or an empty vector. Comparing the
// indices puts the lower one first: 2 and 3 in a ring of five.
std::vector<Station> mutualPair()
{
    for (Station s : lesson::kStations) {
        const std::optional<Station> r = timingSources(s).reserve;
        if (r && lesson::stationIndex(s) < lesson::stationIndex(*r) &&
            timingSources(*r).reserve == s)
            return {s, *r};
    }
    return {};
}

} // namespace

QString synchronisationPlan()
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
                                  "<tr><th>Станция</th><th>Основной источник</th>"
                                  "<th>Резервный источник</th></tr>\n");
    for (Station s : lesson::kStations) {
        const TimingSources sources = timingSources(s);
        QString main;
        QString reserve;
        // The node comes first, as its empty reserve would otherwise read as a neighbour that
        // depends on it.
        if (!sources.main) {
            main = QStringLiteral("внешний эталон (ведущая станция)");
            reserve = QStringLiteral("второй внешний эталон, затем внутренний генератор");
        } else {
            main = streamFrom(s, *sources.main);
            if (sources.reserve) {
                reserve = streamFrom(s, *sources.reserve) +
                          QStringLiteral(", затем внутренний генератор");
            } else {
                reserve = QStringLiteral("внутренний генератор (станция %1 берёт такт от %2)")
                              .arg(letter(otherNeighbour(s, *sources.main)), letter(s));
            }
        }
        html += QStringLiteral("<tr><td align=\"center\">%1</td><td>%2</td><td>%3</td></tr>\n")
                    .arg(letter(s), main, reserve);
    }
    return html + QStringLiteral("</table>\n");
}

QString mutualReserves()
{
    const std::vector<Station> pair = mutualPair();
    // Without a mutual pair the phrase is empty, which also keeps pair[0] from being read.
    return pair.empty() ? QString() : letter(pair[0]) + QStringLiteral(" и ") + letter(pair[1]);
}

QString mutualReserveLinks()
{
    QStringList links;
    // Names the links of the main sources, whose loss sends the pair to their reserves: 1–2 and
    // 3–4 by index in a ring of five. A paired station has a reserve and therefore a main source,
    // so the optional can be read.
    for (Station s : mutualPair())
        links << linkName(s, *timingSources(s).main);
    return links.join(QStringLiteral(" и "));
}

} // namespace theory
