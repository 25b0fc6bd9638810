// Sealing this device's notes into the account's history: the one-time
// import of the local history per account and key, and single uploads.
#include "KirunKit/api/ChatKey.h"
#include "KirunKit/api/SealedNotesEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/client/ApiCoding.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/design/Graphemes.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/notes/CryptoError.h"
#include "KirunKit/notes/NoteBox.h"
#include "KirunKit/notes/NotesSettings.h"
#include "KirunKit/notes/NotesSync.h"
#include "KirunKit/notes/SealedRecord.h"
#include "KirunKit/notes/StrictBase64.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

constexpr qsizetype batchSize = 200;
constexpr qsizetype longestID = 64;

bool isCanonicalUuid(const QString& text)
{
    static const QRegularExpression uuid(
        u"^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"_s);
    return uuid.match(text).hasMatch();
}

// UTC, whole seconds (cut, not rounded), "Z".
QString wholeSecondsText(const QDateTime& at)
{
    return at.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'"_s);
}

} // namespace

// Builds the upload form of one note, or nothing when the note has to stay here. The id, person
// and time go out readable beside the box; the text, kind, voice and other fields travel inside
// it.
std::optional<QJsonObject> NotesSync::importItem(
    const LocalNote& note, const QString& chatKey, const P256PublicKey& key)
{
    const QString person = ChatKey::personID(chatKey);
    std::optional<QString> page;
    // A chat key longer than its person id names a page after the first "#": if personID cuts
    // "p#7" to "p", the page is "7".
    if (chatKey.size() > person.size())
        page = chatKey.mid(chatKey.indexOf(u'#') + 1);
    // Guests and anything else that is not an account's conversation stay here.
    if (!isCanonicalUuid(person))
        return std::nullopt;
    // The length counts graphemes, not UTF-16 units, so an emoji made of several units counts
    // once.
    if (note.id.isEmpty() || design::graphemeCount(note.id) > longestID)
        return std::nullopt;
    // One text serves both the sealed record and the readable field, so the two times cannot
    // differ.
    const QString createdAt = wholeSecondsText(note.at);

    SealedRecord record;
    record.id = note.id;
    record.at = createdAt;
    record.kind = note.kind;
    record.mine = note.mine;
    record.text = note.text;
    record.other = note.other;
    record.roomUrl = note.roomUrl;
    record.voice = note.voice;
    record.secs = note.secs;
    if (page)
        record.page = PageRef { .id = *page };
    QByteArray box;
    // A note that cannot be sealed is left out by itself; the import goes on with the others.
    try {
        box = NoteBox::seal(apiEncoder.encode(record), key, NoteBox::noteLabel);
    } catch (const CryptoError&) {
        return std::nullopt;
    }
    return QJsonObject {
        { u"ref"_s, note.id },
        { u"person_id"_s, person.toLower() },
        { u"created_at"_s, createdAt },
        { u"box"_s, QString::fromLatin1(encodeBase64(box)) },
    };
}

QCoro::Task<> NotesSync::importLocalHistory(LocalHistory* history, QString account, P256PrivateKey key)
{
    // The flag depends on the account and the public key, so another key for the same account
    // imports the history again.
    const QString flag = notesSettingsKey(importFlagKey(account, key.publicKey().text()));
    // Without a history the flag stays unset, and a later call that has one still imports.
    if (QSettings().value(flag).toBool() || !history)
        co_return;
    // The history is read and sealed in full before the first co_await, so the raw pointer is not
    // used after the coroutine has been suspended.
    QJsonArray items;
    for (const auto& [chatKey, note] : history->allNotes()) {
        if (std::optional<QJsonObject> item = importItem(note, chatKey, key.publicKey()))
            items.append(*item);
    }
    // One batch after the other; a failed one raises, and the next pull
    // starts again from the first.
    for (qsizetype start = 0; start < items.size(); start += batchSize) {
        // With 450 items the batches hold 200, 200 and 50.
        QJsonArray batch;
        for (qsizetype i = start; i < std::min(items.size(), start + batchSize); ++i)
            batch.append(items[i]);
        const auto request = Endpoints::importNotes(batch);
        co_await m_app.session().send(request, this);
    }
    // Reached once each batch has been sent without an error. Setting the flag earlier would leave
    // the rest out for good after a failure halfway. An empty history sets it as well.
    QSettings settings;
    settings.setValue(flag, true);
    settings.sync();
}

// Sends a single note by the same request as the import, and does nothing until the state is Ready
// and a key is held. Only APIError is swallowed here.
QCoro::Task<> NotesSync::upload(LocalNote note, QString chatKey)
{
    if (m_state != State::Ready || !m_key)
        co_return;
    const std::optional<QJsonObject> item = importItem(note, chatKey, m_key->publicKey());
    if (!item)
        co_return;
    try {
        const auto request = Endpoints::importNotes(QJsonArray { *item });
        co_await m_app.session().send(request, this);
    } catch (const APIError&) {
        // Not retried: the note stays on this device.
    }
}

} // namespace kirun
