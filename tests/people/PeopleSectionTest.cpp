// People and message requests as models of the signed-in window: loaded in
// turn before the realtime line starts, refreshed by the notices that name
// their topics, and counted into the badge.
#include "KirunKit/events/AppNotifier.h"
#include "KirunKit/people/RequestsModel.h"
#include "KirunKit/shell/HomeSession.h"
#include "PeopleFixture.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;

TEST_F(PeopleTest, AsWindowModelsPeopleAndRequestsLoadFirstAndFollowTheirNotices)
{
    // The session's people model keeps notes in the default store: a private
    // test folder and an account of its own, so no earlier run's notes count.
    QStandardPaths::setTestModeEnabled(true);
    User user = signedInUser();
    user.id = QUuid::createUuid();
    app->apply(user);

    server.answer("GET", "/people", Answer::json("[" + personJson("U1", "Bo") + "]"));
    server.answer("GET", "/notes/inbox", Answer::json("[]"));
    server.answer("GET", "/requests", Answer::json("[]"));
    server.answer("POST", "/devices/badge", Answer::json(R"({"ok":true})"));
    std::optional<QStringList> sentBeforeLive;
    QList<int> badges;
    HomeSession::Seams seams;
    seams.startLive = [&] { sentBeforeLive = sent(); };
    seams.stopLive = [] {};
    seams.showBadge = [&](int count) { badges.append(count); };
    using Start = SectionModelEntry::Start;
    HomeSession session(*app,
        { sectionModel<PeopleModel>(u"people"_s, Start::inTurn),
            sectionModel<RequestsModel>(u"requests"_s, Start::inTurn) },
        seams);

    run(session.start());
    // The realtime line starts once both have loaded.
    ASSERT_TRUE(sentBeforeLive.has_value());
    EXPECT_TRUE(sentBeforeLive->contains(u"GET /people"_s));
    EXPECT_TRUE(sentBeforeLive->contains(u"GET /requests"_s));
    auto* people = qobject_cast<PeopleModel*>(session.model(u"people"_s));
    ASSERT_NE(people, nullptr);
    EXPECT_TRUE(people->loaded());
    EXPECT_EQ(badges, QList<int> { 0 });

    // Notes waiting: only the inbox is taken in, and its note reaches the badge.
    server.answerOnce("GET", "/notes/inbox",
        Answer::json(R"([{"id":"w1","kind":"text","text":"hi","created_at":"2026-12-16T09:00:00Z",)"
                     R"("from":{"id":"U1","name":"Bo"}}])"));
    const qsizetype requestsBefore = server.count("GET", "/requests");
    AppNotifier::instance().changed(Topic::notes);
    ASSERT_TRUE(waitUntil([&] { return badges.size() == 2; }));
    EXPECT_EQ(badges.last(), 1);
    EXPECT_EQ(session.unread(), 1);
    ASSERT_TRUE(waitUntil([&] { return server.requests().back().body == R"({"count":1})"; }));
    EXPECT_EQ(server.count("GET", "/requests"), requestsBefore);

    // Requests changed: the requests reload.
    AppNotifier::instance().changed(Topic::requests);
    ASSERT_TRUE(waitUntil([&] { return server.count("GET", "/requests") == requestsBefore + 1; }));
}
