#pragma once

#include "KirunKit/app/DeepLink.h"
#include "KirunKit/events/LiveEvents.h"
#include "KirunKit/events/Notifications.h"
#include "KirunKit/shell/DesktopNotifications.h"

#include <QObject>
#include <QString>

#include <functional>

namespace kirun {

// Raises desktop notices for realtime events while the window is not in
// front, and carries a click on one to where a tapped notification of its
// kind leads: the in-process notifications of its route, in order, or a
// call's room through the app's link handler, and the window forward.
class DesktopNoticeBridge : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<bool()> windowActive;
        std::function<void(AppNotification notification)> post;
        std::function<void(const DeepLink::Link& link)> openLink;
        std::function<void()> raiseWindow;
    };

    DesktopNoticeBridge(DesktopNotifications& notifications, Hooks hooks, QObject* parent = nullptr);

    // An event of the realtime line.
    void liveEvent(LiveEventKind kind);

private:
    void clicked(const QString& kind);

    DesktopNotifications& m_notifications;
    Hooks m_hooks;
};

} // namespace kirun
