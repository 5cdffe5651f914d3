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

QString inlineStyles(const QString& html, QString* error)
{
    static const QRegularExpression block(QStringLiteral("<style>\\n(.*?)</style>\\n"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression rule(
        QStringLiteral("^\\s*([^{]*?)\\s*\\{\\s*(.*?)\\s*\\}\\s*$"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression name(QStringLiteral("^\\.?[a-z][a-z0-9-]*$"));
    const QRegularExpressionMatch sheet = block.match(html);
    if (!sheet.hasMatch())
        return html;
    QString result = html;
    result.remove(sheet.capturedStart(), sheet.capturedLength());
    for (auto it = rule.globalMatch(sheet.captured(1)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString selector = m.captured(1);
        if (!name.match(selector).hasMatch()) {
            *error = QStringLiteral("a selector of no tag or class: ") + selector;
            return {};
        }
        // In an attribute in double quotes, the names of fonts stand in single ones.
        const QString style =
            QStringLiteral("style=\"%1\"").arg(QString(m.captured(2)).replace(u'"', u'\''));
        // A class gives way to its style; a tag takes the style after its name.
        if (selector.startsWith(u'.'))
            result.replace(QStringLiteral("class=\"%1\"").arg(selector.mid(1)), style);
        else
            result.replace(QRegularExpression(QStringLiteral("(?<=<%1)(?=[\\s/>])").arg(selector)),
                           QLatin1Char(' ') + style);
    }
    static const QRegularExpression twice(QStringLiteral("<[^>]*style=[^>]*style="));
    if (const QRegularExpressionMatch m = twice.match(result); m.hasMatch()) {
        *error = QStringLiteral("two styles in ") + m.captured(0);
        return {};
    }
    return result;
}

} // namespace theory
