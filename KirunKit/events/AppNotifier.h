#pragma once

#include "KirunKit/events/LiveEvents.h"
#include "KirunKit/events/Notifications.h"
#include "KirunKit/shell/HomeTab.h"

#include <QObject>

namespace kirun {

// The app-wide in-process notifications. The signed-in window's session
// listens while it exists: a changed topic reloads the models that follow
// it, a section to show is selected. What is posted while nobody listens is
// lost.
class AppNotifier : public QObject
{
    Q_OBJECT

public:
    // The one notifier of the process (main thread).
    static AppNotifier& instance();

    // Posts one of the five notifications as its typed signal.
    void post(AppNotification notification);

Q_SIGNALS:
    void changed(kirun::Topic topic);
    void show(kirun::HomeTab tab);
    // Every event of the signed-in account's realtime line, after its
    // topics (the desktop notices listen).
    void liveEvent(kirun::LiveEventKind kind);

private:
    AppNotifier() = default;
};

// Posts what one event of the realtime line means, as its row of the live
// event table says: its topics in order, then the event itself.
void liveSignal(const QString& eventType, AppNotifier& notifier);
inline void liveSignal(const QString& eventType)
{
    liveSignal(eventType, AppNotifier::instance());
}

} // namespace kirun
