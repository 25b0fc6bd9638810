// The conversations section's state over the stand-in service and a real
// store: the requests row, choosing, archiving from the row menu, the delete
// dialog, the empty-list text; and the requests screen's actions.
#include "KirunKit/conversations/ConversationsSection.h"

#include "../people/PeopleFixture.h"
#include "KirunKit/conversations/PersonLabels.h"
#include "KirunKit/conversations/RequestsScreen.h"
#include "KirunKit/people/RequestsModel.h"
#include "Wait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;

namespace {

// The pieces are joined as raw JSON, so no argument may hold a quote or backslash. A null `page`
// leaves the "page" key out, which means a direct request; a page id is always sent with the name
// "Studio", and that name is checked later as the badge name.
QByteArray requestJson(const char* id, const char* sender, const char* name, const char* page = nullptr)
{
    QByteArray json = R"({"id":")" + QByteArray(id) + R"(","from":{"id":")" + sender + R"(","name":")" + name
        + R"("},"created_at":"2026-12-16T08:00:00Z","count":1)";
    if (page)
        json += R"(,"page":{"id":")" + QByteArray(page) + R"(","name":"Studio"})";
    return json + "}";
}

// `section` is declared after `requests`, so it is destroyed first and never outlives the requests
// model it points to. The people model belongs to the base fixture and lives longer than both.
class ConversationsTest : public PeopleTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the next lines already use its `app` and `model`.
        PeopleTest::SetUp();
        requests = std::make_unique<RequestsModel>(*app);
        section.setPeople(model.get());
        section.setRequests(requests.get());
    }

    // Goes through reloadPeople(), not the full load(). The rows fill, but the section still
    // counts as not fully loaded, and the empty-text test depends on that difference.
    void givePeople(const QByteArray& list)
    {
        server.answer("GET", "/people", Answer::json(list));
        run(model->reloadPeople());
    }
    void giveRequests(const QByteArray& list)
    {
        server.answer("GET", "/requests", Answer::json(list));
        run(requests->load());
    }
    // Reads what the list holds right now, in order, so the result changes with the folder and the
    // query. A person without a page gives "u1", one reached through page PG gives "u2#pg" with
    // the page id in lower case, and a guest gives "guest:dee".
    QStringList rowKeys()
    {
        QStringList keys;
        for (int row = 0; row < section.rows()->count(); ++row)
            keys.append(section.rows()->personAt(row).chatKey());
        return keys;
    }
    // Gives -1 when the key has no row in the current folder or search, so look a row up before
    // the step that removes it and not after.
    int rowOf(const QString& key) { return int(rowKeys().indexOf(key)); }
    // `from` is the number of requests the server had seen at an earlier moment. If nothing came
    // since, it equals the length of the list and mid() gives an empty list.
    QStringList sentSince(qsizetype from) { return sent().mid(from); }

    std::unique_ptr<RequestsModel> requests;
    ConversationsSection section;
};

// One person of each kind: Bo is a direct contact, Cy comes through page PG, and Dee has no id and
// so becomes a guest. The Chats folder therefore holds two rows and the Guests folder one.
const QByteArray threePeople
    = "[" + personJson("u1", "Bo") + "," + personJson("u2", "Cy", "PG") + "," + personJson(nullptr, "Dee") + "]";

} // namespace

TEST_F(ConversationsTest, TheRequestsCountShowsInEveryFolderAndDuringASearch)
{
    givePeople(threePeople);
    EXPECT_EQ(section.requestCount(), 0);
    giveRequests("[" + requestJson("r1", "s1", "Ed") + "," + requestJson("r2", "s2", "Flo") + ","
        + requestJson("r3", "s3", "Gus") + "]");
    const std::pair<ChatListMode, const char*> views[] = { { ChatListMode::Chats, "" }, { ChatListMode::Archive, "" },
        { ChatListMode::Guests, "" }, { ChatListMode::Chats, "nobody" } };
    // The last view goes back to Chats with a query that matches none of the three names, so the
    // count is also checked while the search finds no one.
    for (const auto& [mode, query] : views) {
        section.setMode(mode);
        section.setQuery(QString::fromLatin1(query));
        EXPECT_EQ(section.requestCount(), 3);
    }
    server.answer("POST", "/requests/r1/decline", Answer::noContent());
    RequestsScreen screen;
    // The screen and the section share one requests model. A decline made on the screen therefore
    // lowers the section's count from 3 to 2 with no direct link between them.
    screen.setModel(requests.get());
    screen.decline(u"r1"_s);
    EXPECT_TRUE(waitUntil([&] { return section.requestCount() == 2; }));
}

TEST_F(ConversationsTest, FoldersSearchAndTheEmptyText)
{
    // Before the first load an empty list says nothing.
    EXPECT_EQ(section.emptyText(), u""_s);
    givePeople(threePeople);
    EXPECT_EQ(rowKeys(), strings({ "u1", "u2#pg" }));
    EXPECT_EQ(section.rows()->guestCount(), 1);
    EXPECT_EQ(section.rows()->archivedCount(), 0);
    section.setMode(ChatListMode::Guests);
    EXPECT_EQ(rowKeys(), strings({ "guest:dee" }));
    section.setMode(ChatListMode::Archive);
    EXPECT_EQ(rowKeys(), QStringList());
    EXPECT_EQ(section.emptyText(), u""_s); // not loaded fully yet

    // The full load also asks for the inbox. The answer for "/people" is still the one from
    // givePeople, so the same three people come back, and the empty Archive folder may now show
    // its text.
    server.answer("GET", "/notes/inbox", Answer::json("[]"));
    run(model->load());
    EXPECT_EQ(section.emptyText(), u"Invite someone"_s);
    section.setQuery(u"zz"_s);
    EXPECT_EQ(section.emptyText(), u"Nobody found. Change the search."_s);
    // Blanks count as a search that matches everyone. The Archive folder is still chosen, yet all
    // three people are listed, the guest included, so a search looks past the folder.
    section.setQuery(u"  "_s);
    EXPECT_EQ(rowKeys(), strings({ "u1", "u2#pg", "guest:dee" }));
    EXPECT_EQ(section.emptyText(), u""_s);
}

TEST_F(ConversationsTest, AFailedPeopleLoadSaysWhyNotEmptyStillPullsAndTryAgainRecovers)
{
    server.answer("GET", "/notes/inbox", Answer::json("[]"));
    server.answer("GET", "/people/archive", Answer::json(R"({"items":[]})"));
    const std::pair<const char*, Answer> bad[] = {
        { "a 500", Answer::error(500, u"boom"_s) },
        { "wrong types", Answer::json(R"([{"id":5,"name":true}])") },
        { "not a list", Answer::json(R"({"people":[]})") },
        { "a cut answer", Answer::json(R"([{"id":"u1","na)") },
        { "a dropped connection", Answer::dropConnection() },
    };
    // Each round ends with an empty list loaded, so from the second case on the failed load must
    // also take "Invite someone" away again.
    for (const auto& [what, answer] : bad) {
        SCOPED_TRACE(what);
        server.answer("GET", "/people", answer);
        // The counters keep growing over the five cases, so each case compares with the values
        // taken just before its own load.
        const int checks = sync->checks;
        const int pulls = sync->pulls;
        run(model->load());
        EXPECT_EQ(section.emptyText(), u""_s);
        EXPECT_FALSE(section.errorText().isEmpty());
        EXPECT_EQ(section.errorText(), model->errorText());
        // The history does not depend on the list: the key check and the
        // pull ran all the same.
        EXPECT_EQ(sync->checks, checks + 1);
        EXPECT_EQ(sync->pulls, pulls + 1);

        // "Try again" while the service is slow: neither the failure nor
        // "Invite someone" shows until the answer comes.
        server.answer("GET", "/people", Answer::json("[]").hold());
        section.retry();
        // The request must have reached the server before the checks below, or they would look at
        // the state before the retry and releaseAll() would have nothing to release.
        ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
        EXPECT_TRUE(model->loading());
        EXPECT_EQ(section.errorText(), u""_s);
        EXPECT_EQ(section.emptyText(), u""_s);
        server.releaseAll();
        EXPECT_TRUE(waitUntil([&] { return !model->loading(); }));
        EXPECT_EQ(section.errorText(), u""_s);
        EXPECT_EQ(section.emptyText(), u"Invite someone"_s);
    }
}

TEST_F(ConversationsTest, ArchivingFromTheMenuDropsTheRowButKeepsTheChosenConversation)
{
    givePeople(threePeople);
    server.answer("PUT", "/people/archive", Answer::json(R"({"ok":true})"));
    section.choose(rowOf(u"u1"_s));
    EXPECT_EQ(section.chosenKey(), u"u1"_s);
    EXPECT_EQ(section.menuItems(rowOf(u"u1"_s)),
        (QVariantList { QVariant::fromValue(ConversationsSection::MenuItem::Archive),
            QVariant::fromValue(ConversationsSection::MenuItem::Divider),
            QVariant::fromValue(ConversationsSection::MenuItem::DeleteChat) }));

    section.setArchived(rowOf(u"u1"_s), true);
    EXPECT_TRUE(waitUntil([&] { return rowKeys() == strings({ "u2#pg" }); }));
    // The choice is kept by key and not by row number. Bo was row 0, which is now Cy, and the pane
    // still shows Bo.
    EXPECT_EQ(section.chosenKey(), u"u1"_s);
    EXPECT_EQ(section.chosenFace().title, u"Bo"_s);
    EXPECT_EQ(section.rows()->archivedCount(), 1);

    section.setMode(ChatListMode::Archive);
    // value(0) gives an invalid QVariant for an empty menu, so a missing row fails the comparison
    // and does not crash.
    EXPECT_EQ(section.menuItems(0).value(0), QVariant::fromValue(ConversationsSection::MenuItem::Unarchive));
}

TEST_F(ConversationsTest, TheDeleteDialogNamesThePersonAndRunsTheChosenOperation)
{
    givePeople(threePeople);
    // A page chat: the title carries the page, the second button the bare name.
    section.askDelete(rowOf(u"u2#pg"_s));
    ASSERT_TRUE(section.deleting());
    EXPECT_EQ(section.deletingFace().title, u"Cy"_s); // the page has no name here
    EXPECT_EQ(section.deletingFace().name, u"Cy"_s);
    EXPECT_FALSE(section.deletingFace().guest);

    // Cancelling sends nothing.
    const auto before = static_cast<qsizetype>(server.requests().size());
    section.cancelDelete();
    EXPECT_FALSE(section.deleting());
    // Nothing signals that a request was not sent, so the test leaves the event loop 50 ms in
    // which a stray one would arrive.
    spin(std::chrono::milliseconds(50));
    EXPECT_EQ(sentSince(before), QStringList());

    server.answer("DELETE", "/notes/history", Answer::json(R"({"ok":true})"));
    section.askDelete(rowOf(u"u1"_s));
    // The dialog closes at once, while the row goes only after the service has answered. That is
    // why the first is checked directly and the second is waited for.
    section.deleteChat(true);
    EXPECT_FALSE(section.deleting());
    EXPECT_TRUE(waitUntil([&] { return !rowKeys().contains(u"u1"_s); }));
    // `before` was taken ahead of the cancelled dialog, which sent nothing, so entry 0 is this
    // delete. The section() call cuts off the query part from the "?" on.
    EXPECT_EQ(sentSince(before).value(0).section(u'?', 0, 0), u"DELETE /notes/history"_s);

    // A guest: only removal, which the guest row goes with.
    server.answer("DELETE", "/people/guest", Answer::json(R"({"ok":true})"));
    section.setMode(ChatListMode::Guests);
    section.askDelete(0);
    EXPECT_TRUE(section.deletingFace().guest);
    section.deleteChat(false); // not for a guest: only closes
    EXPECT_FALSE(section.deleting());
    // The refused call closed the dialog, so it has to be asked for again before the removal has a
    // person to act on.
    section.askDelete(0);
    section.removeGuest();
    EXPECT_TRUE(waitUntil([&] { return section.rows()->count() == 0; }));
    // The list since `before` now holds the earlier chat delete too, so the guest's removal is the
    // last entry.
    EXPECT_EQ(sentSince(before).last().section(u'?', 0, 0), u"DELETE /people/guest"_s);
}

TEST_F(ConversationsTest, AFailedDeleteShowsNothingAndTheRowStays)
{
    givePeople(threePeople);
    server.answer("DELETE", "/notes/history", Answer::error(500, u"down"_s));
    section.askDelete(rowOf(u"u1"_s));
    section.deleteChat(false);
    // First the request must arrive, then the pause below gives the 500 time to come back.
    // Checking the row earlier would pass before the failure had been handled.
    EXPECT_TRUE(waitUntil([&] { return sent().filter(u"DELETE /notes/history"_s).size() == 1; }));
    spin(std::chrono::milliseconds(50));
    EXPECT_TRUE(rowKeys().contains(u"u1"_s));
}

TEST_F(ConversationsTest, PanesExcludeEachOtherAndAnswerOpensTheSender)
{
    givePeople(threePeople);
    giveRequests("[" + requestJson("r1", "s9", "Ed", "PX") + "]");
    section.choose(0);
    // Opening the requests clears the chosen conversation, and choosing a row closes whichever
    // pane is open, so the pane has one content at a time.
    section.openRequests();
    EXPECT_TRUE(section.showRequests());
    EXPECT_EQ(section.chosenKey(), u""_s);
    section.openLinkedIn();
    EXPECT_FALSE(section.showRequests());
    EXPECT_TRUE(section.showLinkedIn());
    section.choose(1);
    EXPECT_FALSE(section.showLinkedIn());
    EXPECT_EQ(section.chosenKey(), u"u2#pg"_s);

    // The sender has no row; the request leaves nothing sent and stays.
    section.openRequests();
    const auto before = static_cast<qsizetype>(server.requests().size());
    // The person is built from the request itself: sender s9 and page PX give the key "s9#px", and
    // the page's name goes to the badge. No row and no call to the service is needed.
    section.answer(u"r1"_s);
    EXPECT_FALSE(section.showRequests());
    EXPECT_EQ(section.chosenKey(), u"s9#px"_s);
    EXPECT_EQ(section.chosenFace().badge, int(SpaceBadgeKind::Kind::Mine));
    EXPECT_EQ(section.chosenFace().badgeName, u"Studio"_s);
    EXPECT_EQ(sentSince(before), QStringList());
    EXPECT_EQ(requests->count(), 1);
}

TEST_F(ConversationsTest, RequestsScreenDeclinesBlocksAndKeepsTheProblemUntilASuccess)
{
    // r1 and r2 come from the same sender, one directly and one through page P1, while r3 is from
    // someone else. Blocking s1 must leave exactly r3.
    giveRequests("[" + requestJson("r1", "s1", "Ed") + "," + requestJson("r2", "s1", "Ed", "P1") + ","
        + requestJson("r3", "s2", "Flo") + "]");
    RequestsScreen screen;
    screen.setModel(requests.get());
    ASSERT_EQ(screen.cards().size(), 3);
    const QVariantMap card = screen.cards().at(1).toMap();
    EXPECT_EQ(card.value(u"name"_s), u"Ed"_s);
    EXPECT_EQ(card.value(u"pageName"_s), u"Studio"_s);
    EXPECT_EQ(card.value(u"lastText"_s), u""_s);

    // A refused decline leaves the card and shows the service's words.
    server.answerOnce("POST", "/requests/r3/decline", Answer::error(403, u"not yours"_s));
    screen.decline(u"r3"_s);
    EXPECT_TRUE(waitUntil([&] { return screen.problem() == u"not yours"_s; }));
    EXPECT_EQ(requests->count(), 3);

    // Cancelling the block confirmation sends nothing and keeps the request.
    const size_t before = server.requests().size();
    screen.askBlock(u"r1"_s);
    EXPECT_TRUE(screen.blocking());
    EXPECT_EQ(screen.blockingName(), u"Ed"_s);
    screen.cancelBlock();
    EXPECT_FALSE(screen.blocking());
    spin(std::chrono::milliseconds(50));
    EXPECT_EQ(server.requests().size(), before);

    // Blocking one sender removes both of their requests, through two pages,
    // and the success clears the problem line.
    server.answer("POST", "/people/s1/block", Answer::json(R"({"ok":true})"));
    // The request id only finds the sender. Asking about r2 posts to s1's address, and r1 goes
    // with it, so the count falls from 3 to 1.
    screen.askBlock(u"r2"_s);
    screen.confirmBlock();
    EXPECT_FALSE(screen.blocking());
    EXPECT_TRUE(waitUntil([&] { return requests->count() == 1; }));
    EXPECT_EQ(screen.problem(), u""_s);
    EXPECT_EQ(screen.cards().at(0).toMap().value(u"id"_s), u"r3"_s);

    server.answer("POST", "/requests/r3/decline", Answer::noContent());
    screen.decline(u"r3"_s);
    EXPECT_TRUE(waitUntil([&] { return requests->count() == 0; }));
}
