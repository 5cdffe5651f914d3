#pragma once

#include <QString>

#include <array>

namespace lesson {

// The five stations of the ring, in the order of every page set.
enum class Station { A, B, V, G, D };

inline constexpr std::array<Station, 5> kStations{Station::A, Station::B, Station::V, Station::G,
                                                  Station::D};

// The station's place in kStations and in every per-station table.
constexpr int stationIndex(Station s)
{
    return static_cast<int>(s);
}

// "А" … "Д", Cyrillic capitals.
QString stationLetter(Station s);

// 'A', 'B', 'V', 'G', 'D': the station in Latin letters, for object names and reports.
char stationLatinLetter(Station s);

// "Сетевой узел" for the network node А, "Сетевая станция" for the others.
QString stationRole(Station s);

// "Сетевой узел А", "Сетевая станция Б" …: the caption of a station's tab.
QString stationTabCaption(Station s);

} // namespace lesson
