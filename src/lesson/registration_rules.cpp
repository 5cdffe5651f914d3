/*
 * Builds the command lines that register a station from its entry in kRegistrations, and compares
 * the trainee's text with them. The comparison is character for character, so a change to the
 * wording or spacing in commands() changes which answers are accepted. Each accepted set is tried
 * as a whole: lines taken from two sets do not add up to a right answer.
 */
#include "lesson/registration_rules.h"

namespace lesson {

QString ipAddress(Station s)
{
    return QStringLiteral("192.168.0.") + QString::number(20 + stationIndex(s));
}

QString captionPorts(PortGroup group)
{
    return QStringLiteral("0%1,0%2").arg(group.first).arg(group.first + 1);
}

QString commandPorts(PortGroup group)
{
    return QStringLiteral("%1,%2").arg(group.first).arg(group.first + 1);
}

QString connectionCaption(Station s, const AggregateConnection& connection)
{
    return QStringLiteral("Соединение ") + stationLetter(s) + QLatin1Char('-') +
           stationLetter(connection.partner) + QLatin1Char(' ') + captionPorts(connection.ports) +
           QStringLiteral(" 4ТоР");
}

namespace {

std::array<QString, 4> commands(Station s, const std::array<SetupCommand, 2>& setup)
{
    // Own ports 2,3 and partner ports 0,1 give "elsetup 2,3 -i ", the partner's address, then "
    // 0,1".
    const auto line = [](const SetupCommand& c) {
        return QStringLiteral("elsetup ") + commandPorts(c.ports) + QStringLiteral(" -i ") +
               ipAddress(c.partner) + QLatin1Char(' ') + commandPorts(c.partnerPorts);
    };
    return {QStringLiteral("ipconfig -a ") + ipAddress(s) +
                QStringLiteral(" -m 255.255.255.0 -g 192.168.0.1"),
            QStringLiteral("hosts -g"), line(setup[0]), line(setup[1])};
}

// The first four lines of `boxText` are exactly `expected`.
bool sameLines(const std::array<QString, 4>& expected, const QString& boxText)
{
    qsizetype start = 0;
    for (const QString& line : expected) {
        // Past the last line every further line reads as empty.
        QStringView actual;
        // A start equal to the size is still a line: the empty one after a final newline. For
        // "a\nb", of size 3, the lines span 0 to 1 and 2 to 3; start then becomes 4, and the
        // remaining lines stay empty.
        if (start <= boxText.size()) {
            qsizetype end = boxText.indexOf(QLatin1Char('\n'), start);
            if (end < 0)
                end = boxText.size();
            actual = QStringView(boxText).mid(start, end - start);
            start = end + 1;
        }
        // No expected line is empty, so a text with fewer than four lines fails here.
        if (actual != line)
            return false;
    }
    return true;
}

} // namespace

std::array<QString, 4> expectedCommands(Station s)
{
    return commands(s, registration(s).setup);
}

std::vector<std::array<QString, 4>> acceptedCommands(Station s)
{
    std::vector<std::array<QString, 4>> sets{expectedCommands(s)};
    if (const auto& older = registration(s).olderSetup)
        sets.push_back(commands(s, *older));
    return sets;
}

bool judgeType(const QString& text)
{
    return text == kExpectedType;
}

bool judgeCommands(Station s, const QString& boxText)
{
    for (const std::array<QString, 4>& set : acceptedCommands(s))
        if (sameLines(set, boxText))
            return true;
    return false;
}

} // namespace lesson
