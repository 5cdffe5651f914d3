/*
 * Finds the headings and figure markers in a page's text and derives from them the section
 * numbers, the values for cross-references and the list of contents. The scan comes first: it
 * checks the text and gives an Outline, from which the other functions work without checks of
 * their own, so a caller has to stop when the scan sets an error. One shared heading pattern keeps
 * the scan and the later numbering in step.
 */
#include "page_outline.h"

#include <QRegularExpression>

#include <set>

namespace theory {
namespace {

// Captures the level, the anchor and the title; the back reference makes the closing tag match the
// opening one. The dot does not match a line break, so a title has to stand on one line.
const QRegularExpression& headingPattern()
{
    static const QRegularExpression heading(
        QStringLiteral("<h([23])(?: [^>]*)?><a name=\"([a-z0-9-]+)\"></a>(.*?)</h\\1>"));
    return heading;
}

} // namespace

Outline outline(const QString& text, QString* error)
{
    error->clear();
    Outline result;
    static const QRegularExpression section(QStringLiteral("<h2(?: [^>]*)?>(.*?)</h2>"));
    static const QRegularExpression byHand(QStringLiteral("^\\d+\\."));
    // A pass of its own, because the heading pattern would silently skip a section without an
    // anchor and every later section would get a number one too low.
    for (auto it = section.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!headingPattern().match(m.captured(0)).hasMatch()) {
            *error = QStringLiteral("a section without an anchor: ") + m.captured(0);
            return {};
        }
    }
    int number = 0;
    std::set<QString> anchors;
    for (auto it = headingPattern().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool sub = m.captured(1) == QLatin1String("3");
        // A title such as "3. Clocks" would otherwise come out with two numbers. Only sections are
        // tested, since an <h3> gets no number.
        if (!sub && byHand.match(m.captured(3)).hasMatch()) {
            *error = QStringLiteral("a section numbered by hand: ") + m.captured(0);
            return {};
        }
        // Sections and subsections share one set, because their anchors become keys of the same
        // table in outlineNumbers, where a second entry would overwrite the first.
        if (!anchors.insert(m.captured(2)).second) {
            *error = QStringLiteral("an anchor named twice: ") + m.captured(2);
            return {};
        }
        // An <h3> keeps the number of the section before it: <h2>, <h3>, <h2> give 1, 1, 2.
        if (!sub)
            ++number;
        result.headings.push_back({m.captured(2), m.captured(3), number, sub});
    }
    static const QRegularExpression figure(QStringLiteral("^<!--@(figure-[a-z0-9-]+)@-->$"),
                                           QRegularExpression::MultilineOption);
    for (auto it = figure.globalMatch(text); it.hasNext();)
        result.figures.push_back(it.next().captured(1));
    return result;
}

Numbers outlineNumbers(const Outline& outline)
{
    Numbers numbers;
    for (const Heading& h : outline.headings) {
        numbers[QStringLiteral("section-") + h.anchor] = QString::number(h.section);
        numbers[QStringLiteral("title-") + h.anchor] = h.title;
    }
    // Figures count from 1 in the order of their markers; the marker's name is already the key, so
    // it takes no prefix.
    for (std::size_t i = 0; i < outline.figures.size(); ++i)
        numbers[outline.figures[i]] = QString::number(static_cast<int>(i) + 1);
    return numbers;
}

// Walks the matches and the outline's headings side by side, so `text` must have the same
// headings, in the same order, as the text the outline was made from.
QString numberedSections(const QString& text, const Outline& outline)
{
    QString result;
    qsizetype from = 0;
    auto heading = outline.headings.begin();
    for (auto it = headingPattern().globalMatch(text); it.hasNext(); ++heading) {
        const QRegularExpressionMatch m = it.next();
        // `from` stays where it is, so the skipped heading is copied unchanged with the next
        // piece.
        if (heading->sub)
            continue;
        result += text.mid(from, m.capturedStart(3) - from);
        result += QString::number(heading->section) + QStringLiteral(". ");
        from = m.capturedStart(3);
    }
    return result + text.mid(from);
}

// The items carry no number of their own: the ordered list counts from 1, as the sections do.
QString contents(const Outline& outline)
{
    QString html = QStringLiteral("<ol>\n");
    for (const Heading& h : outline.headings)
        if (!h.sub)
            html += QStringLiteral("<li><a href=\"#%1\">%2</a></li>\n").arg(h.anchor, h.title);
    return html + QStringLiteral("</ol>\n");
}

} // namespace theory
