/*
 * Converts between notifications, their names, the topics they report as changed and the sections
 * they bring forward. Each notification has either a topic or a section, never both, so a caller
 * can try changedTopic() and shownSection() in turn and exactly one answers.
 */
#include "KirunKit/events/Notifications.h"

#include "KirunKit/core/DescribedEnum.h"

namespace kirun {

QString notificationName(AppNotification notification)
{
    return enumeratorName(notification);
}

std::optional<AppNotification> notificationNamed(QStringView name)
{
    return enumeratorNamed<AppNotification>(name);
}

AppNotification changeNotification(Topic topic)
{
    // No default label, so a compiler can warn when a new topic is left out; the return below only
    // serves values outside the enumerators.
    switch (topic) {
    case Topic::notes:
        return AppNotification::kirunNotesWaiting;
    case Topic::calls:
        return AppNotification::kirunCallsChanged;
    case Topic::requests:
        return AppNotification::kirunRequestsChanged;
    }
    return AppNotification::kirunCallsChanged;
}

// Inverse of changeNotification(): each topic mapped there comes back unchanged here. The two
// section notifications are listed explicitly and give nothing.
std::optional<Topic> changedTopic(AppNotification notification)
{
    switch (notification) {
    case AppNotification::kirunNotesWaiting:
        return Topic::notes;
    case AppNotification::kirunCallsChanged:
        return Topic::calls;
    case AppNotification::kirunRequestsChanged:
        return Topic::requests;
    case AppNotification::kirunShowCalls:
    case AppNotification::kirunShowRequests:
        break;
    }
    return std::nullopt;
}

std::optional<HomeTab> shownSection(AppNotification notification)
{
    switch (notification) {
    case AppNotification::kirunShowCalls:
        return HomeTab::Calls;
    case AppNotification::kirunShowRequests:
        // There is no section of its own for requests: they sit with the
        // conversations.
        return HomeTab::Conversations;
    case AppNotification::kirunNotesWaiting:
    case AppNotification::kirunCallsChanged:
    case AppNotification::kirunRequestsChanged:
        break;
    }
    return std::nullopt;
}

} // namespace kirun
