#pragma once

#include <QString>

// The ring's synchronisation plan, from the order of its stations: the clock of the network
// node А reaches every station the shortest way round, and a station's reserve is a neighbour
// that does not take its clock from it, so that no single broken link closes a timing loop.
namespace theory {

// The plan as a table: each station's main and reserve source.
QString synchronisationPlan();

// The two stations that are each other's reserve, "В и Г", and the links of their main
// sources, "Б–В и Г–Д"; empty if there are none.
QString mutualReserves();
QString mutualReserveLinks();

} // namespace theory
