// The people model's load, inbox, badge, sending, calls, blocking and
// reporting over the stand-in service and a real store.
#include "KirunKit/client/ApiCoding.h"
#include "PeopleFixture.h"

#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;

namespace {

// One id twice, once with a page: two entries with the keys "u1" and "u1#pagex".
const QByteArray twoPeople = "[" + personJson("u1", "Bo") + "," + personJson("u1", "Bo", "PageX") + "]";

// Null leaves a key out, while "" for the page sends a page with an empty id; the two must be told
// apart. The sender is always "U1" in capitals and the time is always 09:00, so notes stored at
// 08:00 come before these.
QByteArray inboxNote(const char* id, const char* page = nullptr, const char* text = "hi")
{
    QByteArray json = R"({"id":")" + QByteArray(id) + R"(","kind":"text",)";
    if (text)
        json += R"("text":")" + QByteArray(text) + "\",";
    json += R"("original":"hallo","created_at":"2026-12-16T09:00:00Z","from":{"id":"U1","name":"Bo"})";
    if (page)
        json += R"(,"page":{"id":")" + QByteArray(page) + "\"}";
    return json + "}";
}

} // namespace

// The load asks for people, then the inbox, then the archive, and the first failure ends that
// chain. The key check and the pull stand outside it and run in all three cases.
TEST_F(PeopleTest, AFailedListOrInboxFailsTheLoadButTheKeyCheckAndThePullStillRun)
{
    struct Case
    {
        const char* name;
        int peopleStatus;
        int inboxStatus;
        // The exact requests in order, so a request sent after the failure would show up here as
        // well as a missing one.
        std::initializer_list<const char*> requests;
        bool peopleReplaced;
        bool failed;
    };
    const Case cases[] = {
        { "people fails", 500, 200, { "GET /people" }, false, true },
        { "inbox fails", 200, 503, { "GET /people", "GET /notes/inbox" }, true, true },
        { "all succeed", 200, 200, { "GET /people", "GET /notes/inbox", "GET /people/archive" }, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearAnswers();
        server.clearRequests();
        // Each case needs a new model, since loaded stays true once it is set and the people of
        // the case before would remain. The doubles are shared between the models, so their
        // counters are set back by hand.
        model = std::make_unique<PeopleModel>(*app, dir.path(), sync, transcripts);
        sync->checks = sync->pulls = transcripts->fetches = 0;
        server.answer("GET", "/people",
            c.peopleStatus == 200 ? Answer::json(twoPeople) : Answer::error(c.peopleStatus, u"down"_s));
        server.answer(
            "GET", "/notes/inbox", c.inboxStatus == 200 ? Answer::json("[]") : Answer::error(c.inboxStatus, u"busy"_s));
        server.answer("GET", "/people/archive", Answer::json(R"({"items":[]})"));
        QSignalSpy loadedSpy(model.get(), &PeopleModel::loadedChanged);
        run(model->load());
        EXPECT_EQ(sent(), strings(c.requests));
        // When the inbox fails, the people have already been replaced and are kept; when the list
        // itself fails, the new model stays empty.
        EXPECT_EQ(model->people().size(), c.peopleReplaced ? 2 : 0);
        EXPECT_EQ(model->error().has_value(), c.failed);
        // loaded says that a load has ended, not that it went well; it is true after a failure
        // too.
        EXPECT_TRUE(model->loaded());
        EXPECT_EQ(loadedSpy.count(), 1);
        // The sealed history does not depend on the list.
        EXPECT_EQ(sync->checks, 1);
        EXPECT_EQ(sync->pulls, 1);
        // The transcripts, unlike the pull, are fetched only after the whole chain has succeeded.
        EXPECT_EQ(transcripts->fetches, c.failed ? 0 : 1);
    }

    // A later good load clears the error; loaded never returns to false.
    model = std::make_unique<PeopleModel>(*app, dir.path(), sync, transcripts);
    // The inbox and archive answers of the last case are still set, so the people list alone
    // decides how these two loads end.
    server.answer("GET", "/people", Answer::error(500, u"down"_s));
    run(model->load());
    EXPECT_EQ(model->errorText(), u"down"_s);
    server.answer("GET", "/people", Answer::json(twoPeople));
    sync->pullFails = true; // a failed pull does not fail the load
    run(model->load());
    EXPECT_FALSE(model->error().has_value());
    EXPECT_TRUE(model->loaded());
}

// Four notes, four cases: n1 is already stored, n2 belongs to a page, n3 has a page with an empty
// id and counts as having none, and n4 comes without text.
TEST_F(PeopleTest, TheInboxInsertsOnlyNotesNotYetStoredUnderTheirSendersKey)
{
    // Differs from the inbox's n1 in text, time and read flag, so overwriting any of them would
    // make the comparison below fail.
    LocalNote seen = stored(u"n1"_s, "2026-12-16T08:00:00Z", false, true, u"edited here"_s);
    seen.secs = 0; // the store keeps a length for every note
    ASSERT_TRUE(history()->insertNote(seen, u"U1"_s));
    server.answer("GET", "/notes/inbox",
        Answer::json("[" + inboxNote("n1") + "," + inboxNote("n2", "PaGe") + "," + inboxNote("n3", "") + ","
            + inboxNote("n4", nullptr, nullptr) + "]"));
    // Attached after the first save, so the count covers the inbox alone.
    QSignalSpy revisions(history(), &LocalHistory::revisionChanged);
    run(model->fetchInbox());

    EXPECT_EQ(history()->notes(u"U1"_s).first(), seen); // read flag and edit kept
    EXPECT_EQ(history()->notes(u"U1#page"_s).size(), 1);
    EXPECT_EQ(revisions.count(), 1); // one save for the page
    const LocalNote bare = history()->notes(u"U1"_s).last();
    EXPECT_EQ(bare.id, u"n4"_s);
    // A missing text is stored as an empty one, and the note's "original" goes into other.
    EXPECT_EQ(bare.text, u""_s);
    EXPECT_EQ(bare.other, u"hallo"_s);
    EXPECT_FALSE(bare.read);
    EXPECT_EQ(history()->notes(u"U1"_s).size(), 3); // n1, n3 (empty page id), n4
}

// An inbox longer than a page is filed a page at a time into the real store
// file: every note kept once under its sender, one change signal per page
// naming the chats it touched, the notes already stored left as they were.
TEST_F(PeopleTest, ALongInboxIsFiledPageByPageAndKeepsEveryNote)
{
    // Taken from the model, so the test still fits when the page size changes. Two full pages and
    // 17 notes more make three pages, hence three signals of each kind.
    constexpr qsizetype page = PeopleModel::inboxPageSize;
    const qsizetype total = 2 * page + 17;
    // Stored under "U1", while the inbox sends n5 with a page, as 5 is odd. It must still be
    // recognised: a note is known by its id, whatever key it is stored under.
    LocalNote seen = stored(u"n5"_s, "2026-12-16T08:00:00Z", false, true, u"read before"_s);
    ASSERT_TRUE(history()->insertNote(seen, u"U1"_s));
    QByteArray body = "[";
    for (qsizetype i = 0; i < total; ++i) {
        const QByteArray id = "n" + QByteArray::number(i);
        // Even numbers go to "U1" and odd ones to "U1#page", so each page of the inbox touches
        // both conversations, and one signal has to name them both.
        body += (i ? "," : "") + inboxNote(id.constData(), i % 2 ? "PaGe" : nullptr);
    }
    server.answer("GET", "/notes/inbox", Answer::json(body + "]"));
    QSignalSpy revisions(history(), &LocalHistory::revisionChanged);
    QSignalSpy changes(history(), &LocalHistory::notesChanged);
    run(model->fetchInbox());

    EXPECT_EQ(revisions.count(), 3);
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes[0][0].toStringList(), strings({ "U1", "U1#page" }));

    const QList<LocalNote> bare = history()->notes(u"U1"_s);
    const QList<LocalNote> paged = history()->notes(u"U1#page"_s);
    // The sum alone could hide one note lost and another kept twice, so the distinct ids are
    // counted as well.
    EXPECT_EQ(bare.size() + paged.size(), total);
    QSet<QString> ids;
    for (const auto& list : { bare, paged })
        for (const LocalNote& note : list)
            ids.insert(note.id);
    EXPECT_EQ(ids.size(), total);
    EXPECT_TRUE(ids.contains(u"n0"_s) && ids.contains(QStringLiteral("n%1").arg(total - 1)));
    const auto kept = std::find_if(bare.begin(), bare.end(), [](const LocalNote& n) { return n.id == u"n5"_s; });
    ASSERT_NE(kept, bare.end()); // n5 is odd: the inbox's own is under the page; the stored one stays
    EXPECT_EQ(kept->text, u"read before"_s);
    EXPECT_TRUE(kept->read);

    // Read again, the same inbox stores nothing more.
    run(model->fetchInbox());
    EXPECT_EQ(history()->notes(u"U1"_s).size() + history()->notes(u"U1#page"_s).size(), total);
}

// Signed out there is no store to write to. Reading the inbox must still end without an error, and
// the badge must still be sent, so that an old number on the device goes back to 0.
TEST_F(PeopleTest, WithoutAHistoryTheInboxIsDroppedAndTheBadgeCountsZero)
{
    app->apply(std::nullopt);
    server.answer("GET", "/notes/inbox", Answer::json("[" + inboxNote("n1") + "]"));
    server.answer("POST", "/devices/badge", Answer::json(R"({"ok":true})"));
    EXPECT_EQ(model->history(), nullptr);
    EXPECT_NO_THROW(run(model->fetchInbox()));
    EXPECT_TRUE(model->notes(u"U1"_s).isEmpty());
    EXPECT_EQ(model->unreadTotal(), 0);
    run(model->syncBadge());
    EXPECT_EQ(server.requests().back().body, R"({"count":0})");
}

// toldBadge is the last number the service accepted, and a sync sends only when the unread count
// differs from it. Nothing has been accepted at first, so even 0 goes out.
TEST_F(PeopleTest, TheBadgeIsSentOncePerChangeAndAgainAfterAFailure)
{
    server.answer("POST", "/devices/badge", Answer::json(R"({"ok":true})"));
    const auto badges = [&] { return server.count("POST", "/devices/badge"); };
    run(model->syncBadge());
    EXPECT_EQ(badges(), 1); // the first call sends even 0
    EXPECT_EQ(model->toldBadge(), 0);
    run(model->syncBadge());
    EXPECT_EQ(badges(), 1);

    history()->insertNote(stored(u"n1"_s, "2026-12-16T08:00:00Z"), u"u1"_s);
    // Fails the next badge request only; after that the standing answer applies again.
    server.answerOnce("POST", "/devices/badge", Answer::error(500, u"later"_s));
    run(model->syncBadge());
    EXPECT_EQ(badges(), 2);
    // The failed 1 is not recorded. The told number stays 0, still differs from the unread count
    // of 1, and the next sync tries again without any new note.
    EXPECT_EQ(model->toldBadge(), 0);
    run(model->syncBadge());
    EXPECT_EQ(badges(), 3);
    EXPECT_EQ(model->toldBadge(), 1);
}

// Three calls give two rounds. Those that come during a round only ask for one more, which is
// enough, because that round starts after them and sees whatever they announced.
TEST_F(PeopleTest, NoticesDuringAReceiveFoldIntoOneMoreRun)
{
    server.answer("GET", "/notes/inbox", Answer::json("[]").hold());
    server.answer("GET", "/people", Answer::json(twoPeople));
    auto first = model->receiveNotes();
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    // Both calls finish while the first is still waiting for the inbox, so they neither wait for
    // it nor send a request of their own.
    run(model->receiveNotes());
    run(model->receiveNotes());
    server.releaseAll();
    // The hold applies to each inbox answer. A second held request is the sign that the extra
    // round has begun, and it needs a release of its own.
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    server.releaseAll();
    // The extra round runs inside the first task, so the counts are final once that task has
    // ended.
    run(std::move(first));
    EXPECT_EQ(server.count("GET", "/notes/inbox"), 2);
    EXPECT_EQ(server.count("GET", "/people"), 2);
    EXPECT_EQ(sync->pulls, 2);
}

// A coroutine can outlive the model it was called on. After each wait it has to find out whether
// the model is still there before it touches any of its state.
TEST_F(PeopleTest, AModelGoneMidRequestChangesNothing)
{
    server.answer("GET", "/people", Answer::json(twoPeople).hold());
    auto task = model->load();
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    model.reset();
    // The answer is still held at this point, so the task must end because the model went away,
    // not because a reply came in.
    EXPECT_NO_THROW(run(std::move(task)));
    server.releaseAll();
}

// The note is stored from the service's answer, which supplies its id and time. After a refusal
// there is neither, so nothing is filed and the error goes to the caller.
TEST_F(PeopleTest, SendingFilesTheOwnNoteOnlyAfterTheServiceAccepted)
{
    const Person bo = person("u1", "Bo", "PaGeX");
    server.answerOnce("POST", "/notes", Answer::error(503, u"busy"_s));
    EXPECT_TRUE(errorOf(model->sendNote(u"hello"_s, bo)).has_value());
    EXPECT_TRUE(model->notes(u"u1#pagex"_s).isEmpty());

    server.answer("POST", "/notes",
        Answer::json(R"({"id":"n1","kind":"text","translated":"hallo","created_at":"2026-12-16T10:00:00.250Z"})"));
    // The text is trimmed before it is filed. The note is marked as read from the start, so one's
    // own messages never raise the badge.
    run(model->sendNote(u"  hello \n"_s, bo));
    LocalNote expected = stored(u"n1"_s, "2026-12-16T10:00:00.250Z", true, true, u"hello"_s);
    expected.other = u"hallo"_s;
    expected.secs = 0; // the store keeps a length for every note
    EXPECT_EQ(model->notes(u"u1#pagex"_s), QList<LocalNote> { expected });

    // Blank text and guests send nothing and raise nothing.
    server.clearRequests();
    run(model->sendNote(u" \n\t "_s, bo));
    run(model->sendNote(u"hi"_s, person(nullptr, "Guest")));
    run(model->sendVoice("x", person(nullptr, "Guest")));
    EXPECT_TRUE(server.requests().empty());

    server.answer("POST", "/notes/voice",
        Answer::json(
            R"({"id":"v1","voice":"0b7e1e5c-1d2a-4c53-9f1e-2a3b4c5d6e7f","secs":3,"translated":"hi","created_at":"2026-12-16T10:01:00Z"})"));
    // A voice note has no text of its own. Its length comes from the answer, and the translation
    // goes into other, as it does for a written note.
    run(model->sendVoice("audio", bo));
    const LocalNote voice = *model->lastNote(u"u1#pagex"_s);
    EXPECT_EQ(voice.kind, u"voice"_s);
    EXPECT_EQ(voice.text, u""_s);
    EXPECT_EQ(voice.other, u"hi"_s);
    EXPECT_EQ(voice.secs, 3);
    EXPECT_TRUE(voice.mine && voice.read);
}

// A call takes two steps: the room is made first, then a note tells the person about it. What the
// caller gets back depends on which of the two fails.
TEST_F(PeopleTest, StartingACallFilesACallNoteOnlyWhenThePersonWasTold)
{
    server.answer(
        "POST", "/rooms", Answer::json(R"({"room":"abcdefghjk","url":"https://kirun.example/c/abcdefghjk"})"));

    // A guest gets the room and its address, and no note.
    StartedCall guest = run(model->startCall(person(nullptr, "Guest")));
    EXPECT_EQ(guest.url, QUrl(u"https://kirun.example/c/abcdefghjk"_s));
    EXPECT_EQ(server.count("POST", "/notes"), 0);

    // The room note refused: the address comes back with the failure, and no
    // "call" note claims the person was told.
    server.answerOnce("POST", "/notes", Answer::error(403, u"blocked"_s));
    // This failure is returned in noteError and not thrown, because the room exists and its
    // address can still be passed on some other way.
    StartedCall refused = run(model->startCall(person("u1")));
    EXPECT_EQ(refused.url, QUrl(u"https://kirun.example/c/abcdefghjk"_s));
    ASSERT_TRUE(refused.noteError.has_value());
    EXPECT_EQ(refused.noteError->kind(), APIError::Kind::forbidden);
    EXPECT_TRUE(model->notes(u"u1"_s).isEmpty());

    server.answer("POST", "/notes", Answer::json(R"({"id":"c1","kind":"call","created_at":"2026-12-16T10:00:00Z"})"));
    StartedCall told = run(model->startCall(person("u1")));
    EXPECT_FALSE(told.noteError.has_value());
    // The service is sent the room's short name, while the local note keeps the full address,
    // which can be opened without asking again.
    EXPECT_EQ(server.requests().back().json().object().value(u"room_id"_s), u"abcdefghjk"_s);
    const LocalNote call = *model->lastNote(u"u1"_s);
    EXPECT_EQ(call.id, u"c1"_s);
    EXPECT_EQ(call.kind, u"call"_s);
    EXPECT_EQ(call.roomUrl, u"https://kirun.example/c/abcdefghjk"_s);

    // No room, no call.
    server.answer("POST", "/rooms", Answer::error(500, u"no rooms"_s));
    // Without a room there is no address to hand back, so this failure is thrown.
    EXPECT_TRUE(errorOf(model->startCall(person("u1"))).has_value());
}

// The block applies to the account, not to one conversation. It is started from the page entry and
// still removes both entries of u1, with the notes under "u1" and "u1#pg".
TEST_F(PeopleTest, BlockingRemovesEveryEntryAndTheNotesUnderEachKey)
{
    server.answer("GET", "/people",
        Answer::json(
            "[" + personJson("u1", "Bo") + "," + personJson("u2", "Cy") + "," + personJson("u1", "Bo", "PG") + "]"));
    run(model->reloadPeople());
    for (const QString& key : { u"u1"_s, u"u1#pg"_s, u"u2"_s })
        history()->insertNote(stored(u"n-"_s + key, "2026-12-16T08:00:00Z"), key);
    server.answer("POST", "/people/u1/block", Answer::json(R"({"ok":true})"));
    QSignalSpy peopleSpy(model.get(), &PeopleModel::peopleChanged);
    run(model->block(person("u1", "Bo", "PG")));
    // Two entries go in one change, so views are told once.
    EXPECT_EQ(peopleSpy.count(), 1);
    ASSERT_EQ(model->people().size(), 1);
    EXPECT_EQ(model->people().first().id, u"u2"_s);
    EXPECT_TRUE(model->notes(u"u1"_s).isEmpty());
    EXPECT_TRUE(model->notes(u"u1#pg"_s).isEmpty());
    EXPECT_EQ(model->notes(u"u2"_s).size(), 1);

    server.answer("POST", "/people/u2/block", Answer::json(R"({"ok":"yes"})")); // not a map of booleans
    // An answer that cannot be read counts as a failure even though the request went through, and
    // u2 stays in the list.
    EXPECT_TRUE(errorOf(model->block(person("u2"))).has_value());
    EXPECT_EQ(model->people().size(), 1);
}

// The note sent along is evidence about the other person, so one's own notes are passed over: c is
// the newest but own, and b, the newest received one, goes out.
TEST_F(PeopleTest, AReportCarriesTheNewestReceivedNoteAsShown)
{
    server.answer("POST", "/people/u1/report", Answer::json(R"({"ok":true})"));
    run(model->report(person("u1"), u"user_report"_s));
    // With no received note the key is left out altogether, not sent empty.
    EXPECT_EQ(server.requests().back().body, R"({"reason":"user_report"})");

    history()->insertNote(stored(u"a"_s, "2026-12-16T08:00:00Z", false, false, u"older"_s), u"u1"_s);
    history()->insertNote(stored(u"b"_s, "2026-12-16T08:01:00Z", false, false, u"shown to me"_s), u"u1"_s);
    history()->insertNote(stored(u"c"_s, "2026-12-16T08:02:00Z", true, true, u"mine"_s), u"u1"_s);
    run(model->report(person("u1"), u"user_report"_s));
    EXPECT_EQ(server.requests().back().json().object().value(u"note_text"_s), u"shown to me"_s);
}

// Views redraw on these signals, so loading the same data again, or dropping a person who is not
// in the list, must stay silent.
TEST_F(PeopleTest, EqualWritesNotifyNobody)
{
    server.answer("GET", "/people", Answer::json(twoPeople));
    server.answer("GET", "/people/archive", Answer::json(R"({"items":[{"person":"u1","at":"2026-12-16T08:00:00Z"}]})"));
    run(model->reloadPeople());
    run(model->loadArchive());
    // Attached after the first loads, which do change the model; from here on any signal is one
    // too many.
    QSignalSpy people(model.get(), &PeopleModel::peopleChanged);
    QSignalSpy archive(model.get(), &PeopleModel::archiveChanged);
    QSignalSpy error(model.get(), &PeopleModel::errorChanged);
    run(model->reloadPeople());
    run(model->loadArchive());
    model->dropChat(person("nobody"));
    EXPECT_EQ(people.count(), 0);
    EXPECT_EQ(archive.count(), 0);
    EXPECT_EQ(error.count(), 0);
}

// The stored form of a note is fixed by these keys. Renaming a field would make notes written
// earlier unreadable, so the names are compared one by one.
TEST(LocalNoteJson, IsKeyedByFieldNamesWithOptionalKeysLeftOut)
{
    LocalNote note = stored(u"n1"_s, "2026-12-16T08:00:00.125Z", true, true, u"hi"_s);
    note.roomUrl = u"https://x/c/abcdefghjk"_s;
    const QJsonObject json = QJsonDocument::fromJson(apiEncoder.encode(note)).object();
    QStringList keys = json.keys();
    keys.sort();
    // other and secs are not set on this note, so their keys are missing instead of being null.
    EXPECT_EQ(keys, strings({ "at", "edited", "id", "kind", "mine", "read", "roomUrl", "text" }));
    // Read back with the service's date form.
    QJsonObject readable = json;
    readable.insert(u"at"_s, u"2026-12-16T08:00:00.125Z"_s);
    EXPECT_EQ(apiDecoder.decode<LocalNote>(QJsonDocument(readable).toJson()), note);

    const QByteArray full = apiEncoder.encode(note);
    // Takes out one required key at a time and leaves the rest, so a failure points to that key,
    // which is also printed. A damaged note must raise an error and not be filled up with
    // defaults.
    for (const char* required : { "id", "mine", "kind", "text", "at", "read", "edited" }) {
        QJsonObject without = readable;
        without.remove(QString::fromLatin1(required));
        EXPECT_THROW(apiDecoder.decode<LocalNote>(QJsonDocument(without).toJson()), DecodingError) << required;
    }
    // Equality has to cover the read flag: if it did not, the comparisons of whole notes in these
    // tests would miss a lost one.
    LocalNote unread = note;
    unread.read = false;
    EXPECT_NE(unread, note);
    EXPECT_FALSE(full.contains("room_url"));
}
