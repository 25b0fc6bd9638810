// Whether this device holds the account notes key: the check against the
// service, start over, a store out of reach, and another account signing in.
#include "KirunKit/client/Keychain.h"
#include "KirunKit/history/LocalHistory.h"
#include "NotesFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

namespace kirun::test {
namespace {

using namespace Qt::StringLiterals;
using State = NotesSync::State;

// With no key on either side, the check makes one, registers it and keeps it. "replace" is false
// here, so that a key another device registered in the meantime is refused a successor instead of
// being overwritten.
TEST_F(NotesTest, ANewAccountRegistersAKeyItKeeps)
{
    run(sync->check());
    EXPECT_EQ(sync->state(), State::Ready);
    ASSERT_TRUE(sync->key());
    EXPECT_EQ(registrations(), QList<bool> { false });
    EXPECT_EQ(notes->publicKey, sync->key()->publicKey().text());
    EXPECT_EQ(run(keys->load(accountA)), sync->key()->rawScalar());
}

// Two first checks at once on the real keyring (the settings section's and a
// load's): one key is made, registered and kept, and the next launch finds
// it instead of starting over.
TEST_F(NotesTest, TwoFirstChecksAtOnceKeepTheKeyTheyRegister)
{
    // The real keyring outlives the test, so a random name keeps the entries of different runs
    // apart.
    const auto store
        = std::make_shared<KeychainAccountKeyStore>(u"kirun-tests-"_s + QUuid::createUuid().toString(QUuid::Id128));
    NotesSync model(*app, store);
    QCoro::Task<> first = model.check();
    // A QCoro task starts running when it is made, so both checks are under way before either is
    // waited for. Waiting for the first before making the second would not test the overlap.
    QCoro::Task<> second = model.check();
    run(std::move(first));
    run(std::move(second));
    EXPECT_EQ(model.state(), State::Ready);
    ASSERT_TRUE(model.key());
    EXPECT_EQ(registrations(), QList<bool> { false });
    EXPECT_EQ(notes->publicKey, model.key()->publicKey().text());
    EXPECT_EQ(run(store->load(accountA)), model.key()->rawScalar());

    server.clearRequests();
    // A new model knows only what the store and the service hold, as after a restart. No
    // registration may follow, since the kept key is the registered one.
    NotesSync relaunched(*app, store);
    run(relaunched.check());
    EXPECT_EQ(relaunched.state(), State::Ready);
    EXPECT_TRUE(registrations().isEmpty());
    ASSERT_TRUE(relaunched.key());
    EXPECT_EQ(relaunched.key()->rawScalar(), model.key()->rawScalar());
    run(store->remove(accountA));
}

// A registration the service refuses (another device was first) or cannot
// take leaves the store as it was: no key the service does not know.
TEST_F(NotesTest, ARefusedRegistrationPutsTheStoreBack)
{
    // Each case gives what the store holds beforehand and how the service answers the
    // registration. The question for the account's key still gets through, so the check goes on to
    // make one.
    const struct
    {
        const char* name;
        std::optional<QByteArray> before;
        standin::Answer refusal;
    } cases[] = {
        { "refused, store empty", std::nullopt, standin::Answer::error(409, u"a key is registered"_s) },
        { "not taken, a stored text that is no key", QByteArray("not a key"), standin::Answer::error(503, u"down"_s) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        run(keys->remove(accountA));
        if (c.before)
            run(keys->save(*c.before, accountA));
        server.answerOnce("PUT", "/notes/key", c.refusal);
        NotesSync model(*app, keys);
        run(model.check());
        EXPECT_EQ(model.state(), State::Failed);
        EXPECT_FALSE(model.hasKey());
        EXPECT_EQ(registrations(), QList<bool> { false });
        // In the second case this is the unusable text itself: what was there is put back as it
        // was, not removed.
        EXPECT_EQ(run(keys->load(accountA)), c.before);
    }
}

TEST_F(NotesTest, AStoredKeyIsRegisteredWhenTheServiceHasNone)
{
    const P256PrivateKey stored = P256PrivateKey::generate();
    // The key is saved under the upper-case account id and still found, so the letter case of the
    // id makes no difference.
    run(keys->save(stored.rawScalar(), accountA.toUpper()));
    run(sync->check());
    EXPECT_EQ(notes->publicKey, stored.publicKey().text());
    EXPECT_EQ(sync->state(), State::Ready);
}

TEST_F(NotesTest, AKeyTheServiceDoesNotKnow)
{
    const P256PrivateKey elsewhere = P256PrivateKey::generate();
    // heldElsewhere is what the service says about other holders of the key. Only a plain false
    // lets this device start over; an absent answer is treated like true and ends in NeedsLink,
    // even when the device was Ready before.
    const struct
    {
        const char* name;
        std::optional<bool> heldElsewhere;
        State before;
        State after;
        bool startsOver;
    } cases[] = {
        { "held elsewhere", true, State::Unknown, State::NeedsLink, false },
        { "not said", std::nullopt, State::Ready, State::NeedsLink, false },
        { "held nowhere else", false, State::Unknown, State::Ready, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        notes->publicKey = elsewhere.publicKey().text();
        notes->heldElsewhere = c.heldElsewhere;
        QSettings().setValue(NotesSync::cursorKey(accountA), 12);
        QSettings().setValue(NotesSync::legacyCursorKey(accountA), 3);
        NotesSync model(*app, std::make_shared<MemoryAccountKeyStore>());
        // Ready is reached by a first check against a service without a key; then the service
        // switches to the foreign one. The requests are cleared so that this first registration is
        // not counted. The cursors were set earlier and are still expected at the end, so a first
        // registration leaves them in place.
        if (c.before == State::Ready) {
            notes->publicKey = std::nullopt;
            run(model.check());
            notes->publicKey = elsewhere.publicKey().text();
            notes->heldElsewhere = c.heldElsewhere;
            server.clearRequests();
        }
        run(model.check());
        EXPECT_EQ(model.state(), c.after);
        EXPECT_EQ(registrations(), c.startsOver ? QList<bool> { true } : QList<bool> {});
        EXPECT_EQ(model.hasKey(), c.startsOver);
        // Both cursors go together, and only with a start over.
        EXPECT_EQ(QSettings().contains(NotesSync::cursorKey(accountA)), !c.startsOver);
        EXPECT_EQ(QSettings().contains(NotesSync::legacyCursorKey(accountA)), !c.startsOver);
    }
}

TEST_F(NotesTest, AFailedCheckTurnsOnlyTheUndecidedStateFailed)
{
    server.answerOnce("GET", "/notes/key", standin::Answer::error(503, u"down"_s));
    run(sync->check());
    EXPECT_EQ(sync->state(), State::Failed);
    run(sync->check()); // reached: a new account's key
    EXPECT_EQ(sync->state(), State::Ready);
    // Ready is already decided: with the key in hand, a failed check does not take it away.
    server.answerOnce("GET", "/notes/key", standin::Answer::error(503, u"down"_s));
    run(sync->check());
    EXPECT_EQ(sync->state(), State::Ready);
    EXPECT_TRUE(sync->hasKey());
}

TEST_F(NotesTest, NobodySignedInChangesNothing)
{
    app->apply(std::nullopt);
    run(sync->check());
    run(sync->startOver());
    EXPECT_EQ(sync->state(), State::Unknown);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(NotesTest, OnlyARealChangeOfStateNotifiesButTheKeyAlwaysDoes)
{
    // The spies must be in place before the first check. That one goes from Unknown to Ready and
    // the second ends in Ready again, which makes 1 state signal, while the key is announced by
    // both, which makes 2.
    QSignalSpy state(sync.get(), &NotesSync::stateChanged);
    QSignalSpy key(sync.get(), &NotesSync::keyChanged);
    run(sync->check());
    run(sync->check());
    EXPECT_EQ(state.count(), 1);
    EXPECT_EQ(key.count(), 2);
}

// A locked or absent keyring is not an empty one: nothing is made or
// registered, and the previous key survives a refused start over.
TEST_F(NotesTest, AStoreOutOfReachMakesAndRegistersNoKey)
{
    const P256PrivateKey elsewhere = P256PrivateKey::generate();
    for (const std::optional<QString>& serviceKey :
        { std::optional<QString>(), std::optional(elsewhere.publicKey().text()) }) {
        SCOPED_TRACE(serviceKey ? "service holds a key nobody else has" : "service has no key");
        server.clearRequests();
        notes->publicKey = serviceKey;
        // False would let the check start over, so here it is the store alone that holds it back.
        notes->heldElsewhere = false;
        keys->setUnavailable(true);
        NotesSync model(*app, keys);
        run(model.check());
        EXPECT_EQ(model.state(), State::Failed);
        EXPECT_FALSE(model.hasKey());
        EXPECT_TRUE(registrations().isEmpty());
        // check() turns the failure into a state, while startOver() throws it to the caller. Both
        // need the store before the service, so no registration goes out.
        EXPECT_THROW(run(model.startOver()), KeychainError);
        EXPECT_TRUE(registrations().isEmpty());
        keys->setUnavailable(false);
        EXPECT_EQ(run(keys->load(accountA)), std::nullopt);
    }
}

TEST_F(NotesTest, ARefusedStartOverPutsThePreviousKeyBack)
{
    const P256PrivateKey previous = P256PrivateKey::generate();
    readyWith(previous);
    QSettings().setValue(NotesSync::cursorKey(accountA), 40);
    server.answerOnce("PUT", "/notes/key", standin::Answer::error(500, u"no"_s));
    EXPECT_THROW(run(sync->startOver()), APIError);
    EXPECT_EQ(run(keys->load(accountA)), previous.rawScalar());
    EXPECT_EQ(sync->key()->publicKey().text(), previous.publicKey().text());
    EXPECT_EQ(QSettings().value(NotesSync::cursorKey(accountA)).toInt(), 40);

    // The refusal was good for one request, so this try goes through. The cursor survived the
    // refused attempt and is dropped by this one.
    run(sync->startOver());
    EXPECT_NE(run(keys->load(accountA)), previous.rawScalar());
    EXPECT_EQ(notes->publicKey, sync->key()->publicKey().text());
    EXPECT_FALSE(QSettings().contains(NotesSync::cursorKey(accountA)));
}

// After another sign-in, nothing of the previous account's key serves the
// next: an offline check leaves it undecided, and no pull or import runs.
TEST_F(NotesTest, TheNextAccountDoesNotInheritTheKey)
{
    QTemporaryDir folder;
    readyWith(P256PrivateKey::generate());
    notes->addBrowser(u"b1"_s, u"Firefox"_s, QDateTime::currentDateTimeUtc());
    run(sync->loadBrowsers());
    ASSERT_EQ(sync->browsers().size(), 1);
    // The reset happens inside apply(): state, key and browsers are read right after it, with
    // nothing run in between.
    app->apply(userOf(accountB));
    EXPECT_EQ(sync->state(), State::Unknown);
    EXPECT_FALSE(sync->hasKey());
    EXPECT_TRUE(sync->browsers().isEmpty());

    server.clearRequests();
    server.answerOnce("GET", "/notes/key", standin::Answer::error(503, u"offline"_s));
    run(sync->check());
    EXPECT_EQ(sync->state(), State::Failed);
    LocalHistory* history = LocalHistory::forAccount(QUuid::fromString(accountB), folder.path());
    ASSERT_TRUE(history);
    LocalNote note;
    note.id = u"n1"_s;
    note.at = QDateTime::currentDateTimeUtc();
    // A note in the history gives the upload something to send, so the zero imports come from the
    // missing key.
    history->insertNote(note, accountA);
    run(sync->pull(history));
    run(sync->upload(note, accountA));
    EXPECT_EQ(count("GET", "/notes/history"), 0);
    EXPECT_EQ(count("POST", "/notes/import"), 0);
}

} // namespace
} // namespace kirun::test
