// The people model reading the sealed history and relayed calls through the
// notes sync, the way the app puts them together at start-up.
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/notes/SealedNotesBridge.h"
#include "KirunKit/notes/TranscriptInbox.h"
#include "KirunKit/people/PeopleModel.h"
#include "NotesFixture.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace kirun::test {
namespace {

using namespace Qt::StringLiterals;

// Adds a local history in a temporary folder to the notes fixture. A people model given the same
// folder works on the same history, so tests can look there for what it brought in.
class BridgeTest : public NotesTest
{
protected:
    void SetUp() override
    {
        NotesTest::SetUp();
        history = LocalHistory::forAccount(QUuid::fromString(accountA), folder.path());
        // Stops here on a null history, before a test body can use it.
        ASSERT_TRUE(history);
    }

    // Seals as the other side would, with Node. The label is part of the format: notes and
    // transcripts each have their own, and the reader must use the same one.
    QString sealedTo(const P256PublicKey& key, const char* label, const QByteArray& plaintext)
    {
        return node
            .one({ { u"op"_s, u"seal"_s }, { u"pub"_s, key.text() }, { u"label"_s, QString::fromLatin1(label) },
                { u"data"_s, b64(plaintext) } })[u"box"_s]
            .toString();
    }

    QTemporaryDir folder;
    LocalHistory* history = nullptr;
};

TEST_F(BridgeTest, APeopleModelLoadBringsInSealedNotesAndRelayedCalls)
{
    const P256PrivateKey key = P256PrivateKey::generate();
    readyWith(key);
    const auto deviceKeys = std::make_shared<MemoryDeviceKeyStore>();
    // The store starts empty, so this makes the device key and leaves it in deviceKeys. The
    // transcripts source below is given the same store and can open what is sealed to that key
    // here.
    const P256PrivateKey deviceKey = run(TranscriptInbox(*app, deviceKeys).deviceKey());
    // "dk-" and the first 12 hex digits, six bytes, of a SHA-256 over the key's text form, not
    // over its raw bytes.
    const QString keyId = u"dk-"_s
        + QString::fromLatin1(
            QCryptographicHash::hash(deviceKey.publicKey().text().toLatin1(), QCryptographicHash::Sha256)
                .toHex()
                .left(12));

    // Empty lists, so that the sealed note and the relayed call are all there is to find.
    server.answer("GET", "/people", standin::Answer::json("[]"));
    server.answer("GET", "/notes/inbox", standin::Answer::json("[]"));
    notes->addHistory(person,
        sealedTo(key.publicKey(), "kirun-note-v1",
            R"({"id":"n1","kind":"text","mine":false,"text":"from the browser","at":"2026-12-01T10:00:00Z"})"));
    notes->addTranscript(keyId,
        sealedTo(deviceKey.publicKey(), "kirun-transcript-v1",
            R"({"partnerName":"Guest Bo","startedAt":"2026-12-02T10:00:00Z","seconds":10,"lines":[]})"));

    PeopleModel people(*app, folder.path(), sealedNotesOver(*sync), relayedTranscripts(*app, deviceKeys));
    run(people.load());

    EXPECT_EQ(people.errorText(), u"");
    EXPECT_EQ(people.sync().state(), SealedNotes::State::Ready);
    const QList<LocalNote> pulled = history->notes(person);
    ASSERT_EQ(pulled.size(), 1);
    EXPECT_EQ(pulled[0].text, u"from the browser");
    // A guest's call belongs to no person and is looked up by the partner's name.
    EXPECT_EQ(history->calls(std::nullopt, u"Guest Bo"_s).size(), 1);
}

TEST_F(BridgeTest, TheSeamFollowsTheSyncAndDoesNothingOnceItIsGone)
{
    const std::shared_ptr<SealedNotes> sealed = sealedNotesOver(*sync);
    EXPECT_EQ(sealed->state(), SealedNotes::State::Unknown);
    // Attached before the sync gets its key, or the change would be missed. How many steps the
    // sync takes to Ready is left open.
    QSignalSpy changed(sealed.get(), &SealedNotes::stateChanged);
    readyWith(P256PrivateKey::generate());
    EXPECT_EQ(sealed->state(), SealedNotes::State::Ready);
    EXPECT_GE(changed.size(), 1);

    LocalNote scheduled;
    scheduled.id = u"s1"_s;
    scheduled.kind = u"scheduled"_s;
    scheduled.at = QDateTime::currentDateTimeUtc();
    run(sealed->upload(scheduled, person));
    EXPECT_EQ(count("POST", "/notes/import"), 1);

    // Destroys the sync while the seam is still held. From here the seam must answer by itself:
    // Unknown as its state, and no requests for check, pull or upload. voiceFile has a file to
    // deliver and cannot pass in silence, so it throws.
    sync.reset();
    server.clearRequests();
    EXPECT_EQ(sealed->state(), SealedNotes::State::Unknown);
    run(sealed->check());
    run(sealed->pull(history));
    run(sealed->upload(scheduled, person));
    EXPECT_TRUE(server.requests().empty());
    LocalNote voice = scheduled;
    voice.voice = u"0f0e0d0c-0000-4000-8000-000000000001"_s;
    EXPECT_THROW(run(sealed->voiceFile(voice)), VoiceFileMissing);
}

TEST_F(BridgeTest, StartUpWiringGivesEveryPeopleModelTheAppsSync)
{
    EXPECT_EQ(SealedNotes::shared(*app)->state(), SealedNotes::State::NeedsLink); // unlinked by default
    // The makers are shared by the whole process; the destructor clears them however the test
    // ends, so later tests get the defaults again.
    struct Unwire
    {
        ~Unwire()
        {
            SealedNotes::setMaker({});
            TranscriptSource::setMaker({});
        }
    } unwire;
    useSealedNotesSync();
    // A second app model, because the first already received its default notes above. Asking twice
    // for the same app gives the same object.
    AppModel other(*session);
    const std::shared_ptr<SealedNotes> sealed = SealedNotes::shared(other);
    EXPECT_EQ(sealed->state(), SealedNotes::State::Unknown); // the sync, not yet checked
    EXPECT_EQ(SealedNotes::shared(other), sealed);
    EXPECT_FALSE(std::dynamic_pointer_cast<NoTranscripts>(TranscriptSource::make(other)));
}

} // namespace
} // namespace kirun::test
