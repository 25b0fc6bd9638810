#include "KirunKit/events/AppNotifier.h"

namespace kirun {

AppNotifier& AppNotifier::instance()
{
    // Lives as long as the process: screens may still disconnect at exit.
    static AppNotifier* notifier = new AppNotifier;
    return *notifier;
}

void AppNotifier::post(AppNotification notification)
{
    if (const auto topic = changedTopic(notification))
        Q_EMIT changed(*topic);
    if (const auto tab = shownSection(notification))
        Q_EMIT show(*tab);
}

void liveSignal(const QString& eventType, AppNotifier& notifier)
{
    const LiveEventKind kind = liveEventKind(eventType);
    for (Topic topic : liveEventRow(kind).topics)
        Q_EMIT notifier.changed(topic);
    Q_EMIT notifier.liveEvent(kind);
}

} // namespace kirun

#include "moc_AppNotifier.cpp"
