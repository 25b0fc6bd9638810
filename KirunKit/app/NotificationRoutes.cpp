/*
 * Turns a push route into app notifications or a room to open. An arrival in front posts one
 * notification, while a tap posts a list in order or hands a call's room to the app model. The
 * choices are made in frontNotification and tapAction, which have no side effects; arrivedInFront
 * and tapped carry them out.
 */
#include "KirunKit/app/NotificationRoutes.h"

#include "KirunKit/app/AppModel.h"
#include "KirunKit/events/AppNotifier.h"

namespace kirun::NotificationRoutes {

using enum AppNotification;

QString tokenText(QByteArrayView token)
{
    return QString::fromLatin1(token.toByteArray().toHex());
}

AppNotification frontNotification(const PushRoute& route)
{
    switch (route.kind) {
    case PushRoute::Kind::requests:
        return kirunRequestsChanged;
    case PushRoute::Kind::calls:
        return kirunCallsChanged;
    // Notes and call reminders share the return after the switch.
    case PushRoute::Kind::notes:
    case PushRoute::Kind::call:
        break;
    }
    return kirunNotesWaiting;
}

TapAction tapAction(const PushRoute& route)
{
    switch (route.kind) {
    case PushRoute::Kind::notes:
        return { { kirunNotesWaiting }, std::nullopt };
    case PushRoute::Kind::calls:
        return { { kirunShowCalls, kirunCallsChanged }, std::nullopt };
    case PushRoute::Kind::requests:
        return { { kirunShowRequests, kirunRequestsChanged }, std::nullopt };
    case PushRoute::Kind::call:
        break;
    }
    // Just the call route gets this far. An empty or malformed room gives an empty action, so a
    // tap on it posts nothing and opens nothing.
    if (!DeepLink::isRoomCode(route.room))
        return {};
    return { {}, DeepLink::CallRoomLink { route.room } };
}

bool post(QStringView name, AppNotifier& notifier)
{
    const auto notification = notificationNamed(name);
    if (notification)
        notifier.post(*notification);
    return notification.has_value();
}

void arrivedInFront(const PushRoute& route, AppNotifier& notifier)
{
    notifier.post(frontNotification(route));
}

void tapped(const PushRoute& route, AppNotifier& notifier, AppModel& app)
{
    const TapAction action = tapAction(route);
    for (AppNotification notification : action.notifications)
        notifier.post(notification);
    if (action.link)
        app.open(DeepLink::Link(*action.link), AppModel::LinkOrigin::Outside);
}

} // namespace kirun::NotificationRoutes
