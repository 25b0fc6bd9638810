// Editing and deleting notes, clearing conversations, the archive and guests.
#include "PeopleFixture.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;

namespace {

class PeopleChanges : public PeopleTest
{
protected:
    void SetUp() override
    {
        PeopleTest::SetUp();
        server.answer("DELETE", "/notes/*", Answer::json(R"({"ok":true})"));
        server.answer("PUT", "/people/archive", Answer::json(R"({"ok":true})"));
        server.answer("DELETE", "/people/guest", Answer::json(R"({"ok":true})"));
    }
};

} // namespace

// An edit goes out when the note is an own one of kind "text" and the trimmed new text is neither
// blank nor equal to the stored text. Anything else ends quietly, without a request or an error.
TEST_F(PeopleChanges, AnEditIsSentOnlyForAChangedOwnTextNote)
{
    LocalNote own = stored(u"n1"_s, "2026-12-16T08:00:00Z", true, true, u"hello"_s);
    own.other = u"hallo"_s;
    history()->insertNote(own, u"u1"_s);
    const auto with = [&](const char* kind, bool mine) {
        LocalNote n = own;
        n.kind = QString::fromLatin1(kind);
        n.mine = mine;
        return n;
    };
    // Each case breaks one condition. "  hello \n" trims to the stored "hello" and " \n " trims to
    // nothing; the other four carry a real change but belong to the other person or are not of
    // kind "text".
    const struct
    {
        LocalNote note;
        QString text;
    } silent[] = {
        { own, u"  hello \n"_s },
        { own, u" \n "_s },
        { with("text", false), u"changed"_s },
        { with("voice", true), u"changed"_s },
        { with("call", true), u"changed"_s },
        { with("scheduled", true), u"changed"_s },
    };
    for (const auto& c : silent)
        run(model->editNote(c.note, c.text, person("u1")));
    EXPECT_TRUE(server.requests().empty());

    // 600 characters: the first 500 go out, all 600 stay; no translation now.
    server.answer("PATCH", "/notes/n1", Answer::json(R"({"id":"n1","text":"cut","translated":null})"));
    // The answer's "cut" must not replace what the user typed: the local note keeps all 600
    // characters. The null translation does count and clears the old "hallo", which belonged to
    // the earlier text.
    const QString long600(600, u'x');
    run(model->editNote(own, long600, person("u1")));
    EXPECT_EQ(server.requests().back().json().object().value(u"text"_s).toString().size(), 500);
    const LocalNote edited = model->notes(u"u1"_s).first();
    EXPECT_EQ(edited.text, long600);
    EXPECT_EQ(edited.other, std::nullopt);
    EXPECT_TRUE(edited.edited);
    // The count runs from the start of the test, so it also shows that the six silent edits asked
    // for no pull.
    EXPECT_EQ(sync->pulls, 1);

    server.answer("PATCH", "/notes/n1", Answer::error(422, u"too long"_s));
    // A refused edit passes on the service's own message and leaves the stored note as the last
    // good edit made it.
    EXPECT_EQ(errorOf(model->editNote(edited, u"again"_s, person("u1")))->message(), u"too long"_s);
    EXPECT_EQ(model->notes(u"u1"_s).first(), edited);
}

// The notes lie under "u1#pg", so the deletions must be given the person with the page; the same
// id without a page leads to another conversation.
TEST_F(PeopleChanges, DeletingForBothLeavesAMarkerAndForOneselfRemovesTheNote)
{
    LocalNote note = stored(u"n1"_s, "2026-12-16T08:00:00Z", true, true, u"hi"_s);
    note.other = u"hallo"_s;
    history()->insertNote(note, u"u1#pg"_s);
    history()->insertNote(stored(u"n2"_s, "2026-12-16T08:01:00Z"), u"u1#pg"_s);
    sync->pullFails = true; // the follow-up pull never fails the deletion

    run(model->deleteNote(note, true, person("u1", "Bo", "PG")));
    EXPECT_EQ(server.requests().back().query, "everyone=true");
    const LocalNote marker = model->notes(u"u1#pg"_s).first();
    // Built from an empty note so that the comparison also proves what is gone: text and
    // translation are back at their defaults. The id, the side and the time stay, so the marker
    // keeps its place in the conversation.
    LocalNote expected;
    expected.id = u"n1"_s;
    expected.mine = true;
    expected.kind = u"deleted"_s;
    expected.at = note.at;
    expected.read = true;
    expected.secs = 0; // the store keeps a length for every note
    EXPECT_EQ(marker, expected);

    // last() is n2, stamped a minute after n1. It vanishes without a marker, so the one entry left
    // is the marker of n1.
    run(model->deleteNote(model->notes(u"u1#pg"_s).last(), false, person("u1", "Bo", "PG")));
    EXPECT_EQ(model->notes(u"u1#pg"_s).size(), 1);

    server.answer("DELETE", "/notes/n1", Answer::error(404, u"gone"_s));
    EXPECT_TRUE(errorOf(model->deleteNote(marker, false, person("u1"))).has_value());
    EXPECT_EQ(model->notes(u"u1#pg"_s).size(), 1);
}

// The cut is the moment the answer arrives, not the moment of the request. Notes from up to then
// are removed, even those that came in during the wait; later ones stay.
TEST_F(PeopleChanges, ClearingAConversationKeepsNotesNewerThanTheAnswer)
{
    server.answer("GET", "/people", Answer::json("[" + personJson("u1", "Bo") + "," + personJson("u2", "Cy") + "]"));
    run(model->reloadPeople());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    LocalNote before = stored(u"old"_s, "2026-12-16T00:00:00Z");
    before.at = now.addSecs(-60);
    history()->insertNote(before, u"u1"_s);
    // The held answer keeps the deletion open between request and reply, which gives the test room
    // to add notes in that gap.
    server.answer("DELETE", "/notes/history", Answer::json(R"({"ok":true})").hold());
    // A QCoro task starts running as soon as it is made, so the request goes out while the test
    // carries on. The wait makes sure it has reached the service before more notes are stored.
    auto task = model->deleteChat(person("u1"), true);
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    // Arrived while the answer was on its way: one before the answer, one
    // stamped after it.
    LocalNote during = before;
    during.id = u"during"_s;
    during.at = QDateTime::currentDateTimeUtc();
    LocalNote later = before;
    later.id = u"later"_s;
    // An hour ahead leaves no doubt that this note is newer than the answer, however slowly the
    // test runs.
    later.at = now.addSecs(3600);
    history()->insertNote(during, u"u1"_s);
    history()->insertNote(later, u"u1"_s);
    server.releaseAll();
    run(std::move(task));

    QStringList left;
    for (const LocalNote& n : model->notes(u"u1"_s))
        left.append(n.id);
    EXPECT_EQ(left, QStringList { u"later"_s });
    // The person leaves the list although a newer note is still stored under the key.
    ASSERT_EQ(model->people().size(), 1);
    EXPECT_EQ(model->people().first().id, u"u2"_s);

    // A guest is left alone, without a request.
    server.clearRequests();
    run(model->deleteChat(person(nullptr, "Guest"), true));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(PeopleChanges, ArchivedMeansNoNoteAfterTheMarkToTheMillisecond)
{
    // Both u2 items fall under one key because the page id is lower-cased. The unreadable date of
    // u3 must not fail the whole answer.
    server.answer("GET", "/people/archive",
        Answer::json(R"({"items":[{"person":"u1","at":"2026-12-16T12:00:00.000Z"},)"
                     R"({"person":"u2","page":"PaGe","at":"2026-12-16T11:00:00Z"},)"
                     R"({"person":"u2","page":"PaGe","at":"2026-12-16T12:00:00Z"},)"
                     R"({"person":"u3","at":"yesterday"}]})"));
    run(model->loadArchive());
    EXPECT_EQ(model->archive().value(u"u2#page"_s), utc("2026-12-16T12:00:00Z")); // the later item wins
    EXPECT_TRUE(model->isArchived(person("u1"))); // no notes at all
    EXPECT_TRUE(model->isArchived(person("u3"))); // unreadable date: archived now

    history()->insertNote(stored(u"a"_s, "2026-12-16T12:00:00.000Z"), u"u1"_s);
    EXPECT_TRUE(model->isArchived(person("u1")));
    history()->insertNote(stored(u"b"_s, "2026-12-16T12:00:00.001Z"), u"u1"_s);
    EXPECT_FALSE(model->isArchived(person("u1")));
    EXPECT_TRUE(model->archive().contains(u"u1"_s)); // the mark itself stays
    EXPECT_FALSE(model->isArchived(person(nullptr, "Guest")));
}

// The mark is set before the service has answered and is not taken back when the request fails, so
// what the user sees does not jump back.
TEST_F(PeopleChanges, AnArchiveMarkShowsAtOnceAndStaysAfterAFailure)
{
    server.answer("PUT", "/people/archive", Answer::error(503, u"offline"_s).hold());
    QSignalSpy archive(model.get(), &PeopleModel::archiveChanged);
    auto task = model->setArchived(person("u1", "Bo", "PaGe"), true);
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    EXPECT_EQ(archive.count(), 1);
    EXPECT_TRUE(model->isArchived(person("u1", "Bo", "PaGe")));
    server.releaseAll();
    // The caller still learns of the failure; only the mark is kept.
    EXPECT_THROW(run(std::move(task)), APIError);
    EXPECT_TRUE(model->isArchived(person("u1", "Bo", "PaGe")));
    // The body carries the page id as it was given, "PaGe", although the local key lower-cases it.
    EXPECT_EQ(server.requests().back().body, R"({"archived":true,"page":"PaGe","person":"u1"})");
}

// Guests have no id, so the name identifies them, whatever its case: removing "ANNA" takes "Anna"
// along. The account u1 of the same name stays, because it has an id.
TEST_F(PeopleChanges, RemovingAGuestDropsEveryEntryOfThatName)
{
    server.answer("GET", "/people",
        Answer::json("[" + personJson(nullptr, "Anna") + "," + personJson("u1", "Anna") + ","
            + personJson(nullptr, "ANNA") + "," + personJson(nullptr, "Cy") + "]"));
    run(model->reloadPeople());
    EXPECT_EQ(model->guests().size(), 3);
    run(model->removeGuest(person(nullptr, "ANNA")));
    // The name is sent in the spelling of the entry that was passed in.
    EXPECT_EQ(server.requests().back().query, "name=ANNA");
    ASSERT_EQ(model->people().size(), 2);
    EXPECT_EQ(model->people()[0].id, u"u1"_s);
    EXPECT_EQ(model->people()[1].name, u"Cy"_s);

    server.clearRequests();
    run(model->removeGuest(person("u1", "Anna"))); // an account is no guest
    EXPECT_TRUE(server.requests().empty());
}
