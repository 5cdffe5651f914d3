#include "lesson/check_explanation.h"

#include "lesson/field_cells.h"
#include "lesson/protocol.h"

#include <QStringList>

namespace lesson {
namespace {

// Short of a complete connection, the protocol leaves it free, the source selected, or the
// target attached with the pointer not yet over it; each is named by the cell the trainee has
// to act on next.
QString faultOf(const CaptionSource& captions, const Pair& pair)
{
    switch (pairState(captions, pair)) {
    case PairState::Complete: return {};
    case PairState::Attached:
        return cellName(pair.target) + QStringLiteral(" присоединён, соединение не закончено");
    case PairState::Selected:
        return cellName(pair.source) + QStringLiteral(" выбран (->), соединение не закончено");
    case PairState::Free:
    case PairState::Foreign: break;
    }
    return cellName(pair.source) + QStringLiteral(" не соединён");
}

} // namespace

QString explainCheck(const CaptionSource& captions, const ChannelCheck& check)
{
    const Channel& channel = check.channel;
    QStringList breaks;
    QStringList stations;
    for (const Pair& pair : check.route) {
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
