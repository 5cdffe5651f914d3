/*
 * Turns a station into its letters, role and tab caption; both letter tables are read at
 * stationIndex, so they must keep the order of the Station enumerators.
 */
#include "lesson/station.h"

namespace lesson {

QString stationLetter(Station s)
{
    static const std::array<QString, 5> letters{QStringLiteral("А"), QStringLiteral("Б"),
                                                QStringLiteral("В"), QStringLiteral("Г"),
                                                QStringLiteral("Д")};
    return letters[stationIndex(s)];
}

char stationLatinLetter(Station s)
{
    // Station::G is 3, so it gives 'G'.
    return "ABVGD"[stationIndex(s)];
}

QString stationRole(Station s)
{
    return s == Station::A ? QStringLiteral("Сетевой узел") : QStringLiteral("Сетевая станция");
}

QString stationTabCaption(Station s)
{
    return stationRole(s) + QLatin1Char(' ') + stationLetter(s);
}

} // namespace lesson
