#pragma once

#include "KirunKit/shell/HomeTab.h"

#include <QMetaType>
#include <QString>
#include <QStringView>

#include <boost/describe/enum.hpp>

#include <optional>

namespace kirun {

// What has changed on the service, as far as the signed-in window's models
// care: each model names the topics it reloads on.
enum class Topic { notes, calls, requests };
BOOST_DESCRIBE_ENUM(Topic, notes, calls, requests)

// The five in-process notifications, named as they are posted: three say a
// topic changed, two bring a section forward.
enum class AppNotification {
    kirunNotesWaiting,
    kirunShowCalls,
    kirunCallsChanged,
    kirunRequestsChanged,
    kirunShowRequests
};
BOOST_DESCRIBE_ENUM(
    AppNotification, kirunNotesWaiting, kirunShowCalls, kirunCallsChanged, kirunRequestsChanged, kirunShowRequests)

QString notificationName(AppNotification notification);
// Exact, case-sensitive; nothing for any other text.
std::optional<AppNotification> notificationNamed(QStringView name);

// The notification that says `topic` changed, and back.
AppNotification changeNotification(Topic topic);
std::optional<Topic> changedTopic(AppNotification notification);
// The section a notification brings forward, if it is one of those.
std::optional<HomeTab> shownSection(AppNotification notification);

} // namespace kirun

Q_DECLARE_METATYPE(kirun::Topic)
