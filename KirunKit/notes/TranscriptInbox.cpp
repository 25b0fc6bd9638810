/*
 * Fetches call transcripts sealed to this device's key and stores those that can be opened and
 * decoded as calls. A fetch runs in a fixed order: get or make the key, register its public half
 * to learn its id, ask for the boxes under that id, then decode, open and save them one by one. A
 * bad box is skipped, while a failed request or key store error ends the whole fetch.
 */
#include "KirunKit/notes/TranscriptInbox.h"

#include "KirunKit/api/SealedNotesEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/ApiCoding.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/notes/CryptoError.h"
#include "KirunKit/notes/NoteBox.h"
#include "KirunKit/notes/StrictBase64.h"

#include <QPointer>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace kirun {

TranscriptInbox::TranscriptInbox(AppModel& app, std::shared_ptr<DeviceKeyStore> keys)
    : m_app(app)
    , m_keys(std::move(keys))
{ }

QCoro::Task<P256PrivateKey> TranscriptInbox::deviceKey()
{
    if (const std::optional<QByteArray> stored = co_await m_keys->load()) {
        try {
            co_return P256PrivateKey::fromRaw(*stored);
        } catch (const CryptoError&) {
            // Not a key: replaced below.
        }
    }
    P256PrivateKey fresh = P256PrivateKey::generate();
    // Saved before it is returned: if the store throws, no key leaves here, so none is registered
    // that a later run could not load.
    co_await m_keys->save(fresh.rawScalar());
    co_return fresh;
}

std::optional<SavedCall> TranscriptInbox::savedCall(QByteArrayView plaintext)
{
    SealedCall sealed;
    try {
        sealed = apiDecoder.decode<SealedCall>(plaintext.toByteArray());
    } catch (const std::exception&) {
        return std::nullopt;
    }
    QList<SavedLine> lines;
    for (const SealedCall::Line& line : sealed.lines) {
        if (line.text.isEmpty())
            continue;
        SavedLine saved;
        saved.id = QUuid::createUuid();
        saved.isMe = line.me;
        saved.name = line.name;
        saved.text = line.text;
        saved.at = line.at;
        lines.append(saved);
    }
    std::optional<QString> partner = sealed.partnerId;
    if (partner && partner->isEmpty())
        partner.reset();
    return SavedCall(QUuid::createUuid(), sealed.roomId.value_or(QString()), partner, sealed.partnerName,
        sealed.partnerLang, sealed.startedAt, sealed.seconds, lines);
}

QCoro::Task<> TranscriptInbox::fetch(LocalHistory* history)
{
    // The history can be destroyed during the awaits below; the guarded pointer then turns null
    // and the remaining transcripts are passed over. With a null history the key is still
    // registered.
    const QPointer<LocalHistory> store(history);
    const P256PrivateKey key = co_await deviceKey();
    const auto registration = Endpoints::registerDeviceKey(key.publicKey().text());
    const QMap<QString, QString> registered = co_await m_app.session().send(registration);
    const QString keyID = registered.value(u"id"_s);
    // Without an id there is nothing to ask the inbox for.
    if (keyID.isEmpty())
        co_return;
    const auto request = Endpoints::transcriptInbox(keyID);
    const QList<RelayedTranscript> relayed = co_await m_app.session().send(request);
    for (const RelayedTranscript& transcript : relayed) {
        const std::optional<QByteArray> box = decodeBase64Strict(QStringView(transcript.box));
        if (!box || !store)
            continue;
        try {
            if (const std::optional<SavedCall> call = savedCall(TranscriptSeal::open(*box, key)))
                store->saveCall(*call);
        } catch (const CryptoError&) {
            // Sealed to another key, or damaged: skipped.
        }
    }
}

} // namespace kirun
