#include "KirunKit/shell/DesktopNoticeBridge.h"

#include "KirunKit/app/NotificationRoutes.h"
#include "KirunKit/app/PushRoute.h"

namespace kirun {

DesktopNoticeBridge::DesktopNoticeBridge(DesktopNotifications& notifications, Hooks hooks, QObject* parent)
    : QObject(parent)
    , m_notifications(notifications)
    , m_hooks(std::move(hooks))
{
    connect(&m_notifications, &DesktopNotifications::activated, this, &DesktopNoticeBridge::clicked);
}

void DesktopNoticeBridge::liveEvent(LiveEventKind kind)
{
    // In front, the window itself shows what changed.
    if (m_hooks.windowActive && m_hooks.windowActive())
        return;
    if (const auto notice = liveNotice(kind))
        m_notifications.show(liveEventName(notice->kind), QStringLiteral("KIRUN"), notice->body);
}

void DesktopNoticeBridge::clicked(const QString& kind)
{
    if (m_hooks.raiseWindow)
        m_hooks.raiseWindow();
    const PushRoute route = PushRoute::fromPayload(QVariantMap { { QStringLiteral("kind"), kind } });
    const NotificationRoutes::TapAction action = NotificationRoutes::tapAction(route);
    for (AppNotification notification : action.notifications) {
        if (m_hooks.post)
            m_hooks.post(notification);
    }
    if (action.link && m_hooks.openLink)
        m_hooks.openLink(*action.link);
}

} // namespace kirun

#include "moc_DesktopNoticeBridge.cpp"
