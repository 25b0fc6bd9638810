/*
 * Checks the card through which two people agree on the time of a call: its default start, the
 * wording of refusals, what it shows, and accepting, sending and declining. A card from makeCard
 * loads its proposal on appear(), and shows() then names the panel, the form, the button or
 * nothing. An action holds busy() until its answer is in and ends with a changed proposal or with
 * problem() set, so the tests queue an answer, act and wait for busy() to fall.
 */
#include "KirunKit/planning/PlanVariants.h"
#include "KirunKit/planning/ProposalCardModel.h"
#include "KirunKit/scheduling/ProposalModel.h"
#include "PlanningFixture.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

// Both start at noon UTC, which is 14:00 in Berlin, where summer time begins that very morning. An
// answer of null in place of such an object means that there is no proposal.
const QByteArray theirs = R"({"id":"c1","mine":false,"starts_at":"2025-03-30T12:00:00Z","minutes":45})";
const QByteArray mine = R"({"id":"c2","mine":true,"starts_at":"2025-03-30T12:00:00Z","minutes":30})";

TEST(ProposalCard, TheDefaultStartIsADayAheadOnAFullHour)
{
    const QTimeZone utcZone = QTimeZone::utc();
    const auto at = [](const char* text, const QTimeZone& zone) {
        const QDateTime read = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
        // The text has no offset, so its date and time are taken as a wall clock and set in the
        // zone asked for.
        return QDateTime(read.date(), read.time(), zone);
    };
    // 24 hours on is 10:25:37 the next day, which moves up to 11:00. In the case after it the
    // minute is already 0, so nothing is moved and the 12 seconds stay.
    EXPECT_EQ(ProposalCardModel::defaultStart(at("2025-03-10T10:25:37", utcZone), utcZone),
        at("2025-03-11T11:00:00", utcZone));
    EXPECT_EQ(ProposalCardModel::defaultStart(at("2025-03-10T10:00:12", utcZone), utcZone),
        at("2025-03-11T10:00:12", utcZone));
    // Across the change to summer time the day ahead is 86,400 s: 11:25:37
    // summer time, then on to noon.
    EXPECT_EQ(
        ProposalCardModel::defaultStart(inBerlin("2025-03-29T10:25:37"), berlin), inBerlin("2025-03-30T12:00:00"));
}

TEST(ProposalCard, RefusalsAreWordedFirstContactFirstThenProposalThenTheService)
{
    InterfaceLocale::instance().setLocaleID(u"en"_s);
    struct Row
    {
        APIError error;
        const char* text;
    };
    // The kind of error counts as well as its code: proposal_open has a wording as a conflict but
    // comes back as the bare code when it is an invalid request. An unknown conflict is shown by
    // its code too.
    const Row rows[] = {
        { APIError::http(429, u"request_limit"_s), "You've sent 3 messages. Wait for Bo to answer." },
        { APIError::invalid(u"starts_at_out_of_range"_s), "Choose a time ahead." },
        { APIError::conflict(u"proposal_open"_s), "You have already proposed a time. Wait for the answer." },
        { APIError::conflict(u"proposal_past"_s), "This time has already passed." },
        { APIError::conflict(u"proposal_closed"_s), "This proposal is no longer open." },
        { APIError::conflict(u"already_people"_s), "You already talk: plan the call in the planner." },
        { APIError::conflict(u"something_else"_s), "something_else" },
        { APIError::invalid(u"proposal_open"_s), "proposal_open" },
    };
    for (const Row& row : rows)
        EXPECT_EQ(ProposalCardModel::failureText(u"Bo"_s, row.error), QString::fromUtf8(row.text));
}

class ProposalCardTest : public PlanningTest
{
protected:
    std::unique_ptr<ProposalCardModel> makeCard(const char* id = "bo-id", bool incoming = false)
    {
        auto card = std::make_unique<ProposalCardModel>();
        card->setApp(app.get());
        card->setPersonId(QString::fromLatin1(id));
        card->setPersonName(u"Bo"_s);
        card->setIncoming(incoming);
        return card;
    }
    void shown(ProposalCardModel& card)
    {
        // The answer to the GET must be queued before this. A failed ASSERT here leaves just this
        // helper, and the calling test goes on.
        card.appear();
        ASSERT_TRUE(waitUntil([&] { return card.model() && card.model()->loaded(); }));
    }
};

TEST_F(ProposalCardTest, WhatTheCardShows)
{
    struct Row
    {
        QByteArray answer;
        bool incoming;
        bool choosing;
        const char* shows;
    };
    // A loaded proposal wins over an opened form and the incoming flag. Without one, an incoming
    // card stays empty; otherwise the form shows once opened and the button until then.
    const Row rows[] = {
        { theirs, false, false, "panel" },
        { theirs, true, true, "panel" },
        { mine, true, false, "panel" },
        { "null", true, false, "" },
        { "null", false, true, "form" },
        { "null", false, false, "button" },
    };
    for (const Row& row : rows) {
        server.answerOnce("GET", "/call-proposals", standin::Answer::json(row.answer));
        auto card = makeCard("bo-id", row.incoming);
        EXPECT_TRUE(card->shows().isEmpty()); // nothing until loaded
        shown(*card);
        if (row.choosing)
            card->openForm();
        EXPECT_EQ(card->shows(), QString::fromLatin1(row.shows)) << row.answer.constData() << row.incoming;
    }
    // A guest: no model, no request, nothing shown.
    server.clearRequests();
    auto guestCard = makeCard("");
    guestCard->appear();
    spin(std::chrono::milliseconds(100));
    EXPECT_FALSE(guestCard->model());
    EXPECT_TRUE(guestCard->shows().isEmpty());
    EXPECT_EQ(server.count("GET", "/call-proposals"), 0);
}

TEST_F(ProposalCardTest, ThePanelNamesTheProposalAndItsTime)
{
    server.answerOnce("GET", "/call-proposals", standin::Answer::json(theirs));
    auto card = makeCard();
    shown(*card);
    EXPECT_EQ(card->title(), u"Bo proposes a call"_s);
    EXPECT_EQ(card->whenLine(), u"Sunday, March 30, 2:00\u202FPM · 45 min"_s);
    server.answerOnce("GET", "/call-proposals", standin::Answer::json(mine));
    auto own = makeCard();
    shown(*own);
    EXPECT_EQ(own->title(), u"You proposed a call"_s);
    EXPECT_TRUE(own->mine());
}

TEST_F(ProposalCardTest, AcceptHandsOverTheLinkOnceAndFailuresKeepTheProposal)
{
    server.answerOnce("GET", "/call-proposals", standin::Answer::json(theirs));
    auto card = makeCard();
    shown(*card);
    QSignalSpy accepted(card.get(), &ProposalCardModel::accepted);

    server.answerOnce("POST", "/call-proposals/c1/accept", standin::Answer::error(409, u"proposal_closed"_s));
    card->accept();
    // Set before accept() returns, so the wait below cannot end before the request has begun.
    EXPECT_TRUE(card->busy());
    ASSERT_TRUE(waitUntil([&] { return !card->busy(); }));
    EXPECT_EQ(card->problem(), u"This proposal is no longer open."_s);
    EXPECT_EQ(card->shows(), u"panel"_s);
    EXPECT_EQ(accepted.size(), 0);

    server.answerOnce("POST", "/call-proposals/c1/accept",
        standin::Answer::json(R"({"room":"r9","url":"https://kirun.example/r/r9"})"));
    card->accept();
    ASSERT_TRUE(waitUntil([&] { return !card->busy(); }));
    ASSERT_EQ(accepted.size(), 1);
    EXPECT_EQ(linkFromVariant(accepted.at(0).at(0))->room, u"r9"_s);
    EXPECT_TRUE(card->problem().isEmpty());
    // A successful accept takes the proposal off the card; as this card is not incoming, the
    // button is what remains.
    EXPECT_EQ(card->shows(), u"button"_s);
    // Nothing left to accept: no request, no second link.
    card->accept();
    ASSERT_TRUE(waitUntil([&] { return !card->busy(); }));
    EXPECT_EQ(accepted.size(), 1);
    // The refused attempt and the successful one; the third accept() sent nothing.
    EXPECT_EQ(server.count("POST", "/call-proposals/c1/accept"), 2);
}

TEST_F(ProposalCardTest, SendingKeepsTheFormOpenOnARefusalAndClosesItOnSuccess)
{
    server.answerOnce("GET", "/call-proposals", standin::Answer::json("null"));
    auto card = makeCard();
    shown(*card);
    card->openForm();
    card->setMinutes(60);
    const QDateTime at = card->at();

    server.answerOnce("POST", "/call-proposals", standin::Answer::error(429, u"request_limit"_s));
    card->send();
    ASSERT_TRUE(waitUntil([&] { return !card->busy(); }));
    EXPECT_EQ(card->problem(), u"You've sent 3 messages. Wait for Bo to answer."_s);
    EXPECT_EQ(card->shows(), u"form"_s);
    card->cancelForm();
    // Cancelling drops the problem along with the form but keeps the chosen time and length, which
    // the reopened form must show again.
    EXPECT_TRUE(card->problem().isEmpty());
    EXPECT_EQ(card->shows(), u"button"_s);
    card->openForm();
    EXPECT_EQ(card->at(), at);
    EXPECT_EQ(card->minutes(), 60);

    server.answerOnce("POST", "/call-proposals", standin::Answer::json(mine));
    card->send();
    ASSERT_TRUE(waitUntil([&] { return !card->busy(); }));
    EXPECT_EQ(card->shows(), u"panel"_s);
    EXPECT_TRUE(card->mine());
    // The refused send was recorded too, so the successful one is the last body. Its 60 minutes
    // come from the form, while the proposal answered has 30.
    const QJsonObject body = bodies("POST", "/call-proposals").last();
    EXPECT_EQ(body.value(u"minutes"_s).toInt(), 60);
    EXPECT_EQ(body.value(u"to"_s).toString(), u"bo-id"_s);

    // Taking it back.
    server.answerOnce("POST", "/call-proposals/c2/decline", standin::Answer::json("{}"));
    // Declining one's own proposal is how it is withdrawn; the path takes the id from the answer
    // just received.
    card->decline();
    ASSERT_TRUE(waitUntil([&] { return !card->busy(); }));
    EXPECT_EQ(card->shows(), u"button"_s);
}

} // namespace
} // namespace kirun::test
