/*
 * Builds the requests that change existing conversations: notes, history, archive, guests and
 * incoming requests. Ids that belong to the path go through the path segment helper, while the
 * other values travel in the query or in a JSON body. All of them need a token.
 */
#include "KirunKit/api/NoteEndpoints.h"

#include "KirunKit/api/PathSegment.h"
#include "KirunKit/api/Requests.h"

using namespace Qt::StringLiterals;

namespace kirun::Endpoints {

namespace {

// Query values are text, so the flag is spelled out; the archive body below takes its bool
// directly.
QString flag(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

} // namespace

APIRequest<EditedNote> editNote(const QString& noteID, const QString& text)
{
    return request<EditedNote>("PATCH", u"/notes/"_s + pathSegment(noteID), true, jsonBody({ { u"text"_s, text } }));
}

APIRequest<Acknowledgement> deleteNote(const QString& noteID, bool everyone)
{
    auto made = request<Acknowledgement>("DELETE", u"/notes/"_s + pathSegment(noteID), true);
    made.query.append({ u"everyone"_s, flag(everyone) });
    return made;
}

APIRequest<Acknowledgement> clearConversation(
    const QString& personID, const std::optional<QString>& pageID, bool everyone)
{
    // The path is the same for every conversation; only the person and page in the query say which
    // one is cleared.
    auto made = request<Acknowledgement>("DELETE", u"/notes/history"_s, true);
    made.query.append({ u"person"_s, personID });
    made.query.append({ u"page"_s, pageID.value_or(QString()) });
    made.query.append({ u"everyone"_s, flag(everyone) });
    return made;
}

APIRequest<ArchivedChats> archivedChats()
{
    return authorizedGet<ArchivedChats>(u"/people/archive"_s);
}

APIRequest<Acknowledgement> setArchived(const QString& personID, const std::optional<QString>& pageID, bool archived)
{
    // One request both archives and restores, depending on the flag. A missing page id becomes an
    // empty text, as in clearConversation, so both name the direct conversation alike.
    return request<Acknowledgement>("PUT", u"/people/archive"_s, true,
        jsonBody(
            { { u"person"_s, personID }, { u"page"_s, pageID.value_or(QString()) }, { u"archived"_s, archived } }));
}

APIRequest<Acknowledgement> removeGuest(const QString& name)
{
    auto made = request<Acknowledgement>("DELETE", u"/people/guest"_s, true);
    made.query.append({ u"name"_s, name });
    return made;
}

APIRequest<Empty> declineRequest(const QString& requestID)
{
    // The id sits between two fixed parts of the path, so it must stay a single segment.
    return request<Empty>("POST", u"/requests/"_s + pathSegment(requestID) + u"/decline"_s, true);
}

} // namespace kirun::Endpoints
