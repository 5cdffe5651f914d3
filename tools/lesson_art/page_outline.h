#pragma once

#include "page_template.h"

#include <QString>

#include <vector>

// The theory's own headings and figures, so that no section or figure number is written by
// hand: the template's sections are numbered in their order, and every cross-reference, in
// the theory and in the goal page, is filled from them.
namespace theory {

struct Heading {
    QString anchor; // <a name="…"> at the start of the heading
    QString title;
    int section; // the number of the section it is or stands in
    bool sub;    // an <h3> within that section
};

struct Outline {
    std::vector<Heading> headings;
    std::vector<QString> figures; // names of the figures' markers, in their order
};

// Headings "<h2><a name="x"></a>Title</h2>" (and <h3> alike) and figures, each a marker
// "<!--@figure-x@-->" on a line of its own. A section without an anchor, one numbered by hand
// and an anchor named twice are errors (`error` set).
Outline outline(const QString& text, QString* error);

// "section-x" (the number of section x, or of the section an <h3> x stands in), "title-x"
// (its title) and "figure-x" (the figure's number).
Numbers outlineNumbers(const Outline& outline);

// `text` with "N. " before the title of each section.
QString numberedSections(const QString& text, const Outline& outline);

// The list of contents: each section's number, linked title.
QString contents(const Outline& outline);

} // namespace theory
