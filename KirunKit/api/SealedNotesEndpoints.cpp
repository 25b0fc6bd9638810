/*
 * Builds the authorised requests for the account notes key, the sealed history, device linking and
 * the transcript inbox. Linking is a short exchange around one code: askLink yields it, linkInfo
 * and answerLink serve the client that holds the key, and linkBox lets the asking side fetch the
 * hand-over. Keys and boxes pass through as text; nothing is sealed or opened here.
 */
#include "KirunKit/api/SealedNotesEndpoints.h"

#include "KirunKit/api/PathSegment.h"
#include "KirunKit/api/Requests.h"

using namespace Qt::StringLiterals;

namespace kirun::Endpoints {

namespace {

QString linkPath(const QString& code)
{
    // The code becomes one encoded segment, so a typed or scanned text cannot add further path
    // parts.
    return u"/notes/link/"_s + pathSegment(code);
}

} // namespace

APIRequest<NotesKey> notesKey()
{
    return authorizedGet<NotesKey>(u"/notes/key"_s);
}

APIRequest<NotesKey> putNotesKey(const QString& publicKey, bool replace)
{
    return request<NotesKey>(
        "PUT", u"/notes/key"_s, true, jsonBody({ { u"public_key"_s, publicKey }, { u"replace"_s, replace } }));
}

APIRequest<HistoryPage> notesHistory(qint64 after, bool recent)
{
    // To pull on, the caller turns the page's `next` text into a number and passes it as `after`;
    // a page without `next` ends the pull.
    auto made = authorizedGet<HistoryPage>(u"/notes/history"_s);
    // The service reads "device" as the kind of client; this one is sent by
    // every client that pulls like a phone.
    made.query = {
        { u"after"_s, QString::number(after) },
        { u"recent"_s, recent ? u"1"_s : u"0"_s },
        { u"device"_s, u"iphone"_s },
    };
    return made;
}

APIRequest<QMap<QString, bool>> importNotes(const QJsonArray& items)
{
    return request<QMap<QString, bool>>("POST", u"/notes/import"_s, true, jsonBody({ { u"items"_s, items } }));
}

APIRequest<LinkAsked> askLink(const QString& publicKey, const QString& label)
{
    return request<LinkAsked>(
        "POST", u"/notes/link"_s, true, jsonBody({ { u"public_key"_s, publicKey }, { u"label"_s, label } }));
}

APIRequest<LinkTaken> linkBox(const QString& code)
{
    return authorizedGet<LinkTaken>(linkPath(code) + u"/box"_s);
}

APIRequest<LinkInfo> linkInfo(const QString& code)
{
    return authorizedGet<LinkInfo>(linkPath(code));
}

APIRequest<QMap<QString, bool>> answerLink(const QString& code, const QString& box)
{
    return request<QMap<QString, bool>>("POST", linkPath(code), true, jsonBody({ { u"box"_s, box } }));
}

APIRequest<QList<LinkedBrowser>> linkedBrowsers()
{
    return authorizedGet<QList<LinkedBrowser>>(u"/notes/devices"_s);
}

APIRequest<QMap<QString, bool>> unlinkBrowser(const QString& id)
{
    return request<QMap<QString, bool>>("DELETE", u"/notes/devices/"_s + pathSegment(id), true);
}

APIRequest<QMap<QString, QString>> registerDeviceKey(const QString& publicKey)
{
    return request<QMap<QString, QString>>(
        "POST", u"/devices/key"_s, true, jsonBody({ { u"public_key"_s, publicKey } }));
}

APIRequest<QList<RelayedTranscript>> transcriptInbox(const QString& keyID)
{
    auto made = authorizedGet<QList<RelayedTranscript>>(u"/history/inbox"_s);
    // The id is the one registerDeviceKey answered with, so that call has to come first.
    made.query = { { u"key_id"_s, keyID } };
    return made;
}

} // namespace kirun::Endpoints
