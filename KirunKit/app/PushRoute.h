#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

namespace kirun {

// Where a notification about the account leads: a call's room, the
// conversations (new notes), the planned calls, or the message requests.
struct PushRoute
{
    enum class Kind { call, notes, calls, requests };

    Kind kind = Kind::notes;
    QString room; // only for `call`

    static PushRoute call(const QString& room) { return { Kind::call, room }; }
    static PushRoute notes() { return { Kind::notes, {} }; }
    static PushRoute calls() { return { Kind::calls, {} }; }
    static PushRoute requests() { return { Kind::requests, {} }; }

    // The route of a payload with the keys "kind" and "room". Always gives a
    // route: a payload without a textual "kind" is about notes.
    static PushRoute fromPayload(const QVariantMap& payload);
    static PushRoute fromPayload(const QJsonObject& payload);

    friend bool operator==(const PushRoute& a, const PushRoute& b)
    {
        return a.kind == b.kind && (a.kind != Kind::call || a.room == b.room);
    }
};

} // namespace kirun
