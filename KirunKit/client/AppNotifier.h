#pragma once

#include <QObject>
#include <QString>

namespace kirun {

// The app-wide in-process notifications: screens connect to these signals to
// reload what a live event or a notification click changed.
class AppNotifier : public QObject
{
    Q_OBJECT

public:
    // The one notifier of the process (main thread).
    static AppNotifier& instance();

Q_SIGNALS:
    void kirunNotesWaiting();
    void kirunCallsChanged();
    void kirunRequestsChanged();
    void kirunShowCalls();
    void kirunShowRequests();

private:
    AppNotifier() = default;
};

// Posts the notifications of one live event type: "request", "proposal" and
// "proposal_accepted" post kirunRequestsChanged then kirunNotesWaiting (and
// "proposal_accepted" then kirunCallsChanged); "note", "voice", "text", "call"
// and "read" post kirunNotesWaiting; any other type posts kirunCallsChanged.
void liveSignal(const QString& eventType, AppNotifier& notifier);
inline void liveSignal(const QString& eventType)
{
    liveSignal(eventType, AppNotifier::instance());
}

} // namespace kirun
