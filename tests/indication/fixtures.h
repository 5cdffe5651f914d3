#pragma once

#include "indication/channel_check.h"
#include "switching/cell.h"
#include "switching/channel_plan.h"

#include <QtGlobal>

#include <map>

// Cross-connect captions without the switching widgets: every cell is free unless set.
class FakeCaptions : public switching::CaptionSource {
public:
    QString caption(const switching::Cell& cell) const override
    {
        const auto it = shown_.find(cell);
        return it == shown_.end() ? switching::kFreeCaption : it->second;
    }

    void set(const switching::Cell& cell, const QString& caption) { shown_[cell] = caption; }

    // What the fields show once the trainee has made `pair`.
    void connect(const switching::Pair& pair)
    {
        set(pair.source, switching::cellAddress(pair.target));
        set(pair.target, switching::cellAddress(pair.source));
    }

    void connect(const switching::Channel& channel)
    {
        for (const switching::Pair& p : switching::route(channel))
            connect(p);
    }

    // The whole plan made, connection by connection.
    static FakeCaptions completedPlan()
    {
        FakeCaptions f;
        for (const switching::Pair& p : switching::crossConnectPlan())
            f.connect(p);
        return f;
    }

private:
    std::map<switching::Cell, QString> shown_;
};

// The check behind the button named `button`.
inline const indication::ChannelCheck& checkByButton(const QString& button)
{
    for (const indication::ChannelCheck& c : indication::channelChecks())
        if (c.buttonName == button)
            return c;
    qFatal("no such button");
}
