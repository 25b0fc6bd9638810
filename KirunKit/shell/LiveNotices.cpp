#include "KirunKit/shell/LiveNotices.h"

#include <QCoreApplication>

namespace kirun {

std::optional<LiveNotice> liveNotice(QStringView eventType)
{
    const auto text = [](const char* source) { return QCoreApplication::translate("Mac", source); };
    if (eventType == u"note" || eventType == u"voice" || eventType == u"text")
        return LiveNotice { QStringLiteral("note"), text("New message") };
    if (eventType == u"proposal")
        return LiveNotice { QStringLiteral("note"), text("New call proposal") };
    if (eventType == u"request")
        return LiveNotice { QStringLiteral("request"), text("New message request") };
    if (eventType == u"proposal_accepted")
        return LiveNotice { QStringLiteral("scheduled"), text("Your call proposal was accepted") };
    if (eventType == u"scheduled")
        return LiveNotice { QStringLiteral("scheduled"), text("A call was planned") };
    if (eventType == u"moved")
        return LiveNotice { QStringLiteral("moved"), text("A planned call was moved") };
    if (eventType == u"cancelled")
        return LiveNotice { QStringLiteral("cancelled"), text("A planned call was cancelled") };
    if (eventType == u"reminder")
        return LiveNotice { QStringLiteral("reminder"), text("A call starts soon") };
    return std::nullopt;
}

} // namespace kirun
