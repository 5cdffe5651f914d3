#pragma once

#include <QString>

// The theory page's chapters that are tables of the lesson: written from the workbench's own
// tables, so that the page cannot part from what the exercises judge by.
namespace theory {

// The cross-connections of every station, in ranges, with the totals.
QString crossConnectPlan();
// The expected card of every slot of the five stations.
QString slotPlans();
// Ports each station's plan takes on each card type, against the cards it holds.
QString cardNeeds();
// Channels per connection kind and direction.
QString capacity();
// The lines that register each station, with the port groups its links use.
QString commands();

// The theory page from its template, with the chapters above and the numbers of its prose
// counted from the lesson's tables (see page_template.h for the markers and the errors).
QString fillTemplate(const QString& text, QString* error);

} // namespace theory
