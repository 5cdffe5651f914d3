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
// Each key of the workbench, place by place: what it does and what a screen reader says.
QString keys();
// The lines that register each station, with the port groups its links use.
QString commands();

// The theory page from its template, with the chapters above, its list of contents, its
// sections numbered, and the numbers of its prose counted from the lesson's tables and its
// own headings and figures (see page_template.h and page_outline.h for the markers).
QString fillTemplate(const QString& text, QString* error);

// The goal page from its template: the same numbers, and the sections and figures of the
// theory page's template, so that its references to the theory follow the theory's headings.
QString fillGoalTemplate(const QString& text, const QString& theoryTemplate, QString* error);

} // namespace theory
