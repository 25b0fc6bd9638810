#include "KirunKit/app/NotificationRoutes.h"

#include "KirunKit/app/AppModel.h"
#include "KirunKit/app/DeepLink.h"
#include "KirunKit/client/AppNotifier.h"

namespace kirun::NotificationRoutes {

QString tokenText(QByteArrayView token)
{
    return QString::fromLatin1(token.toByteArray().toHex());
}

QString frontNotification(const PushRoute& route)
{
    switch (route.kind) {
    case PushRoute::Kind::requests:
        return requestsChanged.toString();
    case PushRoute::Kind::calls:
        return callsChanged.toString();
    case PushRoute::Kind::notes:
    case PushRoute::Kind::call:
        break;
    }
    return notesWaiting.toString();
}

TapAction tapAction(const PushRoute& route)
{
    switch (route.kind) {
    case PushRoute::Kind::notes:
        return { { notesWaiting.toString() }, std::nullopt };
    case PushRoute::Kind::calls:
        return { { showCalls.toString(), callsChanged.toString() }, std::nullopt };
    case PushRoute::Kind::requests:
        return { { showRequests.toString(), requestsChanged.toString() }, std::nullopt };
    case PushRoute::Kind::call:
        break;
    }
    return { {}, DeepLink::roomLink(route.room) };
}

bool post(QStringView name, AppNotifier& notifier)
{
    if (name == notesWaiting)
        Q_EMIT notifier.kirunNotesWaiting();
    else if (name == callsChanged)
        Q_EMIT notifier.kirunCallsChanged();
    else if (name == requestsChanged)
        Q_EMIT notifier.kirunRequestsChanged();
    else if (name == showCalls)
        Q_EMIT notifier.kirunShowCalls();
    else if (name == showRequests)
        Q_EMIT notifier.kirunShowRequests();
    else
        return false;
    return true;
}

void arrivedInFront(const PushRoute& route, AppNotifier& notifier)
{
    post(frontNotification(route), notifier);
}

void tapped(const PushRoute& route, AppNotifier& notifier, AppModel& app)
{
    const TapAction action = tapAction(route);
    for (const QString& name : action.notifications)
        post(name, notifier);
    if (action.link)
        app.open(*action.link, AppModel::LinkOrigin::Outside);
}

} // namespace kirun::NotificationRoutes
