/*
 * Maps a live event's type to signals on one process-wide object, which screens connect to without
 * knowing the event's source.
 */
#include "KirunKit/client/AppNotifier.h"

namespace kirun {

AppNotifier& AppNotifier::instance()
{
    // Lives as long as the process: screens may still disconnect at exit.
    static AppNotifier* notifier = new AppNotifier;
    return *notifier;
}

void liveSignal(const QString& eventType, AppNotifier& notifier)
{
    const bool requestChange = eventType == u"request" || eventType == u"proposal" || eventType == u"proposal_accepted";
    if (requestChange) {
        Q_EMIT notifier.kirunRequestsChanged();
        Q_EMIT notifier.kirunNotesWaiting();
        if (eventType == u"proposal_accepted")
            Q_EMIT notifier.kirunCallsChanged();
        // Without this return a "request" would also reach the last emit, and "proposal_accepted"
        // would post kirunCallsChanged twice.
        return;
    }
    if (eventType == u"note" || eventType == u"voice" || eventType == u"text" || eventType == u"call"
        || eventType == u"read") {
        Q_EMIT notifier.kirunNotesWaiting();
        return;
    }
    // Matching is exact and case-sensitive, so an empty type or "Note" ends here too.
    Q_EMIT notifier.kirunCallsChanged();
}

} // namespace kirun
