/*
 * Builds the requests for planned calls, call proposals, invitees' answers and the linked
 * calendar. Nothing is sent here: the functions return a request typed by the answer it expects,
 * for the caller to run. Room codes and proposal ids enter a path only through pathSegment, which
 * can throw an APIError, so building a request may fail before any network use. calendarFile
 * differs: it returns a plain address and turns that failure into an empty one.
 */
#include "KirunKit/api/SchedulingEndpoints.h"

#include "KirunKit/api/PathSegment.h"
#include "KirunKit/api/Requests.h"
#include "KirunKit/api/RoomEndpoints.h"
#include "KirunKit/client/APIError.h"

#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace kirun::Endpoints {

namespace {

QString roomPath(const QString& room)
{
    return u"/rooms/"_s + pathSegment(room);
}

QString proposalPath(const QString& proposalID)
{
    return u"/call-proposals/"_s + pathSegment(proposalID);
}

} // namespace

APIRequest<QList<UpcomingCall>> upcomingCalls()
{
    return authorizedGet<QList<UpcomingCall>>(u"/calls/upcoming"_s);
}

APIRequest<Done> cancelCall(const QString& room)
{
    return request<Done>("POST", roomPath(room) + u"/cancel"_s, true);
}

APIRequest<RoomLink> moveCall(const QString& room, const QDateTime& startsAt, std::optional<qint64> minutes,
    const std::optional<QString>& inviteeName)
{
    // An absent length or invitee name is left out of the body; only the new start is required.
    return request<RoomLink>("PATCH", roomPath(room), true,
        jsonBody({
            { u"starts_at"_s, serverTimeText(startsAt) },
            { u"minutes"_s, minutes },
            { u"invitee_name"_s, inviteeName },
        }));
}

APIRequest<RoomInfo> visitRoom(
    const QString& room, const std::optional<QString>& lang, const std::optional<QString>& tz, bool authorized)
{
    return request<RoomInfo>(
        "POST", roomPath(room) + u"/visit"_s, authorized, jsonBody({ { u"lang"_s, lang }, { u"tz"_s, tz } }));
}

QUrl calendarFile(const QUrl& base, const QString& room, const QString& lang)
{
    // A room code that is a dot segment ("..") names no room: no address.
    QString segment;
    try {
        segment = pathSegment(room);
    } catch (const APIError&) {
        return {};
    }
    // Starting from a copy keeps the scheme, host and port of the base. A base path "/v1" becomes
    // "/v1/" and then "/v1/rooms/<segment>/calendar.ics"; the slash is added only when missing, so
    // none is doubled.
    QUrl url = base;
    QString path = base.path(QUrl::FullyEncoded);
    if (!path.endsWith(u'/'))
        path += u'/';
    // The room is one encoded segment: a code from a link cannot climb out of
    // the room's folder.
    url.setPath(path + u"rooms/"_s + segment + u"/calendar.ics"_s, QUrl::StrictMode);
    QUrlQuery query;
    // QUrlQuery leaves a plus sign as it is, and many servers read that as a space; encoding the
    // text first sends "%2B" instead.
    query.addQueryItem(u"lang"_s, QString::fromLatin1(QUrl::toPercentEncoding(lang)));
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    url.setFragment({});
    return url;
}

APIRequest<std::optional<CallProposal>> callProposal(const QString& personID)
{
    // The answer type is optional because JSON null is a regular answer here: no proposal is open
    // with this person.
    APIRequest<std::optional<CallProposal>> made = authorizedGet<std::optional<CallProposal>>(u"/call-proposals"_s);
    made.query = { QueryItem { u"with"_s, personID } };
    return made;
}

APIRequest<CallProposal> proposeCall(const QString& personID, const QDateTime& startsAt, qint64 minutes)
{
    return request<CallProposal>("POST", u"/call-proposals"_s, true,
        jsonBody({
            { u"to"_s, personID },
            { u"starts_at"_s, serverTimeText(startsAt) },
            { u"minutes"_s, minutes },
        }));
}

APIRequest<RoomLink> acceptProposal(const QString& proposalID)
{
    return request<RoomLink>("POST", proposalPath(proposalID) + u"/accept"_s, true);
}

APIRequest<Empty> declineProposal(const QString& proposalID)
{
    return request<Empty>("POST", proposalPath(proposalID) + u"/decline"_s, true);
}

APIRequest<GuestReplyOut> replyToCall(
    const QString& room, GuestReply answer, const std::optional<QString>& name, bool authorized)
{
    // Whatever is not coming goes out as "cant", so a new enumerator needs its own text here.
    const QString value = answer == GuestReply::coming ? u"coming"_s : u"cant"_s;
    return request<GuestReplyOut>(
        "POST", roomPath(room) + u"/reply"_s, authorized, jsonBody({ { u"answer"_s, value }, { u"name"_s, name } }));
}

APIRequest<CalendarState> calendarState()
{
    return authorizedGet<CalendarState>(u"/me/calendar"_s);
}

APIRequest<QMap<QString, bool>> connectGoogleCalendar(const QString& code)
{
    return request<QMap<QString, bool>>("POST", u"/me/calendar/google"_s, true, jsonBody({ { u"code"_s, code } }));
}

APIRequest<Empty> disconnectCalendar()
{
    return request<Empty>("DELETE", u"/me/calendar"_s, true);
}

APIRequest<BusyDay> busyDay(const QString& day, const QString& zoneID)
{
    APIRequest<BusyDay> made = authorizedGet<BusyDay>(u"/me/calendar/busy"_s);
    made.query = { QueryItem { u"day"_s, day }, QueryItem { u"tz"_s, zoneID } };
    return made;
}

} // namespace kirun::Endpoints
