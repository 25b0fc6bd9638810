#include "KirunKit/setup/ProfileModel.h"

#include "AccountFixture.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/client/Keychain.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/notes/AccountKeyStore.h"
#include "KirunKit/notes/NotesSettings.h"
#include "KirunKit/notes/NotesSync.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <functional>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;

namespace {

class ProfileModelTest : public AccountTest
{
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        // Gives every test a PATCH that succeeds. It returns the plain account whatever was sent,
        // so a test that depends on the answer registers its own.
        server.answer("PATCH", "/me", Answer::json(compact(accountJson())));
    }

    // The account the settings start from.
    QJsonObject settingsAccount(const QJsonObject& changes = {}) const
    {
        // Language, gender and voice get fixed values here so that the edits have something known
        // to differ from: starting from "f" and "marin", picking male has to change both fields.
        QJsonObject account
            = accountJson({ { u"speaking_lang"_s, u"en"_s }, { u"gender"_s, u"f"_s }, { u"voice"_s, u"marin"_s } });
        // insert replaces the value of a key that is already there, so the caller's changes win
        // over the defaults. A null is stored as a JSON null and does not remove the key.
        for (auto it = changes.begin(); it != changes.end(); ++it)
            account.insert(it.key(), it.value());
        return account;
    }
};

// One row of the table: an edit made on a fresh model, and the exact PATCH body it should lead to.
struct PatchCase
{
    const char* label;
    std::function<void(ProfileModel&)> edit;
    std::optional<QJsonObject> body; // none: no request at all
    QJsonObject account {}; // changes to the stored account
};

TEST_F(ProfileModelTest, SendsOnlyWhatChanged)
{
    // A bare {} in the third place is an empty optional and so expects no request, not an empty
    // JSON object. The comparison is between the trimmed field and the name as stored: a stored "
    // Ann" with a tab behind it is sent as "Ann" without an edit, while a name of spaces only
    // trims to nothing and is not sent.
    const PatchCase cases[] = {
        { "nothing changed", [](ProfileModel&) {}, {} },
        { "stored name with spaces", [](ProfileModel&) {}, QJsonObject { { u"name"_s, u"Ann"_s } },
            { { u"name"_s, u" Ann\t"_s } } },
        { "name of spaces only", [](ProfileModel& m) { m.setName(u" \t "_s); }, {} },
        { "name trimmed of spaces and tabs", [](ProfileModel& m) { m.setName(u" Bo \t"_s); },
            QJsonObject { { u"name"_s, u"Bo"_s } } },
        { "line breaks stay", [](ProfileModel& m) { m.setName(u"Ann Lee\n"_s); },
            QJsonObject { { u"name"_s, u"Ann Lee\n"_s } } },
        { "language cleared", [](ProfileModel& m) { m.setLang(std::nullopt); }, {} },
        { "language", [](ProfileModel& m) { m.setLang(u"de"_s); }, QJsonObject { { u"speaking_lang"_s, u"de"_s } } },
        { "interface language", [](ProfileModel& m) { m.setUiLang(u"fr"_s); },
            QJsonObject { { u"ui_lang"_s, u"fr"_s } } },
        { "gender brings its voice", [](ProfileModel& m) { m.pickGender(Gender::male); },
            QJsonObject { { u"gender"_s, u"m"_s }, { u"voice"_s, u"cedar"_s } } },
        { "same gender", [](ProfileModel& m) { m.pickGender(Gender::female); }, {} },
        { "gender the account lacked", [](ProfileModel& m) { m.pickGender(Gender::female); },
            QJsonObject { { u"gender"_s, u"f"_s } }, { { u"gender"_s, QJsonValue::Null } } },
        { "voice cleared", [](ProfileModel& m) { m.setVoice(std::nullopt); }, {} },
        { "voice", [](ProfileModel& m) { m.setVoice(u"alloy"_s); }, QJsonObject { { u"voice"_s, u"alloy"_s } } },
        { "job title as typed", [](ProfileModel& m) { m.setJobTitle(u"  "_s); },
            QJsonObject { { u"job_title"_s, u"  "_s } } },
        { "job title back to the stored one", [](ProfileModel& m) { m.setJobTitle(u"Chef"_s); }, {},
            { { u"job_title"_s, u"Chef"_s } } },
        { "transcripts off", [](ProfileModel& m) { m.setKeepTranscripts(false); },
            QJsonObject { { u"keep_transcripts"_s, false } } },
        { "everything",
            [](ProfileModel& m) {
                // The voice is not set here, yet the body expects "cedar": it comes along with the
                // change to male.
                m.setName(u"Bo"_s);
                m.setLang(u"ja"_s);
                m.setUiLang(u"ar"_s);
                m.pickGender(Gender::male);
                m.setJobTitle(u"Cook"_s);
                m.setKeepTranscripts(false);
            },
            QJsonObject { { u"name"_s, u"Bo"_s }, { u"speaking_lang"_s, u"ja"_s }, { u"ui_lang"_s, u"ar"_s },
                { u"gender"_s, u"m"_s }, { u"voice"_s, u"cedar"_s }, { u"job_title"_s, u"Cook"_s },
                { u"keep_transcripts"_s, false } } },
    };
    for (const PatchCase& c : cases) {
        SCOPED_TRACE(c.label);
        // All rows share one server, so the log is emptied first; otherwise the requests of
        // earlier rows would add to the counts below.
        server.clearRequests();
        app->apply(accountFrom(settingsAccount(c.account)));
        ProfileModel model(*app);
        c.edit(model);
        run(model.save());
        // Without a request there is no body to read, so the row ends here.
        if (!c.body) {
            EXPECT_EQ(server.count("PATCH", "/me"), 0);
            continue;
        }
        ASSERT_EQ(server.count("PATCH", "/me"), 1);
        // The whole object is compared, so an unchanged field that was sent needlessly fails the
        // row just as a missing one does.
        EXPECT_EQ(lastBody("PATCH", "/me"), *c.body);
        EXPECT_EQ(server.requests().back().header("Content-Type"), "application/json");
    }
}

TEST_F(ProfileModelTest, StartsFromTheAccountOrFromDefaults)
{
    app->apply(accountFrom(settingsAccount(
        { { u"job_title"_s, u"Chef"_s }, { u"keep_transcripts"_s, false }, { u"ui_lang"_s, u"tr"_s } })));
    const ProfileModel signedIn(*app);
    EXPECT_EQ(signedIn.name(), u"Ann Lee"_s);
    EXPECT_EQ(signedIn.jobTitle(), u"Chef"_s);
    EXPECT_EQ(signedIn.lang(), u"en"_s);
    EXPECT_EQ(signedIn.uiLang(), u"tr"_s);
    EXPECT_EQ(signedIn.gender(), Gender::female);
    EXPECT_EQ(signedIn.voice(), u"marin"_s);
    EXPECT_FALSE(signedIn.keepTranscripts());

    // With nobody signed in the model falls back to empty texts, English and kept transcripts.
    app->apply(std::nullopt);
    ProfileModel nobody(*app);
    EXPECT_EQ(nobody.name(), u""_s);
    EXPECT_EQ(nobody.jobTitle(), u""_s);
    EXPECT_EQ(nobody.uiLang(), u"en"_s);
    EXPECT_TRUE(nobody.keepTranscripts());
    EXPECT_FALSE(nobody.voice()); // no default voice here, unlike the setup
    // Without a baseline the interface language always goes, the name when
    // there is one, the transcripts setting only when switched off.
    nobody.setName(u" Zoe "_s);
    // " Zoe " goes out as "Zoe", "en" goes although it was never set, and keep_transcripts is
    // absent because it is still on.
    run(nobody.save());
    EXPECT_EQ(lastBody("PATCH", "/me"), (QJsonObject { { u"name"_s, u"Zoe"_s }, { u"ui_lang"_s, u"en"_s } }));
}

TEST_F(ProfileModelTest, AfterASaveTheAnswerIsTheBaseline)
{
    app->apply(accountFrom(settingsAccount()));
    ProfileModel model(*app);
    // The service answers with another interface language than was sent.
    server.answer(
        "PATCH", "/me", Answer::json(compact(settingsAccount({ { u"name"_s, u"Bo"_s }, { u"ui_lang"_s, u"de"_s } }))));
    model.setName(u"  Bo "_s);
    model.setUiLang(u"fr"_s);
    run(model.save());
    // "fr" was sent and "de" came back, so the model takes over "de". Had it kept "fr", the second
    // save below would find a difference and send again.
    EXPECT_EQ(model.uiLang(), u"de"_s);
    EXPECT_EQ(model.name(), u"  Bo "_s); // what the person typed stays
    EXPECT_EQ(model.original()->name, u"Bo"_s);
    EXPECT_EQ(app->user()->name, u"Bo"_s);

    // The typed name still has its spaces, but it trims to "Bo", which equals the new baseline, so
    // the second save has nothing to send.
    server.clearRequests();
    run(model.save());
    EXPECT_EQ(server.count("PATCH", "/me"), 0);
}

TEST_F(ProfileModelTest, AFailedSaveSendsTheSameChangesNextTime)
{
    app->apply(accountFrom(settingsAccount()));
    ProfileModel model(*app);
    // Only the first PATCH gets the 503; the next one falls back to the answer registered in
    // SetUp.
    server.answerOnce("PATCH", "/me", Answer::error(503, u"Busy"_s));
    model.setJobTitle(u"Cook"_s);
    try {
        run(model.save());
        // Reached only when save returns without throwing, which would otherwise pass unnoticed.
        ADD_FAILURE() << "the save should fail";
    } catch (const APIError& error) {
        EXPECT_EQ(error.userMessage(), u"Busy"_s);
    }
    // The failed save must leave the baseline alone: the original still has no job title, so
    // "Cook" still counts as a change and goes out again.
    EXPECT_FALSE(model.original()->jobTitle);
    run(model.save());
    EXPECT_EQ(server.count("PATCH", "/me"), 2);
    EXPECT_EQ(lastBody("PATCH", "/me"), (QJsonObject { { u"job_title"_s, u"Cook"_s } }));
}

TEST_F(ProfileModelTest, SigningOutAlwaysEndsSignedOut)
{
    // The service answers the logout with an error, and signing out must neither throw nor keep
    // the person signed in.
    server.answer("POST", "/auth/logout", Answer::error(500, u"down"_s));
    app->apply(accountFrom(settingsAccount()));
    ProfileModel model(*app);
    run(model.signOut());
    EXPECT_EQ(app->phase(), AppModel::Phase::SignedOut);
}

TEST_F(ProfileModelTest, DeletingTheAccountErasesItsHistoryHere)
{
    const QUuid account(accountId);
    // Builds the path of the account's history folder, with the id written without braces, so the
    // test can look at the disk without going through LocalHistory.
    const auto folderOf = [&] {
        return QDir(LocalHistory::defaultBaseFolder()).filePath(u"History/"_s + account.toString(QUuid::WithoutBraces));
    };

    struct Case
    {
        const char* label;
        Answer answer;
        bool deleted;
    };
    // The order matters: the refused round must leave the account and its history in place, and
    // the request log runs on into the second round.
    const Case cases[] = {
        { "refused", Answer::error(403, u"Not allowed now"_s), false },
        { "deleted", Answer::noContent(), true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        server.answer("DELETE", "/me", c.answer);
        app->apply(accountFrom(settingsAccount()));
        run(store->save(TokenPair { u"access"_s, u"refresh"_s, 3600 }));
        LocalHistory* history = LocalHistory::forAccount(account);
        ASSERT_TRUE(history);
        LocalNote note;
        note.id = u"n1"_s;
        note.text = u"hello"_s;
        ASSERT_TRUE(history->insertNote(note, u"p1"_s));
        // Makes sure the folder is there beforehand, so that its absence after the delete means
        // something.
        ASSERT_TRUE(QDir(folderOf()).exists());

        ProfileModel model(*app);
        std::optional<APIError> failure;
        try {
            run(model.deleteAccount());
        } catch (const APIError& error) {
            failure = error;
        }
        // The log is not cleared between the rounds: one DELETE after the refusal, two after the
        // success.
        EXPECT_EQ(server.count("DELETE", "/me"), c.deleted ? 2 : 1);
        EXPECT_EQ(!failure, c.deleted);
        EXPECT_EQ(app->phase(), c.deleted ? AppModel::Phase::SignedOut : AppModel::Phase::Home);
        // A refusal must not cost the person the local history; the folder goes only when the
        // service has agreed.
        EXPECT_EQ(QDir(folderOf()).exists(), !c.deleted);
        if (failure) {
            EXPECT_EQ(failure->userMessage(), u"Not allowed now"_s);
        }
    }
    // A later sign-in of the same account starts with an empty history.
    LocalHistory* fresh = LocalHistory::forAccount(account);
    ASSERT_TRUE(fresh);
    // The note was inserted under "p1", so an empty list there shows that nothing came back with
    // the new history.
    EXPECT_TRUE(fresh->notes(u"p1"_s).isEmpty());
}

// After "Delete forever" nothing of the account stays on this device: its
// notes key in the real keyring, its notes settings, the opened voice
// messages of its history and how it signed in. Another account's keep.
TEST_F(ProfileModelTest, DeletingTheAccountLeavesNothingOfItHere)
{
    // Lower case is the form the per-account keys are built from here, and the search through the
    // settings file below is case sensitive.
    const QString id = accountId.toLower();
    const QString other = u"0a0b0c0d-1111-4222-8333-444455556666"_s;
    const QString voice = u"5b1f7c2e-8d3a-4e6f-9a0b-1c2d3e4f5a6b"_s;
    const QString otherVoice = u"6c2f8d3e-9e4b-4f70-8b1c-2d3e4f5a6b7c"_s;
    KeychainAccountKeyStore keys;
    run(keys.save("the account's key", id));
    run(keys.save("another account's key", other));
    {
        // The inner scope ends this QSettings before the delete runs, and its destructor writes
        // out whatever is still pending.
        QSettings settings;
        settings.setValue(NotesSync::cursorKey(id), 40);
        settings.setValue(NotesSync::legacyCursorKey(id), 3);
        settings.setValue(notesSettingsKey(NotesSync::importFlagKey(id, u"BPk3/8xYz+AbCdEfGh=="_s)), true);
        settings.setValue(NotesSync::cursorKey(other), 7);
        settings.setValue(QString::fromLatin1(AppModel::signedInViaKey), u"apple"_s);
    }
    // QFile creates files but not folders, so the folder has to exist before the clips are
    // written.
    QDir().mkpath(NotesSync::voiceFolder());
    for (const QString& clip : { voice, otherVoice }) {
        QFile file(NotesSync::voiceFolder() + u'/' + clip + u".m4a"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("opened audio");
    }
    app->apply(accountFrom(settingsAccount()));
    LocalHistory* history = LocalHistory::forAccount(QUuid(accountId));
    ASSERT_TRUE(history);
    LocalNote note;
    note.id = u"v1"_s;
    note.kind = u"voice"_s;
    // The note holds the clip id in upper case while the file name is in lower case; the erasing
    // has to find the file all the same.
    note.voice = voice.toUpper();
    ASSERT_TRUE(history->insertNote(note, u"p1"_s));
    LocalNote outside = note; // a clip id from outside that names no clip
    outside.id = u"v2"_s;
    outside.voice = u"../Voice"_s;
    ASSERT_TRUE(history->insertNote(outside, u"p1"_s));

    server.answer("DELETE", "/me", Answer::noContent());
    ProfileModel model(*app);
    run(model.deleteAccount());
    ASSERT_EQ(app->phase(), AppModel::Phase::SignedOut);

    // Reads the keyring item directly instead of through the key store; nullopt means that no such
    // item is left.
    EXPECT_EQ(run(keychainRead(KeychainAccountKeyStore::itemName(id))), std::nullopt);
    EXPECT_EQ(run(keys.load(other)), QByteArray("another account's key"));
    QSettings settings;
    // Brings the settings file up to date before its raw text is read.
    settings.sync();
    QFile file(settings.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // Searching the raw text for the id finds a leftover key whatever its name is, not just the
    // ones set above.
    EXPECT_FALSE(written.contains(id.toUtf8())) << written.constData();
    EXPECT_FALSE(written.contains("signedInVia")) << written.constData();
    EXPECT_EQ(settings.value(NotesSync::cursorKey(other)).toInt(), 7);
    EXPECT_FALSE(QFile::exists(NotesSync::voiceFolder() + u'/' + voice + u".m4a"_s));
    EXPECT_TRUE(QFile::exists(NotesSync::voiceFolder() + u'/' + otherVoice + u".m4a"_s));
    // The note whose clip id is "../Voice" must not take the folder itself along.
    EXPECT_TRUE(QDir(NotesSync::voiceFolder()).exists());
    // The real keyring outlives the test process, so the other account's key is removed by hand.
    run(keys.remove(other));
}

} // namespace
