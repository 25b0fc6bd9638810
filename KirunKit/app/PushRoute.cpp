#include "KirunKit/app/PushRoute.h"

#include "KirunKit/events/LiveEvents.h"

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

// The route is the kind's row of the live event table; a reminder that
// names its room leads into the room.
PushRoute route(const QString& kind, const QString& room)
{
    const LiveEventRow& row = liveEventRow(liveEventKind(kind));
    if (row.kind == LiveEventKind::reminder && !room.isEmpty())
        return PushRoute::call(room);
    return { row.route, {} };
}

// Only a value that is text counts; a number or a list is no kind or room.
QString textOf(const QVariant& value)
{
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

} // namespace

PushRoute PushRoute::fromPayload(const QVariantMap& payload)
{
    const QVariant kind = payload.value(u"kind"_s);
    const QString kindText = kind.typeId() == QMetaType::QString ? kind.toString() : u"note"_s;
    return route(kindText, textOf(payload.value(u"room"_s)));
}

PushRoute PushRoute::fromPayload(const QJsonObject& payload)
{
    const QJsonValue kind = payload.value(u"kind"_s);
    const QJsonValue room = payload.value(u"room"_s);
    return route(kind.isString() ? kind.toString() : u"note"_s, room.isString() ? room.toString() : QString());
}

} // namespace kirun
