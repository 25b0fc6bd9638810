/*
 * Answers the sealed-notes requests of a local server out of memory. The constructor ties methods
 * and paths to handlers, which read and change the public fields that calling code can also fill
 * beforehand. Links run two ways: askLink stores this device's request until answerDeviceLink
 * gives it a box that linkGet hands out, while addBrowserLink stores a browser's request that
 * linkGet describes and linkPost turns into a linked browser. History records and transcripts draw
 * their numbers from one rising counter, and historyPage relies on that order for its paging.
 */
#include "SealedNotesService.h"

#include "KirunKit/notes/LinkCode.h"
#include "KirunKit/notes/NoteBox.h"
#include "StandIn.h"

#include <QCryptographicHash>
#include <QUuid>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace kirun::standin {

namespace {

// The quoted 'Z' is plain text in the format, so the moment has to be converted to UTC first:
// 12:00 at +02:00 becomes "T10:00:00Z". Without toUTC the local hour would be labelled as UTC.
QString stamp(const QDateTime& moment)
{
    return moment.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'"_s);
}

Answer json(const QJsonValue& value)
{
    // A QJsonDocument takes only an array or an object at its top, so the value travels in an
    // array of one and the outer brackets are cut off: [{"ok":true}] becomes {"ok":true}. This
    // needs the compact form, since the indented one puts line breaks next to the brackets.
    const QByteArray wrapped = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    return Answer::json(wrapped.mid(1, wrapped.size() - 2));
}

Answer ok()
{
    return json(QJsonObject { { u"ok"_s, true } });
}

QString queryValue(const RecordedRequest& request, const QString& name)
{
    // A name that is not in the query gives an empty string, which callers see as "not sent".
    return QUrlQuery(QString::fromUtf8(request.query)).queryItemValue(name, QUrl::FullyDecoded);
}

// The segment after a prefix such as "/notes/link/", decoded.
QString segmentAfter(const RecordedRequest& request, const QByteArray& prefix)
{
    QByteArray rest = request.path.mid(prefix.size());
    // The segment is cut before it is decoded, so "/notes/link/AB12/box" gives "AB12", while an
    // escaped %2F inside a segment stays part of it.
    if (const qsizetype slash = rest.indexOf('/'); slash >= 0)
        rest.truncate(slash);
    return QUrl::fromPercentEncoding(rest);
}

} // namespace

// The server becomes the QObject parent and deletes this object with itself. The handlers keep a
// bare pointer to it, so it must not be deleted earlier.
SealedNotesService::SealedNotesService(StandIn& server)
    : QObject(&server)
{
    const auto route = [this, &server](const QByteArray& method, const QByteArray& path,
                           Answer (SealedNotesService::*handler)(const RecordedRequest&)) {
        // The member pointer is captured by value, because the lambda outlives this call and runs
        // for each matching request.
        server.setHandler(
            method, path, [this, handler](const RecordedRequest& request) { return (this->*handler)(request); });
    };
    route("GET", "/notes/key", &SealedNotesService::notesKey);
    route("PUT", "/notes/key", &SealedNotesService::putNotesKey);
    route("GET", "/notes/history", &SealedNotesService::historyPage);
    route("POST", "/notes/import", &SealedNotesService::importNotes);
    route("POST", "/notes/link", &SealedNotesService::askLink);
    // One handler serves both the bare code and the code followed by "/box"; linkGet tells them
    // apart by the end of the path.
    route("GET", "/notes/link/*", &SealedNotesService::linkGet);
    route("POST", "/notes/link/*", &SealedNotesService::linkPost);
    server.setHandler("GET", "/notes/devices", [this](const RecordedRequest&) {
        QJsonArray list;
        for (const QJsonObject& browser : std::as_const(browsers))
            list.append(browser);
        return json(list);
    });
    route("DELETE", "/notes/devices/*", &SealedNotesService::deleteBrowser);
    route("POST", "/notes/voice", &SealedNotesService::sendVoice);
    route("GET", "/notes/voice/*", &SealedNotesService::voiceFile);
    route("POST", "/devices/key", &SealedNotesService::registerDeviceKey);
    route("GET", "/history/inbox", &SealedNotesService::inbox);
}

QString SealedNotesService::linkCode(const QString& publicKeyText)
{
    // The code is made from the decoded key bytes, not from their base64 text. The same key gives
    // the same code each time, which is why a repeated link request replaces the earlier one in
    // the hashes.
    const QByteArray key = QByteArray::fromBase64(publicKeyText.toLatin1());
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
    QString code;
    // Each digest byte picks one symbol by its remainder. The cast matters where char is signed:
    // byte 0xC8 has to count as 200, not -56, or the index would be negative. The length may not
    // exceed the 32 bytes of a SHA-256 digest.
    for (int i = 0; i < LinkCode::length; ++i)
        code.append(LinkCode::symbols[static_cast<unsigned char>(digest[i]) % LinkCode::symbols.size()]);
    return code;
}

qint64 SealedNotesService::addHistory(
    const QString& personId, const QString& box, const QString& ref, const std::optional<QString>& pageId)
{
    // Numbers start at 1, so a first record without a ref becomes "h-1" with ref "r-1".
    // Transcripts use the same counter, so history numbers may have gaps but still rise in list
    // order.
    const qint64 seq = ++m_seq;
    history.append({ u"h-"_s + QString::number(seq), seq, ref.isEmpty() ? u"r-"_s + QString::number(seq) : ref,
        personId, box, pageId });
    return seq;
}

QString SealedNotesService::addBrowserLink(const QString& key, const QString& label)
{
    const QString code = linkCode(key);
    // The lifetime is fixed here from linkMinutes, 10 giving 600 seconds; changing the field later
    // affects only new links.
    browserLinks.insert(
        code, { code, key, label, QDateTime::currentDateTimeUtc().addSecs(qint64 { linkMinutes } * 60), {} });
    return code;
}

void SealedNotesService::addBrowser(const QString& id, const QString& label, const QDateTime& createdAt)
{
    browsers.append(QJsonObject { { u"id"_s, id }, { u"label"_s, label }, { u"created_at"_s, stamp(createdAt) } });
}

bool SealedNotesService::answerDeviceLink(const QString& code, const QString& box)
{
    const auto link = deviceLinks.find(code);
    if (link == deviceLinks.end())
        return false;
    // A second answer overwrites the first. Expiry plays no part here; linkGet judges it when the
    // device asks for the box.
    link->box = box;
    return true;
}

void SealedNotesService::addTranscript(const QString& keyId, const QString& box, const QString& roomId)
{
    QJsonObject item;
    item.insert(u"id"_s, QString(u"t-"_s + QString::number(++m_seq)));
    item.insert(u"box"_s, box);
    if (!roomId.isEmpty())
        item.insert(u"room_id"_s, roomId);
    // The list for a key id comes into being with its first item, whether or not that id was
    // registered.
    transcripts[keyId].append(item);
}

// Unset values are left out instead of being sent as null or false, so an account without a key
// answers {}.
Answer SealedNotesService::notesKey(const RecordedRequest&)
{
    QJsonObject answer;
    if (publicKey)
        answer.insert(u"public_key"_s, *publicKey);
    if (heldElsewhere)
        answer.insert(u"held_elsewhere"_s, *heldElsewhere);
    return json(answer);
}

Answer SealedNotesService::putNotesKey(const RecordedRequest& request)
{
    const QJsonObject body = request.json().object();
    const QString key = body.value(u"public_key"_s).toString();
    if (key.isEmpty())
        return Answer::error(422, u"public_key is required"_s);
    // Sending the same key again is accepted; a different one needs "replace": true, otherwise the
    // stored key stays and the answer is 409.
    if (publicKey && *publicKey != key && !body.value(u"replace"_s).toBool())
        return Answer::error(409, u"key_exists"_s);
    publicKey = key;
    heldElsewhere = false;
    return notesKey(request);
}

Answer SealedNotesService::historyPage(const RecordedRequest& request)
{
    // The cursor is exclusive, and a missing or unreadable "after" counts as 0, which starts at
    // the first record.
    const qint64 after = queryValue(request, u"after"_s).toLongLong();
    QJsonArray items;
    qint64 last = after;
    bool more = false;
    for (const Item& item : std::as_const(history)) {
        if (item.seq <= after)
            continue;
        // The page is known to be cut short only when a further record turns up. With a pageSize
        // of 100, records 1 to 150 give 1 to 100 and next "100", then 101 to 150 without next;
        // exactly 100 records give no next at all.
        if (items.size() == pageSize) {
            more = true;
            break;
        }
        QJsonObject entry { { u"id"_s, item.id }, { u"seq"_s, item.seq }, { u"ref"_s, item.ref },
            { u"person_id"_s, item.personId }, { u"box"_s, item.box } };
        if (item.pageId)
            entry.insert(u"page"_s, QJsonObject { { u"id"_s, *item.pageId } });
        items.append(entry);
        last = item.seq;
    }
    QJsonObject page { { u"items"_s, items } };
    if (more)
        page.insert(u"next"_s, QString::number(last));
    return json(page);
}

Answer SealedNotesService::importNotes(const RecordedRequest& request)
{
    const QJsonArray items = request.json().object().value(u"items"_s).toArray();
    for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        const QString ref = item.value(u"ref"_s).toString();
        // A record sent again under its ref replaces the earlier one.
        history.removeIf([&ref](const Item& stored) { return stored.ref == ref; });
        // The replacement gets a new number at the end, so a client that has already pulled past
        // the old record still receives it. An item without a ref replaces nothing that addHistory
        // stored, because addHistory fills in empty refs.
        addHistory(item.value(u"person_id"_s).toString(), item.value(u"box"_s).toString(), ref);
    }
    return ok();
}

Answer SealedNotesService::askLink(const RecordedRequest& request)
{
    const QJsonObject body = request.json().object();
    const QString key = body.value(u"public_key"_s).toString();
    // An uncompressed P-256 point has 65 bytes, which base64 writes as 22 groups of four, 88
    // characters. Only the length is checked.
    if (key.size() != 88)
        return Answer::error(422, u"public_key must be a P-256 key"_s);
    const QString code = linkCode(key);
    const QDateTime expires = QDateTime::currentDateTimeUtc().addSecs(qint64 { linkMinutes } * 60);
    // Asking again with the same key lands on the same code and starts over, with a fresh expiry
    // and no box.
    deviceLinks.insert(code, { code, key, body.value(u"label"_s).toString(), expires, {} });
    return json(QJsonObject { { u"code"_s, code }, { u"expires_at"_s, stamp(expires) } });
}

Answer SealedNotesService::linkGet(const RecordedRequest& request)
{
    const QString code = segmentAfter(request, "/notes/link/");
    if (request.path.endsWith("/box")) {
        const auto link = deviceLinks.constFind(code);
        // Unknown and expired codes get the same 410, while a live link not yet answered gives {}.
        // The device can thus tell waiting from gone.
        if (link == deviceLinks.constEnd() || link->expiresAt < QDateTime::currentDateTimeUtc())
            return Answer::error(410, u"link_gone"_s);
        return json(link->box ? QJsonObject { { u"box"_s, *link->box } } : QJsonObject {});
    }
    const auto link = browserLinks.constFind(code);
    if (link == browserLinks.constEnd())
        return Answer::error(404, u"no_such_link"_s);
    return json(
        QJsonObject { { u"code"_s, link->code }, { u"label"_s, link->label }, { u"public_key"_s, link->publicKey } });
}

Answer SealedNotesService::linkPost(const RecordedRequest& request)
{
    const QString code = segmentAfter(request, "/notes/link/");
    const auto link = browserLinks.constFind(code);
    if (link == browserLinks.constEnd())
        return Answer::error(404, u"no_such_link"_s);
    const QString box = request.json().object().value(u"box"_s).toString();
    if (box.isEmpty())
        return Answer::error(422, u"box is required"_s);
    // The label is read through an iterator into browserLinks, so this has to come before the
    // remove. The counter does not go back when a browser is deleted, so a number is not given out
    // twice.
    addBrowser(u"b-"_s + QString::number(++m_browserCount), link->label, QDateTime::currentDateTimeUtc());
    browserLinks.remove(code);
    heldElsewhere = true;
    return ok();
}

Answer SealedNotesService::deleteBrowser(const RecordedRequest& request)
{
    const QString id = segmentAfter(request, "/notes/devices/");
    // removeIf returns how many entries went, and zero means the id was unknown.
    const qsizetype removed
        = browsers.removeIf([&id](const QJsonObject& browser) { return browser.value(u"id"_s).toString() == id; });
    return removed ? ok() : Answer::error(404, u"no_such_browser"_s);
}

Answer SealedNotesService::sendVoice(const RecordedRequest& request)
{
    if (request.body.size() < 64)
        return Answer::error(422, u"too_short"_s);
    const QString voiceID = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Kept sealed to the account's key, as the service keeps it: every
    // device of the account plays it from here.
    if (publicKey) {
        // putNotesKey accepts any text that is not empty, so a key that cannot be used shows up
        // only here, as a 409. Without a key nothing is stored, and asking for the returned voice
        // id later gives 404.
        try {
            const P256PublicKey recipient = P256PublicKey::fromX963(QByteArray::fromBase64(publicKey->toLatin1()));
            voice.insert(voiceID, NoteBox::seal(request.body, recipient, NoteBox::voiceLabel));
        } catch (const std::exception&) {
            return Answer::error(409, u"bad_notes_key"_s);
        }
    }
    // About 4 kB a second at 32 kbit/s.
    const qint64 secs = qMax<qint64>(1, request.body.size() / 4000);
    // "voice" is the id that voiceFile looks up; "id" is a separate one for the message. A
    // recording of 20,000 bytes is reported as 5 seconds, one below 4,000 as 1.
    return json(QJsonObject { { u"id"_s, QUuid::createUuid().toString(QUuid::WithoutBraces) }, { u"voice"_s, voiceID },
        { u"secs"_s, secs }, { u"original"_s, u"(voice message)"_s }, { u"translated"_s, u"⟨voice message⟩"_s },
        { u"created_at"_s, stamp(QDateTime::currentDateTimeUtc()) } });
}

Answer SealedNotesService::voiceFile(const RecordedRequest& request)
{
    // QUuid writes its text in lower case, so lowering the requested id also finds one sent in
    // capitals.
    const auto found = voice.constFind(segmentAfter(request, "/notes/voice/").toLower());
    if (found == voice.constEnd())
        return Answer::error(404, u"no_such_voice"_s);
    Answer answer;
    answer.body = *found;
    answer.headers = { { "Content-Type", "application/octet-stream" } };
    return answer;
}

Answer SealedNotesService::registerDeviceKey(const RecordedRequest& request)
{
    const QString key = request.json().object().value(u"public_key"_s).toString();
    if (key.size() != 88)
        return Answer::error(422, u"public_key must be a P-256 key"_s);
    // The id is the first 12 hex digits, or 6 bytes, of the key text's digest, so registering the
    // same key again returns the same id and adds no second entry.
    const QString id = u"dk-"_s
        + QString::fromLatin1(QCryptographicHash::hash(key.toLatin1(), QCryptographicHash::Sha256).toHex().left(12));
    deviceKeys.insert(id, key);
    return json(QJsonObject { { u"id"_s, id } });
}

Answer SealedNotesService::inbox(const RecordedRequest& request)
{
    const QString keyId = queryValue(request, u"key_id"_s);
    QJsonArray items;
    // Each relayed transcript is handed out once.
    for (const QJsonObject& item : transcripts.take(keyId))
        items.append(item);
    // An unknown key id, or a second call with nothing new relayed, gives an empty array, not an
    // error.
    return json(items);
}

} // namespace kirun::standin
