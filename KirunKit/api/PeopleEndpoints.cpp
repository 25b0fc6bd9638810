/*
 * Describes the requests for people, notes, devices and message requests without sending them;
 * each function returns an APIRequest typed by its answer. All of them are authorized. Ids placed
 * in a path go through pathSegment, while other values travel in the JSON body or the query.
 */
#include "KirunKit/api/PeopleEndpoints.h"

#include "KirunKit/api/PathSegment.h"
#include "KirunKit/api/Requests.h"

using namespace Qt::StringLiterals;

namespace kirun::Endpoints {

namespace {

// The common body of text and room notes.
APIRequest<SentNote> postNote(
    const QString& to, const QString& contentKey, const QString& content, const std::optional<QString>& pageID)
{
    // The content key is the only difference between the two kinds of note: "text" carries the
    // message, "room_id" the room, and the rest of the body is the same.
    return request<SentNote>(
        "POST", u"/notes"_s, true, jsonBody({ { u"to"_s, to }, { contentKey, content }, { u"page_id"_s, pageID } }));
}

} // namespace

APIRequest<QList<Person>> people()
{
    return authorizedGet<QList<Person>>(u"/people"_s);
}

APIRequest<QList<InboxNote>> inbox()
{
    return authorizedGet<QList<InboxNote>>(u"/notes/inbox"_s);
}

APIRequest<SentNote> sendNote(const QString& to, const QString& text, const std::optional<QString>& pageID)
{
    return postNote(to, u"text"_s, text, pageID);
}

APIRequest<SentNote> sendRoomNote(const QString& to, const QString& roomID, const std::optional<QString>& pageID)
{
    return postNote(to, u"room_id"_s, roomID, pageID);
}

APIRequest<SentVoice> sendVoiceNote(const QString& to, const QByteArray& audio, const std::optional<QString>& pageID)
{
    // The body is the audio itself, leaving no room for JSON fields, so recipient and page move to
    // the query.
    auto made = request<SentVoice>("POST", u"/notes/voice"_s, true, audio);
    made.query.append({ u"to"_s, to });
    // Without a page the query holds one item, with a page two; an empty page id still counts as
    // given.
    if (pageID)
        made.query.append({ u"page_id"_s, pageID });
    // Replaces the JSON content type and the 20 second limit that request() leaves in place.
    made.contentType = u"audio/mp4"_s;
    made.timeout = 90;
    return made;
}

APIRequest<RawBytes> voiceAudio(const QString& voiceID)
{
    // Encoding keeps the id a single segment: "a/b" becomes "a%2Fb" instead of adding a path
    // level.
    return authorizedGet<RawBytes>(u"/notes/voice/"_s + pathSegment(voiceID));
}

APIRequest<Acknowledgement> blockPerson(const QString& personID)
{
    return request<Acknowledgement>("POST", u"/people/"_s + pathSegment(personID) + u"/block"_s, true);
}

APIRequest<Acknowledgement> reportPerson(
    const QString& personID, const QString& reason, const std::optional<QString>& noteText)
{
    return request<Acknowledgement>("POST", u"/people/"_s + pathSegment(personID) + u"/report"_s, true,
        jsonBody({ { u"reason"_s, reason }, { u"note_text"_s, noteText } }));
}

APIRequest<Acknowledgement> setBadge(qint64 count)
{
    return request<Acknowledgement>("POST", u"/devices/badge"_s, true, jsonBody({ { u"count"_s, count } }));
}

APIRequest<Acknowledgement> registerPush(const QString& token, const QString& env, const QString& app)
{
    return request<Acknowledgement>(
        "POST", u"/devices/push"_s, true, jsonBody({ { u"token"_s, token }, { u"env"_s, env }, { u"app"_s, app } }));
}

APIRequest<FoundPerson> findPerson(const QString& nick)
{
    // The nickname goes into the query rather than the path, so pathSegment and its refusal of "."
    // and ".." do not apply here.
    auto made = get<FoundPerson>(u"/people/find"_s, true);
    made.query.append({ u"nick"_s, nick });
    return made;
}

APIRequest<QList<MessageRequest>> requests()
{
    return authorizedGet<QList<MessageRequest>>(u"/requests"_s);
}

} // namespace kirun::Endpoints
