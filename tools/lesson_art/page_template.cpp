#include "page_template.h"

#include <QRegularExpression>

namespace theory {
namespace {

QString withChapters(const QString& text, const Chapters& chapters, QString* error)
{
    static const QRegularExpression marker(QStringLiteral("^<!--@([a-z0-9-]+)@-->$"),
                                           QRegularExpression::MultilineOption);
    QString result;
    std::map<QString, int> seen;
    qsizetype from = 0;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const auto chapter = chapters.find(m.captured(1));
        if (chapter == chapters.end()) {
            *error = QStringLiteral("unknown marker ") + m.captured(0);
            return {};
        }
        ++seen[chapter->first];
        result += text.mid(from, m.capturedStart() - from);
        result += chapter->second();
        from = m.capturedEnd() + 1; // the marker's line break goes with it
    }
    result += text.mid(from);
    for (const auto& [name, make] : chapters)
        if (seen[name] != 1) {
            *error = QStringLiteral("the marker <!--@%1@--> must stand once").arg(name);
            return {};
        }
    return result;
}

// Each number keeps its name in a comment before it, so that the page can be held against
// the lesson's tables once built. Not after it: the HTML view drops a blank that follows a
// comment.
QString withNumbers(const QString& text, const Numbers& numbers, QString* error)
{
    static const QRegularExpression marker(QStringLiteral("<!--#([a-z0-9-]+)#-->"));
    QString result;
    qsizetype from = 0;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const auto value = numbers.find(m.captured(1));
        if (value == numbers.end()) {
            *error = QStringLiteral("unknown number ") + m.captured(0);
            return {};
        }
        result += text.mid(from, m.capturedStart() - from);
        result += QStringLiteral("<!--#%1-->%2").arg(value->first, value->second);
        from = m.capturedEnd();
    }
    return result + text.mid(from);
}

} // namespace

QString fillTemplate(const QString& text, const Chapters& chapters, const Numbers& numbers,
                     QString* error)
{
    error->clear();
    QString page = withChapters(text, chapters, error);
    if (error->isEmpty())
        page = withNumbers(page, numbers, error);
    if (!error->isEmpty())
        return {};
    // What the patterns above did not take would reach the trainee as a bare comment.
    static const QRegularExpression unfilled(QStringLiteral("<!--(@[^>]*@|#[^>]*#)-->"));
    if (const QRegularExpressionMatch left = unfilled.match(page); left.hasMatch()) {
        *error = QStringLiteral("unfilled marker ") + left.captured(0);
        return {};
    }
    return page;
}

} // namespace theory
