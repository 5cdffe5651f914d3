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

// The template with every marker "<!--@name@-->" on a line of its own replaced by its
// chapter, and every "<!--#name#-->" by its number as "<!--#name-->88"; an unknown
// or missing chapter and an unknown number are errors (empty result, `error` set).
QString fillTemplate(const QString& text, QString* error);

} // namespace theory
