#include "lesson/check_explanation.h"

#include "lesson/field_cells.h"

#include <QStringList>

namespace lesson {
namespace {

// A connection's source and target each show the other's address once it is made. Short of
// that, the protocol leaves them free, the source selected, or the target attached with the
// pointer not yet over it; each is named by the cell the trainee has to act on next.
QString faultOf(const CaptionSource& captions, const Pair& pair)
{
    const QString source = captions.caption(pair.source);
    const QString target = captions.caption(pair.target);
    const bool attached = target == cellAddress(pair.source);
    if (attached && source == cellAddress(pair.target))
        return {};
    if (attached)
        return cellName(pair.target) + QStringLiteral(" присоединён, соединение не закончено");
    if (source == kSelectedCaption)
        return cellName(pair.source) + QStringLiteral(" выбран (->), соединение не закончено");
    return cellName(pair.source) + QStringLiteral(" не соединён");
}

} // namespace

QString explainCheck(const CaptionSource& captions, const ChannelCheck& check)
{
    const Channel& channel = check.channel;
    const Route connections = route(channel);
    QStringList breaks;
    QStringList stations;
    for (const Pair& pair : connections) {
        const QString station = stationLetter(pair.source.station);
        stations << station;
        const QString fault = faultOf(captions, pair);
        if (!fault.isEmpty())
            breaks << QStringLiteral("станция ") + station + QStringLiteral(": ") + fault;
    }
    if (breaks.isEmpty())
        return stations.join(QStringLiteral(" → ")) + QStringLiteral(", ") +
               verdictWord(Verdict::Green);
    const Station near = channel.origin.station;
    breaks.prepend(QStringLiteral("Канал ") + directionName(channel.direction) +
                   QStringLiteral(": ") +
                   cellName(Cell::aggregate(near, channel.aggregatePort, channel.timeslot)) +
                   QStringLiteral(" на станции ") + stationLetter(near));
    return breaks.join(QLatin1Char('\n'));
}

} // namespace lesson
