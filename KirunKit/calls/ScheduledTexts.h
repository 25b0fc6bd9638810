#pragma once

#include "KirunKit/api/Rooms.h"

#include <QString>
#include <QTimeZone>

#include <optional>

namespace kirun {

// What the confirmation of a planned call or link says.
struct ScheduledTexts
{
    QString title; // "Call scheduled", or "Link is ready" for a link without a time
    QString whoWhen; // the name and the long start text; empty without a start
    QString theirTime; // "their time 10:00, New York"; empty when unknown
    // The other person has the app: the note that it is in their planner
    // replaces the invitation and its buttons.
    bool plannerNote = false;
    QString note;
    QString invitation; // the service's own text when it sent one
    QString linkText; // the link without its scheme
    bool hint = false; // the link has a start: when it opens

    // Shared or mailed: the invitation, a blank line, the full link.
    QString mailBody(const RoomLink& link) const;

    static ScheduledTexts make(const RoomLink& link, const std::optional<QString>& name, bool hasApp,
        const std::optional<QString>& theirZone, const std::optional<QString>& userName, const QTimeZone& zone,
        const QString& localeID);
};

// The link as the inline link panel shows it: without "https://" (only that
// scheme; anything else stays).
QString callLinkText(const QString& url);

} // namespace kirun
