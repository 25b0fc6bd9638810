/*
 * Checks how a call is planned and answered: the invitee's reply, the note left in a conversation
 * for a scheduled call, and the texts shown for a room link. Replies and uploads run
 * asynchronously, so those tests start an operation and then wait for busy to drop or for an
 * upload to be recorded, while the local note can be read at once. The server, app model, clock
 * and recorded uploads come from the planning fixture. The text tests need none of these, but they
 * set the shared interface locale first, because their expected lines are English.
 */
#include "KirunKit/planning/ScheduledLines.h"
#include "KirunKit/scheduling/GuestReplyModel.h"
#include "PlanningFixture.h"

#include <QElapsedTimer>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

// The invitee's answer over one app model: signed in or a guest.
class RecordedReply : public GuestReplyModel
{
public:
    // Keeps only a reference, so the app model must outlive the reply.
    explicit RecordedReply(AppModel& app)
        : m_app(app)
    { }

protected:
    // Hands the base class the app model to answer through, which decides whether the request
    // carries an Authorization header.
    AppModel& app() override { return m_app; }

private:
    AppModel& m_app;
};

class InviteeAnswerTest : public PlanningTest
{
};

TEST_F(InviteeAnswerTest, BodyAndAuthorisationFollowTheNameAndTheSignedInUser)
{
    server.answer("POST", "/rooms/r1/reply", standin::Answer::json(R"({"reply":"coming"})"));
    AppModel guestApp(*session); // nobody signed in
    struct Row
    {
        bool signedIn;
        QString name;
        const char* answer;
        QJsonObject body;
    };
    // The name is trimmed, including the tab and the no-break space, so the second row sends Mia.
    // When nothing is left the name key is omitted instead of being sent empty. A signed-in user's
    // name is not filled in either, as the last row shows.
    const Row rows[] = {
        { true, u"Ann"_s, "coming", { { u"answer"_s, u"coming"_s }, { u"name"_s, u"Ann"_s } } },
        { false, u" \tMia \u00a0"_s, "cant", { { u"answer"_s, u"cant"_s }, { u"name"_s, u"Mia"_s } } },
        { false, u"   "_s, "coming", { { u"answer"_s, u"coming"_s } } },
        { true, u""_s, "cant", { { u"answer"_s, u"cant"_s } } },
    };
    for (const Row& row : rows) {
        server.clearRequests();
        RecordedReply reply(row.signedIn ? *app : guestApp);
        reply.setRoom(u"r1"_s);
        reply.setName(row.name);
        reply.answerNow(QString::fromLatin1(row.answer));
        // busy is already set when answerNow returns, so waiting for it to drop cannot end before
        // the request has begun.
        EXPECT_TRUE(reply.busy());
        ASSERT_TRUE(waitUntil([&] { return !reply.busy(); }));
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(server.requests().front().json().object(), row.body);
        EXPECT_EQ(server.requests().front().hasHeader("Authorization"), row.signedIn);
        // The server replies coming to every row, yet the rows that sent cant must show cant: the
        // model shows the answer it sent, not the one in the response.
        EXPECT_EQ(reply.shown(), QString::fromLatin1(row.answer));
    }
}

TEST_F(InviteeAnswerTest, AFailureKeepsTheEarlierAnswer)
{
    RecordedReply reply(*app);
    reply.setRoom(u"r1"_s);
    reply.setInitial(u"maybe"_s);
    EXPECT_EQ(reply.shown(), u"maybe"_s); // shown, but selects no button
    // A successful answer comes first so that the failure has something to fall back to: cant must
    // remain, neither the failed coming nor the initial maybe.
    server.answerOnce("POST", "/rooms/r1/reply", standin::Answer::json(R"({"reply":"cant"})"));
    reply.answerNow(u"cant"_s);
    ASSERT_TRUE(waitUntil([&] { return !reply.busy(); }));
    server.answerOnce("POST", "/rooms/r1/reply", standin::Answer::error(500, u"down"_s));
    reply.answerNow(u"coming"_s);
    ASSERT_TRUE(waitUntil([&] { return !reply.busy(); }));
    EXPECT_EQ(reply.shown(), u"cant"_s);
    // A later recorded answer from the holder does not override the sent one.
    reply.setInitial(u"coming"_s);
    EXPECT_EQ(reply.shown(), u"cant"_s);
}

class ScheduledNoteTest : public PlanningTest
{
protected:
    // The default start has a fraction of .999 so that cutting can be told from rounding: the note
    // must read 14:30:00Z, where rounding would give 14:30:01Z.
    RoomLink planned(std::optional<QDateTime> start = utc("2026-03-05T14:30:00.999Z"))
    {
        return RoomLink { u"r1"_s, u"https://kirun.example/r/r1"_s, start, std::nullopt };
    }
    // A person reached through a page: their conversation has another key.
    Person throughPage() const { return person("acc-1", "Lea", "page-9"); }
};

// Python's uuid module as the independent reader of the id.
bool pythonReadsUuid(const QString& id)
{
    // UUID() also accepts lower case and other spellings, so the script compares the canonical
    // form in upper case with the argument. An unreadable id raises an exception and ends in a
    // non-zero exit code.
    QProcess python;
    python.start(u"python3"_s,
        { u"-c"_s, u"import sys, uuid; sys.exit(0 if str(uuid.UUID(sys.argv[1])).upper() == sys.argv[1] else 1)"_s,
            id });
    // waitForFinished is also false when python3 cannot be started, so a machine without it fails
    // the check instead of skipping it.
    return python.waitForFinished(30000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

TEST_F(ScheduledNoteTest, OneReadNoteUnderTheAccountIdAndOneUpload)
{
    // Set before posting, because the note takes its time from this clock and not from the call's
    // start.
    clock.set(utc("2026-03-01T09:00:00Z"));
    const Person lea = throughPage();
    // A precondition for the checks below: if the conversation key equalled the account id, they
    // could not tell which of the two the note was filed under.
    ASSERT_NE(lea.chatKey(), u"acc-1"_s);
    model->postScheduledNote(planned(), lea);

    const QList<LocalNote> notes = history()->notes(u"acc-1"_s);
    ASSERT_EQ(notes.size(), 1);
    const LocalNote& note = notes.front();
    // 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(note.id.size(), 36);
    EXPECT_EQ(note.id, note.id.toUpper());
    EXPECT_TRUE(pythonReadsUuid(note.id)) << note.id.toStdString();
    EXPECT_TRUE(note.mine);
    EXPECT_EQ(note.kind, u"scheduled"_s);
    EXPECT_EQ(note.text, u"2026-03-05T14:30:00Z"_s);
    EXPECT_EQ(note.roomUrl, u"https://kirun.example/r/r1"_s);
    EXPECT_EQ(note.at, utc("2026-03-01T09:00:00Z"));
    EXPECT_TRUE(note.read);
    EXPECT_FALSE(note.other);
    EXPECT_TRUE(history()->notes(lea.chatKey()).isEmpty());

    ASSERT_TRUE(waitUntil([&] { return recording->uploads.size() == 1; }));
    // The upload must carry the same id as the local note, so that both stand for one note and not
    // two.
    const LocalNote& sent = recording->uploads.front().first;
    EXPECT_EQ(sent.id, note.id);
    EXPECT_EQ(sent.kind, note.kind);
    EXPECT_EQ(sent.text, note.text);
    EXPECT_EQ(sent.roomUrl, note.roomUrl);
    EXPECT_EQ(recording->uploads.front().second, u"acc-1"_s);
}

TEST_F(ScheduledNoteTest, NothingForAGuestNobodyOrALinkWithoutAStart)
{
    model->postScheduledNote(planned(), person(nullptr, "Guest"));
    model->postScheduledNote(planned(), std::nullopt);
    model->postScheduledNote(planned(std::nullopt), person("acc-1", "Lea"));
    // Uploads start later than the call, so an immediate check would pass even if one were on its
    // way; the event loop gets 50 ms to show it.
    spin(std::chrono::milliseconds(50));
    EXPECT_TRUE(history()->notes(u"acc-1"_s).isEmpty());
    EXPECT_TRUE(recording->uploads.isEmpty());
}

TEST_F(ScheduledNoteTest, WithoutAHistoryTheUploadStillStarts)
{
    app->apply(std::nullopt); // signed out: no local history
    // Makes sure that signing out really removed the history, or the test would only repeat the
    // ordinary case.
    ASSERT_FALSE(model->history());
    model->postScheduledNote(planned(), person("acc-1", "Lea"));
    ASSERT_TRUE(waitUntil([&] { return recording->uploads.size() == 1; }));
}

TEST(ScheduledLines, TheirTimeOnlyWhenTheirClockReadsDifferently)
{
    InterfaceLocale::instance().setLocaleID(u"en"_s);
    // In January 17:00 UTC is 18:00 in Berlin and Paris but 12:00 in New York, so only New York
    // gets a line. What counts is the clock reading, not the zone's name. An unknown zone is
    // treated like none.
    const RoomLink link { u"r"_s, u"https://kirun.example/r/r"_s, utc("2025-01-15T17:00:00Z"), std::nullopt };
    Person lea = person("acc-1", "Lea");
    struct Row
    {
        std::optional<QString> zone;
        const char* line;
    };
    const Row rows[] = {
        { u"Europe/Berlin"_s, "" }, // the device's own zone
        { u"Europe/Paris"_s, "" }, // another zone, the same clock
        { u"America/New_York"_s, "their time 12:00\u202FPM, New York" },
        { u"Mars/Olympus"_s, "" },
        { std::nullopt, "" },
    };
    for (const Row& row : rows) {
        const ScheduledLines lines = ScheduledLines::make(link, lea, row.zone, berlin, u"en"_s, u"en_US"_s);
        EXPECT_EQ(lines.theirTime, QString::fromUtf8(row.line)) << row.zone.value_or(u"-"_s).toStdString();
        EXPECT_EQ(lines.title, u"Call scheduled"_s);
        EXPECT_TRUE(lines.dateLine.startsWith(u"Lea · "_s));
        EXPECT_TRUE(lines.plannerNote);
        EXPECT_TRUE(lines.reminder);
        EXPECT_FALSE(lines.joinable);
    }
}

TEST(ScheduledLines, TextLanguageNamesTheCodeInTheSystemsLanguage)
{
    InterfaceLocale::instance().setLocaleID(u"en"_s);
    const RoomLink now { u"r"_s, u"https://kirun.example/r/r"_s, std::nullopt, std::nullopt };
    Person bo = person(nullptr, "Bo");
    bo.lang = u"fr"_s;
    struct Row
    {
        const char* system;
        std::optional<QString> lang;
        const char* line;
    };
    // The language's name follows the system locale, the label around it the interface language:
    // with de_DE the English label is followed by Französisch. A code without a known name, such
    // as qq, gives no line at all.
    const Row rows[] = {
        { "de_DE", u"fr"_s, "Text language: Französisch" },
        { "en_US", u"fr"_s, "Text language: French" },
        { "en_US", u"qq"_s, "" },
        { "en_US", std::nullopt, "" },
    };
    for (const Row& row : rows) {
        bo.lang = row.lang;
        const ScheduledLines lines
            = ScheduledLines::make(now, bo, std::nullopt, berlin, u"en"_s, QString::fromLatin1(row.system));
        EXPECT_EQ(lines.textLanguage, QString::fromUtf8(row.line)) << row.system;
        EXPECT_EQ(lines.title, u"Link is ready"_s);
        EXPECT_EQ(lines.nameLine, u"Bo"_s);
        EXPECT_EQ(lines.noKirunLine, u"Bo has no KIRUN yet \u2014 send them the invitation"_s);
        EXPECT_EQ(lines.invitation, u"Let's talk in KIRUN, with live translation"_s);
        // This link has no start, so it can be joined right away; the scheduled one in the test
        // above cannot.
        EXPECT_TRUE(lines.joinable);
        EXPECT_TRUE(lines.canShare);
    }
    // Nobody: no naming lines; the service's invitation is used verbatim.
    const RoomLink told { u"r"_s, u"not a url"_s, std::nullopt, u""_s };
    const ScheduledLines plain = ScheduledLines::make(told, std::nullopt, std::nullopt, berlin, u"en"_s, u"de_DE"_s);
    EXPECT_TRUE(plain.noKirunLine.isEmpty());
    EXPECT_TRUE(plain.textLanguage.isEmpty());
    EXPECT_TRUE(plain.invitation.isEmpty());
    EXPECT_FALSE(plain.canShare);
}

TEST(CopiedFlag, EachCopyEndsItsOwnSecondAndAHalf)
{
    CopiedFlag flag;
    flag.markCopied();
    spin(std::chrono::milliseconds(1000));
    ASSERT_TRUE(flag.copied());
    // Started just before the second copy, so a state ended by that copy's own timer would measure
    // at least shownMs. The first copy is already about 1000 ms old here, so its timer should end
    // the state roughly 500 ms later. If a new copy restarted the timer, the final check would
    // fail.
    QElapsedTimer sinceSecond;
    sinceSecond.start();
    flag.markCopied();
    ASSERT_TRUE(waitUntil([&] { return !flag.copied(); }, std::chrono::milliseconds(4000)));
    // Back to "Copy link" when the first copy's time ends: a timer never
    // fires early, so only the first one can end it this soon.
    EXPECT_LT(sinceSecond.elapsed(), CopiedFlag::shownMs);
}

} // namespace
} // namespace kirun::test
