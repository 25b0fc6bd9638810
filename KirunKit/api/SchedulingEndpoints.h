#pragma once

#include "KirunKit/api/People.h"
#include "KirunKit/api/Rooms.h"
#include "KirunKit/api/Scheduling.h"
#include "KirunKit/client/APIRequest.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QUrl>

#include <optional>

namespace kirun::Endpoints {

// GET "/calls/upcoming".
APIRequest<QList<UpcomingCall>> upcomingCalls();
// POST "/rooms/<room>/cancel", no body.
APIRequest<Done> cancelCall(const QString& room);
// PATCH "/rooms/<room>" {"starts_at", "minutes"?, "invitee_name"?}.
APIRequest<RoomLink> moveCall(const QString& room, const QDateTime& startsAt,
    std::optional<qint64> minutes = std::nullopt, const std::optional<QString>& inviteeName = std::nullopt);
// POST "/rooms/<room>/visit" {"lang"?, "tz"?}, with the token only when asked.
APIRequest<RoomInfo> visitRoom(
    const QString& room, const std::optional<QString>& lang, const std::optional<QString>& tz, bool authorized);
// The room's calendar file under the service's base address:
// <base>/rooms/<room>/calendar.ics?lang=<lang>, opened outside the app.
QUrl calendarFile(const QUrl& base, const QString& room, const QString& lang);

// GET "/call-proposals?with=<person>": the open proposal, or null.
APIRequest<std::optional<CallProposal>> callProposal(const QString& personID);
// POST "/call-proposals" {"to", "starts_at", "minutes"}.
APIRequest<CallProposal> proposeCall(const QString& personID, const QDateTime& startsAt, qint64 minutes);
// POST "/call-proposals/<id>/accept".
APIRequest<RoomLink> acceptProposal(const QString& proposalID);
// POST "/call-proposals/<id>/decline": declines theirs or takes back the user's own.
APIRequest<Empty> declineProposal(const QString& proposalID);

// POST "/rooms/<room>/reply" {"answer", "name"?}; authorised when a user is signed in.
APIRequest<GuestReplyOut> replyToCall(
    const QString& room, GuestReply answer, const std::optional<QString>& name, bool authorized);

// GET "/me/calendar".
APIRequest<CalendarState> calendarState();
// POST "/me/calendar/google" {"code"}: the server authorisation code.
APIRequest<QMap<QString, bool>> connectGoogleCalendar(const QString& code);
// DELETE "/me/calendar".
APIRequest<Empty> disconnectCalendar();
// GET "/me/calendar/busy?day=<YYYY-MM-DD>&tz=<zone>".
APIRequest<BusyDay> busyDay(const QString& day, const QString& zoneID);

} // namespace kirun::Endpoints
