#pragma once

#include "KirunKit/app/DeepLink.h"
#include "KirunKit/app/PushRoute.h"
#include "KirunKit/events/Notifications.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kirun {
class AppModel;
class AppNotifier;
} // namespace kirun

// What the app does with a notification about the account, as pure
// functions; the desktop notifications and the signed-in window act on them.
namespace kirun::NotificationRoutes {

// A device token as the service registers it: lower-case hex, two digits a
// byte, no separators.
QString tokenText(QByteArrayView token);

// The one notification posted when a notification arrives while the app is
// in front. A call reminder counts as news in the conversations.
AppNotification frontNotification(const PushRoute& route);

// What a tap on a notification does: post these notifications, in order,
// and/or open this room through the app's link handler.
struct TapAction
{
    QList<AppNotification> notifications;
    std::optional<DeepLink::CallRoomLink> link;

    friend bool operator==(const TapAction&, const TapAction&) = default;
};

// A call's room leads to its room link; a room that is no room code leads
// nowhere.
TapAction tapAction(const PushRoute& route);

// Posts the notification of that name on the notifier; false for a name
// that is none of the five.
bool post(QStringView name, AppNotifier& notifier);

// A notification arrived while the app is in front: post its notification.
void arrivedInFront(const PushRoute& route, AppNotifier& notifier);

// The person clicked a notification: post its notifications in order, or
// hand its room to the link handler as a link from outside (so the room
// only opens; joining waits for a press).
void tapped(const PushRoute& route, AppNotifier& notifier, AppModel& app);

} // namespace kirun::NotificationRoutes
