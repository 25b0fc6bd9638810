#include "KirunKit/app/NotificationRoutes.h"

#include "KirunKit/app/DeepLink.h"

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

} // namespace kirun::NotificationRoutes
