// Voice files opened once and kept privately, and call transcripts relayed
// to this device, sealed by Node.
#include "KirunKit/client/Keychain.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/notes/CryptoError.h"
#include "KirunKit/notes/NoteBox.h"
#include "KirunKit/notes/NotesSettings.h"
#include "KirunKit/notes/TranscriptInbox.h"
#include "NotesFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace kirun::test {
namespace {

using namespace Qt::StringLiterals;

// Runs the task to its end and hands back the problem it threw, or nothing when it succeeded. Only
// the named Problem type is caught, so an unrelated exception still fails the test. Problem comes
// first in the template list because callers name it while T is deduced.
template<typename Problem, typename T> std::optional<Problem> problemOf(QCoro::Task<T>&& task)
{
    try {
        run(std::move(task));
    } catch (const Problem& problem) {
        return problem;
    }
    return std::nullopt;
}

TEST_F(NotesTest, AVoiceNoteIsOpenedOnceAndKeptPrivately)
{
    const QString voice = u"5E0C7B1A-2222-4333-8444-555566667777"_s;
    LocalNote note;
    note.kind = u"voice"_s;
    note.voice = voice;
    const QString path = NotesSync::voiceFolder() + u'/' + voice.toLower() + u".m4a"_s;
    // A file left by an earlier run would be found and returned without a key, so the refusal
    // expected below needs an empty start.
    QDir(NotesSync::voiceFolder()).removeRecursively();

    EXPECT_TRUE(problemOf<NotesSync::Problem>(sync->voiceFile(note))); // not ready: nothing asked
    EXPECT_EQ(count("GET", "/notes/voice/*"), 0);

    const P256PrivateKey key = P256PrivateKey::generate();
    readyWith(key);
    // The length is given because the bytes begin with zero, where a plain C string would end: 4
    // bytes and 13 characters make 17. The literal is split because "f" is a hex digit and would
    // be read as part of \x18.
    const QByteArray audio("\x00\x00\x00\x18"
                           "ftypM4A audio",
        17);
    // The service keeps the box as raw bytes under the lower-case id, and the file name is in
    // lower case too, while the note has the id in upper case.
    notes->voice.insert(voice.toLower(),
        unb64(node.one({ { u"op"_s, u"seal"_s }, { u"pub"_s, key.publicKey().text() },
            { u"label"_s, u"kirun-voice-v1"_s }, { u"data"_s, b64(audio) } })[u"box"_s]));
    EXPECT_EQ(run(sync->voiceFile(note)), path);
    EXPECT_EQ(server.requests().back().path, "/notes/voice/" + voice.toLatin1()); // the id as the note has it
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), audio);
    EXPECT_EQ(file.permissions() & 0x0077, 0); // no group or other bits
    EXPECT_EQ(QFile::permissions(NotesSync::voiceFolder()) & 0x0077, 0);

    // Kept: found again without the service or the key.
    notes->publicKey = P256PrivateKey::generate().publicKey().text();
    notes->heldElsewhere = true;
    run(sync->check());
    server.clearRequests();
    EXPECT_EQ(run(sync->voiceFile(note)), path);
    EXPECT_TRUE(server.requests().empty());

    // A missing or malformed id gives a ClipProblem although this device is no longer ready, so
    // the id is judged before the key.
    for (const std::optional<QString>& id : { std::optional<QString>(), std::optional(u"abc"_s) }) {
        LocalNote bad = note;
        bad.voice = id;
        EXPECT_TRUE(problemOf<NotesSync::ClipProblem>(sync->voiceFile(bad)));
    }
}

TEST_F(NotesTest, ABoxThatDoesNotOpenWritesNoVoiceFile)
{
    readyWith(P256PrivateKey::generate());
    const QString voice = u"6e0c7b1a-2222-4333-8444-555566667777"_s;
    // The key is right and only the label is wrong, which is enough for opening to fail.
    notes->voice.insert(voice, NoteBox::seal("audio", sync->key()->publicKey(), NoteBox::noteLabel));
    LocalNote note;
    note.voice = voice;
    EXPECT_THROW(run(sync->voiceFile(note)), CryptoError);
    EXPECT_FALSE(QFile::exists(NotesSync::voiceFolder() + u'/' + voice + u".m4a"_s));
}

TEST(NotesSettings, AKeyWithASlashStaysOneKey)
{
    const QString name = NotesSync::importFlagKey(accountA, u"BAb+/cd/ef%gh+ijkl"_s);
    QSettings settings;
    settings.setValue(notesSettingsKey(name), true);
    // QSettings reads a slash as a group separator, so a name with slashes left as they are would
    // land in nested groups. No group and one child key with the full text show that
    // notesSettingsKey() takes that meaning away.
    EXPECT_TRUE(settings.childGroups().isEmpty());
    EXPECT_TRUE(settings.childKeys().contains(notesSettingsKey(name)));
    EXPECT_TRUE(settings.value(notesSettingsKey(name)).toBool());
    settings.remove(notesSettingsKey(name));
}

class InboxTest : public NotesTest
{
protected:
    void SetUp() override
    {
        NotesTest::SetUp();
        history = LocalHistory::forAccount(QUuid::fromString(accountA), folder.path());
        ASSERT_TRUE(history);
    }

    QString sealedTo(const P256PrivateKey& key, const QByteArray& plaintext)
    {
        // Node answers with the box as base64 text, the form in which addTranscript() takes it.
        return node
            .one({ { u"op"_s, u"seal"_s }, { u"pub"_s, key.publicKey().text() },
                { u"label"_s, u"kirun-transcript-v1"_s }, { u"data"_s, b64(plaintext) } })[u"box"_s]
            .toString();
    }

    QTemporaryDir folder;
    LocalHistory* history = nullptr;
    std::shared_ptr<MemoryDeviceKeyStore> deviceKeys = std::make_shared<MemoryDeviceKeyStore>();
};

TEST_F(InboxTest, RelayedTranscriptsAreSavedAsCalls)
{
    TranscriptInbox inbox(*app, deviceKeys);
    const P256PrivateKey key = run(inbox.deviceKey());
    EXPECT_EQ(run(deviceKeys->load()), key.rawScalar());
    // The id follows from the public key alone: "dk-" and the first 12 hex digits of the SHA-256
    // of its text, 15 characters in all.
    const QString keyId = u"dk-"_s
        + QString::fromLatin1(
            QCryptographicHash::hash(key.publicKey().text().toLatin1(), QCryptographicHash::Sha256).toHex().left(12));

    // 139 letters and one emoji are 140 characters to a reader, but the emoji takes four UTF-16
    // units, which makes 143. A cut at 140 units would split it, and a cut at 140 code points
    // would lose its skin tone.
    const QString longText = QString(139, u'a') + u"👍🏽 and more"_s;
    const QByteArray snake = R"({"room_id":"r1","partner_id":"p1","partner_name":"Lea","partner_lang":"fr",)"
                             R"("started_at":"2026-12-01T10:00:00Z","seconds":95,"lines":[)"
                             R"({"me":true,"name":"Ann","text":")"
        + longText.toUtf8()
        + R"(","at":"2026-12-01T10:00:05Z"},{"me":false,"name":"Lea","text":"","at":"2026-12-01T10:00:06Z"},)"
          R"({"me":false,"name":"Lea","text":" ","at":"2026-12-01T10:00:07Z"}]})";
    const QByteArray camel = R"({"partnerId":"","partnerName":"Guest Bo","startedAt":"2026-12-02T10:00:00Z",)"
                             R"("seconds":10,"lines":[]})";
    // The start is no date, so this transcript is skipped, and the one added after it is still
    // saved.
    const QByteArray badDate = R"({"partner_name":"X","started_at":"soon","seconds":1,"lines":[]})";
    notes->addTranscript(keyId, sealedTo(key, snake), u"r1"_s);
    notes->addTranscript(keyId, sealedTo(key, badDate));
    notes->addTranscript(keyId, sealedTo(key, camel));
    notes->addTranscript(keyId, sealedTo(P256PrivateKey::generate(), snake)); // another key
    notes->addTranscript(keyId, QString::fromLatin1(QByteArray(93, 4).toBase64())); // too short
    notes->addTranscript(keyId, u"not base64"_s);
    run(inbox.fetch(history));

    const QList<SavedCall> withLea = history->calls(u"p1"_s, u"Lea"_s);
    ASSERT_EQ(withLea.size(), 1);
    EXPECT_EQ(withLea[0].roomID, u"r1");
    EXPECT_EQ(withLea[0].seconds, 95);
    const QList<SavedLine> lines = history->lines(withLea[0].id);
    ASSERT_EQ(lines.size(), 2); // the empty line dropped, the blank one kept
    EXPECT_EQ(lines[1].text, u" ");
    EXPECT_TRUE(withLea[0].preview.endsWith(u"👍🏽"_s)); // 140 characters, the emoji whole
    // An empty partner id is saved as no id, so the guest is found by name alone.
    const QList<SavedCall> guest = history->calls(std::nullopt, u"Guest Bo"_s);
    ASSERT_EQ(guest.size(), 1);
    EXPECT_EQ(guest[0].roomID, u"");
    EXPECT_EQ(guest[0].preview, u"");
    EXPECT_TRUE(history->calls(std::nullopt, u"X"_s).isEmpty());

    // Handed out once by this service; one returned again would be stored again.
    notes->addTranscript(keyId, sealedTo(key, camel));
    run(inbox.fetch(history));
    EXPECT_EQ(history->calls(std::nullopt, u"Guest Bo"_s).size(), 2);
    EXPECT_EQ(notes->deviceKeys.size(), 1); // the same key registered each time
}

TEST_F(InboxTest, AKeyStoreOutOfReachMakesNoKey)
{
    deviceKeys->setUnavailable(true);
    TranscriptInbox inbox(*app, deviceKeys);
    // An unreachable store is not taken for an empty one: the error ends the fetch before a key is
    // registered.
    EXPECT_THROW(run(inbox.fetch(history)), KeychainError);
    EXPECT_EQ(count("POST", "/devices/key"), 0);

    // A stored value that is no key is replaced by one that is.
    deviceKeys->setUnavailable(false);
    run(deviceKeys->save(QByteArray(32, 0)));
    run(inbox.fetch(history));
    const std::optional<QByteArray> stored = run(deviceKeys->load());
    ASSERT_TRUE(stored);
    EXPECT_EQ(P256PrivateKey::fromRaw(*stored).publicKey().text(),
        server.requests().front().json().object()[u"public_key"_s].toString());
    // An answer without the expected content ends the fetch quietly: nothing is thrown and the
    // inbox is not asked.
    server.answer("POST", "/devices/key", standin::Answer::json("{}"));
    server.clearRequests();
    run(inbox.fetch(history));
    EXPECT_EQ(count("GET", "/history/inbox"), 0);
}

} // namespace
} // namespace kirun::test
