#include "lesson/registration_rules.h"

namespace lesson {

QString ipAddress(Station s)
{
    return QStringLiteral("192.168.0.") + QString::number(20 + stationIndex(s));
}

QString connectionCaption(Station s, const AggregateConnection& connection)
{
    return QStringLiteral("Соединение ") + stationLetter(s) + QLatin1Char('-') +
           stationLetter(connection.partner) + QLatin1Char(' ') +
           QLatin1StringView(connection.ports) + QStringLiteral(" 4ТоР");
}

std::array<QString, 4> expectedCommands(Station s)
{
    const auto setup = [](const SetupCommand& c) {
        return QStringLiteral("elsetup ") + QLatin1StringView(c.ports) + QStringLiteral(" -i ") +
               ipAddress(c.partner) + QLatin1Char(' ') + QLatin1StringView(c.partnerPorts);
    };
    const Registration& r = registration(s);
    return {QStringLiteral("ipconfig -a ") + ipAddress(s) +
                QStringLiteral(" -m 255.255.255.0 -g 192.168.0.1"),
            QStringLiteral("hosts -g"), setup(r.setup[0]), setup(r.setup[1])};
}

bool judgeType(const QString& text)
{
    return text == kExpectedType;
}

bool judgeCommands(Station s, const QString& boxText)
{
    const std::array<QString, 4> expected = expectedCommands(s);
    qsizetype start = 0;
    for (const QString& line : expected) {
        // Past the last line every further line reads as empty.
        QStringView actual;
        if (start <= boxText.size()) {
            qsizetype end = boxText.indexOf(QLatin1Char('\n'), start);
            if (end < 0)
                end = boxText.size();
            actual = QStringView(boxText).mid(start, end - start);
            start = end + 1;
        }
        if (actual != line)
            return false;
    }
    return true;
}

} // namespace lesson
