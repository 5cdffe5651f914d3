#pragma once

#include "lesson/cell.h"
#include "lesson/channel_check.h"
#include "lesson/channel_plan.h"

#include <map>

// Cross-connect captions without the switching widgets: every cell is free unless set.
class FakeCaptions : public lesson::CaptionSource {
public:
    QString caption(const lesson::Cell& cell) const override
    {
        const auto it = shown_.find(cell);
        return it == shown_.end() ? lesson::kFreeCaption : it->second;
    }

    void set(const lesson::Cell& cell, const QString& caption) { shown_[cell] = caption; }

    // What the fields show once the trainee has made `pair`.
    void connect(const lesson::Pair& pair)
    {
        set(pair.source, lesson::cellAddress(pair.target));
        set(pair.target, lesson::cellAddress(pair.source));
    }

    void connect(const lesson::Channel& channel)
    {
        for (const lesson::Pair& p : lesson::route(channel))
            connect(p);
    }

    // The whole plan made, connection by connection.
    static FakeCaptions completedPlan()
    {
        FakeCaptions f;
        for (const lesson::Pair& p : lesson::crossConnectPlan())
            f.connect(p);
        return f;
    }

private:
    std::map<lesson::Cell, QString> shown_;
};

// The check of channel `number` of `kind` ("ОЦК") in direction `d`.
inline const lesson::ChannelCheck& checkOf(lesson::Direction d, const QString& kind, int number)
{
    for (const lesson::ChannelCheck& c : lesson::channelChecks())
        if (c.channel.direction == d && lesson::connectionKindName(c.channel.kind) == kind &&
            c.channel.number == number)
            return c;
    qFatal("no such channel");
}

// "А-В ОЦК 3", for a failing row.
inline QString nameOf(const lesson::Channel& c)
{
    return lesson::directionName(c.direction) + QLatin1Char(' ') +
           lesson::connectionKindName(c.kind) + QLatin1Char(' ') + QString::number(c.number);
}
