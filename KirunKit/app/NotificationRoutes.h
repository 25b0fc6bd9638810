#pragma once

#include "KirunKit/app/PushRoute.h"

namespace kirun {
class AppModel;
class AppNotifier;
} // namespace kirun

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// What the app does with a notification about the account, as pure
// functions; the desktop notifications and the signed-in window act on them.
namespace kirun::NotificationRoutes {

// The in-process notification names the signed-in window observes.
inline constexpr QStringView notesWaiting = u"kirunNotesWaiting";
inline constexpr QStringView callsChanged = u"kirunCallsChanged";
inline constexpr QStringView requestsChanged = u"kirunRequestsChanged";
inline constexpr QStringView showCalls = u"kirunShowCalls";
inline constexpr QStringView showRequests = u"kirunShowRequests";

// A device token as the service registers it: lower-case hex, two digits a
// byte, no separators.
QString tokenText(QByteArrayView token);

// The one notification posted when a notification arrives while the app is
// in front. A call reminder counts as news in the conversations.
QString frontNotification(const PushRoute& route);

// What a tap on a notification does: post these notifications, in order,
// and/or open this room link through the app's link handler.
struct TapAction
{
    QStringList notifications;
    std::optional<QString> link;

    friend bool operator==(const TapAction&, const TapAction&) = default;
};

// A call's room becomes its web link (handed to the link handler as a link
// from outside); a room that is no room code leads nowhere.
TapAction tapAction(const PushRoute& route);

// Posts one of the five names above on the notifier; false for any other.
bool post(QStringView name, AppNotifier& notifier);

// A notification arrived while the app is in front: post its notification.
void arrivedInFront(const PushRoute& route, AppNotifier& notifier);

// The person clicked a notification: post its notifications in order, or
// hand its room link to the link handler as a link from outside (so the room
// only opens; joining waits for a press).
void tapped(const PushRoute& route, AppNotifier& notifier, AppModel& app);

} // namespace kirun::NotificationRoutes
