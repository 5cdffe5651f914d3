/*
 * Maps each station to its Cyrillic letter and builds tab captions from it, with station A, the
 * network node, given a different prefix from the other four.
 */
#include "ui/station.h"

namespace ui {

QString stationLetter(Station s)
{
    static const std::array<QString, 5> letters{QStringLiteral("А"), QStringLiteral("Б"),
                                                QStringLiteral("В"), QStringLiteral("Г"),
                                                QStringLiteral("Д")};
    return letters[stationIndex(s)];
}

QString stationTabCaption(Station s)
{
    return (s == Station::A ? QStringLiteral("Сетевой узел ")
                            : QStringLiteral("Сетевая станция ")) +
           stationLetter(s);
}

} // namespace ui
