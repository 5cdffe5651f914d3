#pragma once

#include <QString>

#include <functional>
#include <map>

// The theory page's template: hand-written HTML with markers where the lesson's tables and
// counts go.
namespace theory {

// Each chapter by the name of its marker, written only when the template asks for it.
using Chapters = std::map<QString, std::function<QString()>>;
// Each number of the prose by name.
using Numbers = std::map<QString, QString>;

// `text` with every marker "<!--@name@-->" on a line of its own replaced by its chapter, and
// every "<!--#name#-->" by its number as "<!--#name-->88". Errors give an empty result and set
// `error`: a marker of no chapter or number, a chapter whose marker does not stand exactly
// once, and a marker left unfilled (a chapter's marker within a line, a malformed name).
QString fillTemplate(const QString& text, const Chapters& chapters, const Numbers& numbers,
                     QString* error);

// `html` with its one <style> block taken out and each rule of it written into the start tags
// it selects, as their style attribute: the view parses a page of style attributes much faster
// than one whose every element it matches against a style sheet. A rule selects a tag ("th")
// or a class (".note"); errors give an empty result and set `error`: any other selector, and an
// element that the rules would give two style attributes.
QString inlineStyles(const QString& html, QString* error);

} // namespace theory
