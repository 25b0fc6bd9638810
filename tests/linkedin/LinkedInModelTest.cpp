// The LinkedIn contacts model over the stand-in service: how each failure
// becomes a problem, and what every outcome keeps and changes.
#include "KirunKit/conversations/ConversationsSection.h"
#include "KirunKit/people/PeopleModel.h"
#include "KirunKit/people/RequestsModel.h"
#include "KirunKit/scheduling/CallsModel.h"
#include "LinkedInFixture.h"
#include "Unreachable.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;
using Kind = LinkedInProblem::Kind;

namespace {

// One model goes through all the cases, so each case after the first starts with the previous
// problem still set, and the two loaded contacts have to survive every failure.
TEST_F(LinkedInTest, ImportFailuresBecomeTheirProblemsAndKeepTheList)
{
    loadTwo();
    struct Case
    {
        const char* name;
        Answer answer;
        LinkedInProblem expected;
    };
    // For a 422 the detail picks the kind by exact, case-sensitive match, and an unknown detail
    // falls back to notAnExport: "too_big" gives tooBig, "Too_Big" does not. 413 and 429 have
    // kinds of their own. The remaining statuses become failed with the detail as message, or with
    // the status's own phrase when the body has none, as "{}" with 404 gives "Not Found".
    const Case cases[] = {
        { "422 too_big", Answer::error(422, u"too_big"_s), LinkedInProblem::of(Kind::tooBig) },
        { "422 first archive", Answer::error(422, u"no_connections_in_archive"_s),
            LinkedInProblem::of(Kind::noContactsYet) },
        { "422 other detail", Answer::error(422, u"not_a_linkedin_export"_s), LinkedInProblem::of(Kind::notAnExport) },
        { "422 case differs", Answer::error(422, u"Too_Big"_s), LinkedInProblem::of(Kind::notAnExport) },
        { "413", Answer::error(413, u"Request Entity Too Large"_s), LinkedInProblem::of(Kind::tooBig) },
        { "429", Answer::error(429, u"slow down"_s), LinkedInProblem::of(Kind::tooManyImports) },
        { "500 with detail", Answer::error(500, u"Import failed, try later"_s),
            LinkedInProblem::failed(u"Import failed, try later"_s) },
        { "409 with detail", Answer::error(409, u"import_running"_s), LinkedInProblem::failed(u"import_running"_s) },
        { "404 without detail", Answer::json("{}", 404), LinkedInProblem::failed(u"Not Found"_s) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.answerOnce("POST", "/linkedin/contacts", c.answer);
        // Taken before the import because loadTwo has already read the list once; only a further
        // read would show a reload.
        const qsizetype listReads = server.count("GET", "/linkedin/contacts");
        run(model->importArchive("PK\x03\x04 not really"));
        EXPECT_EQ(model->problem(), c.expected);
        EXPECT_FALSE(model->busy());
        EXPECT_FALSE(model->lastImport());
        EXPECT_EQ(idsOf(model->contacts()), QStringList({ u"c1"_s, u"c2"_s }));
        EXPECT_EQ(server.count("GET", "/linkedin/contacts"), listReads) << "no reload after a failure";
    }
}

// Three failures without a usable answer from the service: no connection, no sign-in and a body
// that does not parse. Each ends as Kind::failed, and only the message tells them apart.
TEST_F(LinkedInTest, TransportAndSignInFailuresAreFailedProblems)
{
    // Nothing listens: the transport's own message.
    AuthSession closed(withClosedPort(server.baseUrl()), store);
    AppModel closedApp(closed);
    LinkedInContactsModel unreachable(closedApp);
    run(unreachable.load());
    ASSERT_TRUE(unreachable.problem());
    EXPECT_EQ(unreachable.problem()->kind, Kind::failed);
    // The wording belongs to the transport, so the test asks only that there is some.
    EXPECT_FALSE(unreachable.problem()->message.isEmpty());
    // loaded means that a load has ended, not that it succeeded.
    EXPECT_TRUE(unreachable.loaded());

    // No token pair: nothing is sent and the message is empty.
    AuthSession signedOut(server.baseUrl(), std::make_shared<MemoryTokenStore>());
    AppModel signedOutApp(signedOut);
    LinkedInContactsModel nobody(signedOutApp);
    server.clearRequests();
    run(nobody.importArchive("bytes"));
    EXPECT_EQ(nobody.problem(), LinkedInProblem::failed(QString()));
    EXPECT_TRUE(server.requests().empty());

    // A contact without a required key: the answer cannot be read.
    server.answerOnce("GET", "/linkedin/contacts",
        Answer::json(R"({"invite_url":"https://kirun.app/i/a","contacts":[{"id":"c1","first_name":"Ann"}]})"));
    run(model->load());
    ASSERT_TRUE(model->problem());
    EXPECT_EQ(model->problem()->kind, Kind::failed);
    EXPECT_TRUE(model->problem()->message.startsWith(u"Unexpected response: "_s))
        << model->problem()->message.toStdString();
    // One incomplete contact fails the whole answer instead of being skipped, and the list is
    // empty because this model had loaded nothing before.
    EXPECT_TRUE(model->contacts().isEmpty());
    EXPECT_TRUE(model->loaded());
}

// An import is a POST followed by a fresh read of the list, and the two outcomes are kept apart:
// the counts 3, 1, 2 and 4 from importAnswer stay in lastImport although the read fails with 503.
// The single POST at the end shows that a failed reload does not send the export again.
TEST_F(LinkedInTest, AnImportWhoseReloadFailsKeepsItsResultTheOldListAndTheReloadsProblem)
{
    loadTwo();
    server.answerOnce("POST", "/linkedin/contacts", Answer::json(importAnswer));
    server.answerOnce("GET", "/linkedin/contacts", Answer::error(503, u"list unavailable"_s));
    run(model->importArchive("export"));
    EXPECT_EQ(model->lastImport(), (LinkedInImport { 3, 1, 2, 4 }));
    EXPECT_EQ(idsOf(model->contacts()), QStringList({ u"c1"_s, u"c2"_s }));
    EXPECT_EQ(model->problem(), LinkedInProblem::failed(u"list unavailable"_s));
    EXPECT_FALSE(model->busy());
    EXPECT_EQ(server.count("POST", "/linkedin/contacts"), 1);
}

// Holding both answers stops the import at two points, so the state can be checked while the
// upload is pending and again while the reload is.
TEST_F(LinkedInTest, AnEarlierProblemStaysWhileAHeldImportRunsAndGoesWithItsSuccess)
{
    server.answerOnce("GET", "/linkedin/contacts", Answer::error(500, u"down"_s));
    run(model->load());
    ASSERT_EQ(model->problem(), LinkedInProblem::failed(u"down"_s));

    // Created after the failed load so that its busy changes are not counted.
    QSignalSpy busy(model.get(), &LinkedInContactsModel::busyChanged);
    server.answerOnce("POST", "/linkedin/contacts", Answer::json(importAnswer).hold());
    server.answerOnce("GET", "/linkedin/contacts", Answer::json(twoContacts).hold());
    model->importFile(QString()); // nothing to read: sends nothing
    bool ended = false;
    // The model and the flag are passed as parameters because a coroutine copies those into its
    // frame. Captures would live in the temporary lambda, which is gone at the end of this
    // statement while the coroutine is still suspended. The returned task is dropped, and the
    // coroutine runs on without it.
    [](LinkedInContactsModel* m, bool* done) -> QCoro::Task<> {
        co_await m->importArchive("export");
        *done = true;
    }(model.get(), &ended);
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    EXPECT_TRUE(model->busy());
    EXPECT_EQ(model->problem(), LinkedInProblem::failed(u"down"_s));

    server.releaseAll(); // the import's answer; the reload is held next
    // The second GET tells the held reload apart from the held import; the first GET was the
    // failed load above.
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1 && server.count("GET", "/linkedin/contacts") == 2; }));
    EXPECT_TRUE(model->busy()) << "busy lasts until the reload ends";
    // The old problem goes as soon as the import succeeds, before the reload has answered.
    EXPECT_FALSE(model->problem());
    EXPECT_TRUE(model->lastImport());
    server.releaseAll();
    ASSERT_TRUE(waitUntil([&] { return ended; }));
    EXPECT_FALSE(model->busy());
    EXPECT_EQ(model->contacts().size(), 2);
    // Once to true and once to false: busy does not drop between import and reload, and the empty
    // path above did not touch it.
    EXPECT_EQ(busy.count(), 2);
    EXPECT_EQ(server.count("POST", "/linkedin/contacts"), 1);
}

// Deleting is checked from a state where everything it should clear is set, first with a refusal
// and then with success.
TEST_F(LinkedInTest, DeleteAllEmptiesTheListButKeepsTheLinkAndLoaded)
{
    loadTwo();
    server.answerOnce("POST", "/linkedin/contacts", Answer::json(importAnswer));
    server.answerOnce("GET", "/linkedin/contacts", Answer::error(500, u"reload failed"_s));
    // A successful import with a failed reload is what leaves a result and a problem set at the
    // same time.
    run(model->importArchive("export"));
    ASSERT_TRUE(model->problem());
    ASSERT_TRUE(model->lastImport());
    ASSERT_TRUE(model->importedAt());

    // A refused delete keeps everything and says why.
    server.answerOnce("DELETE", "/linkedin/contacts", Answer::error(403, u"not yours"_s));
    run(model->deleteAll());
    EXPECT_EQ(model->problem(), LinkedInProblem::failed(u"not yours"_s));
    EXPECT_EQ(model->contacts().size(), 2);
    EXPECT_FALSE(model->busy());

    server.answerOnce("DELETE", "/linkedin/contacts", Answer::json(R"({"ok":true,"deleted":2})"));
    run(model->deleteAll());
    EXPECT_TRUE(model->contacts().isEmpty());
    EXPECT_FALSE(model->importedAt());
    EXPECT_FALSE(model->lastImport());
    EXPECT_FALSE(model->problem());
    EXPECT_FALSE(model->busy());
    EXPECT_EQ(model->inviteURL(), QUrl(u"https://kirun.app/i/ann"_s));
    EXPECT_TRUE(model->loaded());
    // With no contacts the CSV is still the header row with its line end.
    EXPECT_EQ(model->csvText(), u"First Name,Last Name,URL,Email Address,Company,Position,Connected On\n"_s);
}

// A bad link must not cost the user the list: the link alone is dropped, with no problem reported.
TEST_F(LinkedInTest, AnInvitationTextThatIsNoLinkLeavesItAbsentWhileTheListLoads)
{
    // In turn: empty, plain words, a scheme without a host, a path without a scheme, and a host
    // with a space in it.
    for (const char* invite : { "", "not a link", "https://", "/i/relative", "http://exa mple.com/i" }) {
        SCOPED_TRACE(invite);
        server.answerOnce(
            "GET", "/linkedin/contacts", Answer::json(listJson({ contactJson("c9", "Cy", "Moe") }, invite)));
        run(model->load());
        EXPECT_FALSE(model->inviteURL());
        EXPECT_EQ(idsOf(model->contacts()), QStringList({ u"c9"_s }));
        EXPECT_FALSE(model->problem());
    }
    // An absent date stays absent; notifications only for real changes.
    server.answer("GET", "/linkedin/contacts", Answer::json(R"({"invite_url":"https://kirun.app/i/b","contacts":[]})"));
    // This load does change the contacts and the link, so the spies are created after it and see
    // only the identical load that follows.
    run(model->load());
    EXPECT_EQ(model->inviteURL(), QUrl(u"https://kirun.app/i/b"_s));
    EXPECT_FALSE(model->importedAt());
    QSignalSpy contacts(model.get(), &LinkedInContactsModel::contactsChanged);
    QSignalSpy link(model.get(), &LinkedInContactsModel::inviteURLChanged);
    QSignalSpy loaded(model.get(), &LinkedInContactsModel::loadedChanged);
    run(model->load());
    // Counts cannot be negative, so a sum of zero means that none of the three signals was sent.
    EXPECT_EQ(contacts.count() + link.count() + loaded.count(), 0);
}

} // namespace

namespace {

TEST_F(LinkedInTest, WriteOpensTheContactsAccountInPlaceOfTheContacts)
{
    loadTwo();
    ConversationsSection section;
    // The LinkedIn list has to be showing first, or the later check that writing closes it would
    // prove nothing.
    section.openLinkedIn();
    // A contact without an account opens nothing.
    section.writeTo(LinkedInPerson { model->contacts()[1].person().value_or(Person()) });
    EXPECT_TRUE(section.showLinkedIn());
    EXPECT_FALSE(section.chosen());

    // Dereferenced without a check because twoContacts gives its first contact the account U1; the
    // second has none, hence the empty Person above.
    section.writeTo(LinkedInPerson { *model->contacts()[0].person() });
    EXPECT_FALSE(section.showLinkedIn());
    ASSERT_TRUE(section.chosen());
    EXPECT_EQ(section.chosen()->id, u"U1"_s);
    EXPECT_EQ(section.chosen()->name, u"Ann Lee"_s);
}

} // namespace
