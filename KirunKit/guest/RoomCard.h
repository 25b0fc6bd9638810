#pragma once

#include "KirunKit/api/Rooms.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

namespace kirun {

// A room answer as the waiting room draws it: who invites, when, in which
// zone, whether it is cancelled and the invitee's recorded answer. Absent
// texts read as empty, an absent start as an invalid time.
struct RoomCard
{
    Q_GADGET
    Q_PROPERTY(bool valid READ valid CONSTANT)
    Q_PROPERTY(QString hostName READ hostName CONSTANT)
    Q_PROPERTY(bool hasStart READ hasStart CONSTANT)
    Q_PROPERTY(QDateTime startsAt READ startsAt CONSTANT)
    Q_PROPERTY(QString hostTz READ hostTz CONSTANT)
    Q_PROPERTY(bool cancelled READ cancelled CONSTANT)
    Q_PROPERTY(QString reply READ reply CONSTANT)

public:
    RoomCard() = default;
    explicit RoomCard(RoomInfo info)
        : room(std::move(info))
        , isSet(true)
    { }

    bool valid() const { return isSet; }
    QString hostName() const { return room.hostName.value_or(QString()); }
    bool hasStart() const { return room.startsAt.has_value(); }
    QDateTime startsAt() const { return room.startsAt.value_or(QDateTime()); }
    QString hostTz() const { return room.hostTz.value_or(QString()); }
    bool cancelled() const { return room.cancelled.value_or(false); }
    QString reply() const { return room.reply.value_or(QString()); }

    RoomInfo room;
    bool isSet = false;

    friend bool operator==(const RoomCard&, const RoomCard&) = default;
};

} // namespace kirun

Q_DECLARE_METATYPE(kirun::RoomCard)
