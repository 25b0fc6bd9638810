#pragma once

#include "KirunKit/app/PushRoute.h"
#include "KirunKit/events/Notifications.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringView>

#include <boost/describe/enum.hpp>

#include <optional>
#include <span>

namespace kirun {

// The kinds of event the realtime line and the service's notifications name
// ("t" of a line frame, "kind" of a notification payload), spelled as on the
// wire. The service may add kinds at any time: every text that names none of
// these reads as `other` and never fails.
enum class LiveEventKind {
    request,
    proposal,
    proposal_accepted,
    note,
    voice,
    text,
    call,
    read,
    scheduled,
    moved,
    cancelled,
    reminder,
    other,
};
BOOST_DESCRIBE_ENUM(LiveEventKind, request, proposal, proposal_accepted, note, voice, text, call, read, scheduled,
    moved, cancelled, reminder, other)

// Exact, case-sensitive: "Note" is `other`.
LiveEventKind liveEventKind(QStringView type);
QString liveEventName(LiveEventKind kind);

// What one kind of event means to the app: one row per kind.
struct LiveEventRow
{
    LiveEventKind kind;
    // What the models reload when the line names it, posted in this order.
    QList<Topic> topics;
    // The desktop notice raised while the window is not in front (a source
    // text of string table "Mac"); none for events nobody waits for.
    const char* notice = nullptr;
    // The notice's subject: a newer notice of the same subject replaces the
    // older one, and a click on it goes where a notification of this kind
    // goes.
    LiveEventKind noticeKind = LiveEventKind::other;
    // Where a notification of this kind leads when tapped or clicked. (A
    // reminder that names its room leads into that room instead.)
    PushRoute::Kind route = PushRoute::Kind::notes;
};

// The whole table, one row per kind, `other` last.
std::span<const LiveEventRow> liveEventTable();
const LiveEventRow& liveEventRow(LiveEventKind kind);

// The desktop notice of an event, worded in the interface language.
struct LiveNotice
{
    LiveEventKind kind; // the notice's subject
    QString body;

    friend bool operator==(const LiveNotice&, const LiveNotice&) = default;
};
std::optional<LiveNotice> liveNotice(LiveEventKind kind);

} // namespace kirun

Q_DECLARE_METATYPE(kirun::LiveEventKind)
