// The conversation with one person over the stand-in service and a real
// store: sending and its refusals, first contact, blocking, declining and
// reporting, where "Join" leads, the chat kept read, the minute reload and
// the draft, the composer's recordings, editing, and the lazy timeline.
#include "KirunKit/conversations/PersonView.h"

#include "../people/PeopleFixture.h"
#include "../voice/VoiceFakes.h"
#include "KirunKit/app/DeepLink.h"
#include "KirunKit/conversations/ConversationsSection.h"
#include "KirunKit/core/Clock.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/people/RequestsModel.h"
#include "KirunKit/planning/PlanVariants.h"
#include "KirunKit/scheduling/CallsModel.h"
#include "KirunKit/signin/SignInServices.h"
#include "KirunKit/signin/WebBrowser.h"
#include "KirunKit/voice/VoicePlayer.h"
#include "KirunKit/voice/VoiceRecorder.h"
#include "Wait.h"

#include <QCoro/QCoroSignal>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;

namespace {

// Sleeps that end only when the test wakes them; it sees what was asked.
class Sleeps : public QObject
{
    Q_OBJECT
public:
    // The request is noted as soon as the call is made, before the first suspension, so a test can
    // check the asked duration without waking anything.
    QCoro::Task<> sleep(std::chrono::milliseconds duration)
    {
        asked.append(duration);
        co_await qCoro(this, &Sleeps::woken);
    }
    // One signal ends every sleep that is waiting, whatever its length: the 150 ms scroll pause
    // and the 60 s reload wait end together. A sleep asked for later needs another wake.
    void wake() { Q_EMIT woken(); }
    // Counts the sleeps asked for so far, not those still waiting, so the number never goes down.
    int count(std::chrono::milliseconds duration) const { return int(asked.count(duration)); }
    QList<std::chrono::milliseconds> asked;
Q_SIGNALS:
    void woken();
};

// Takes the place of the real browser: it notes each address and reports success, so nothing is
// opened outside the test.
class RecordingBrowser : public WebBrowser
{
public:
    bool open(const QUrl& address) override
    {
        opened.append(address);
        return true;
    }
    QList<QUrl> opened;
};

// A request as the service lists it. The parts are joined without escaping, so the arguments must
// not contain quotes or backslashes. The sender is the account id by which the view finds the
// request of its person.
QByteArray requestJson(const char* id, const char* sender, const char* name)
{
    return R"({"id":")" + QByteArray(id) + R"(","from":{"id":")" + sender + R"(","name":")" + name
        + R"("},"created_at":"2026-12-16T08:00:00Z","count":1})";
}

// The service's answer to an accepted text. It carries the id s1, by which the tests recognise the
// stored note. Its text comes from the draft, not from here.
const QByteArray sentNote = R"({"id":"s1","kind":"text","translated":"hallo","created_at":"2026-12-16T10:00:00Z"})";

// Sets up a signed-in app with one known person, Bo, whose conversation is open but has not
// appeared. Tests call appear() themselves when they need the reading, scrolling, reloading or
// draft handling that starts with it.
class PersonViewTest : public PeopleTest
{
protected:
    void SetUp() override
    {
        PeopleTest::SetUp();
        InterfaceLocale::instance().setLocaleID(u"en"_s);
        requests = std::make_unique<RequestsModel>(*app);
        calls = std::make_unique<CallsModel>(*session);
        // The answers must be in place before the first reload. That reload already counts as one
        // read of the list, which is why the tests compare against a count taken at their start.
        server.answer("GET", "/people", Answer::json("[" + personJson("u1", "Bo") + "]"));
        server.answer("GET", "/rooms", Answer::json("[]"));
        server.answer("GET", "/notes/inbox", Answer::json("[]"));
        run(model->reloadPeople());
        makeView(person("u1", "Bo"));
    }
    void TearDown() override
    {
        // The view holds plain pointers to the models, so it goes before the base class takes its
        // own parts down.
        view.reset();
        PeopleTest::TearDown();
    }

    // Replaces the view as a new visit to a conversation would. The sleeper and the browser are
    // set before the models and the person, so no real timer or browser can come into play once
    // the view has something to work on.
    void makeView(const Person& opened)
    {
        view = std::make_unique<PersonView>();
        view->setSleeper([this](std::chrono::milliseconds d) { return sleeps.sleep(d); });
        view->setBrowser(&browser);
        view->setModels(model.get(), requests.get(), calls.get());
        view->setOpened(opened);
    }
    // Loads the list through the service and returns when it is in, so the view can find a pending
    // request straight afterwards.
    void giveRequests(const QByteArray& list)
    {
        server.answer("GET", "/requests", Answer::json(list));
        run(requests->load());
    }
    // The text is "words " followed by the id, so n1 reads "words n1". The value of mine is passed
    // for both flags, which leaves a received note unread until the view marks it.
    LocalNote note(const char* id, const char* at, bool mine, const char* kind = "text")
    {
        LocalNote n = stored(QString::fromLatin1(id), at, mine, mine, u"words "_s + QString::fromLatin1(id));
        n.kind = QString::fromLatin1(kind);
        return n;
    }

    // Declared before the view and so destroyed after it: the view's sleeper and browser pointer
    // lead back to these two.
    Sleeps sleeps;
    RecordingBrowser browser;
    std::unique_ptr<RequestsModel> requests;
    std::unique_ptr<CallsModel> calls;
    std::unique_ptr<PersonView> view;
};

} // namespace

TEST_F(PersonViewTest, SendingToAPendingRequestForgetsItAndReloadsBeforeSendingEnds)
{
    giveRequests("[" + requestJson("r1", "u1", "Bo") + "]");
    EXPECT_TRUE(view->incomingRequest());
    // Both answers are held so the test can stop between the steps. Releasing the first shows the
    // request forgotten and the list asked for, while the second still keeps the view sending.
    server.answer("POST", "/notes", Answer::json(sentNote).hold());
    server.answer("GET", "/people", Answer::json("[" + personJson("u1", "Bo") + "]").hold());
    const qsizetype peopleReads = server.count("GET", "/people");
    view->setDraft(u"hello"_s);
    view->send();
    EXPECT_TRUE(view->sending());
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    // Releases the note's answer alone. The list has not been asked for yet, which proves that the
    // reload follows the accepted note.
    server.releaseOne();
    // The note is in; the request is forgotten and the list reloads, still sending.
    ASSERT_TRUE(waitUntil([&] { return server.count("GET", "/people") == peopleReads + 1; }));
    EXPECT_EQ(requests->count(), 0);
    EXPECT_EQ(view->draft(), u""_s);
    EXPECT_TRUE(view->sending());
    server.releaseAll();
    EXPECT_TRUE(waitUntil([&] { return !view->sending(); }));
    EXPECT_EQ(view->timeline()->newestId(), u"s1"_s);

    // Without a pending request nothing reloads.
    server.answer("POST", "/notes", Answer::json(sentNote));
    server.answer("GET", "/people", Answer::json("[" + personJson("u1", "Bo") + "]"));
    view->setDraft(u"again"_s);
    view->send();
    EXPECT_TRUE(waitUntil([&] { return !view->sending(); }));
    // Still one more than at the start: the first send caused that reload and the second caused
    // none, as no request was pending any more.
    EXPECT_EQ(server.count("GET", "/people"), peopleReads + 1);
}

TEST_F(PersonViewTest, ARefusedTextKeepsTheDraftAndSaysWhy)
{
    struct Case
    {
        int status;
        const char* detail;
        QString error;
    };
    // Two known codes become sentences with the person's name in them, and any other detail is
    // shown as the service sent it.
    const Case cases[] = {
        { 403, "strangers_off", u"Bo accepts messages only from people they know."_s },
        { 429, "request_limit", u"You've sent 3 messages. Wait for Bo to answer."_s },
        { 422, "too long", u"too long"_s },
    };
    for (const Case& c : cases) {
        server.answerOnce("POST", "/notes", Answer::error(c.status, QString::fromLatin1(c.detail)));
        // The draft is set again for each case, so the check after the refusal speaks for that
        // send alone.
        view->setDraft(u"hello there"_s);
        view->send();
        EXPECT_TRUE(waitUntil([&] { return !view->sending(); }));
        EXPECT_EQ(view->error(), c.error);
        EXPECT_EQ(view->draft(), u"hello there"_s);
    }
    // No refused text may stay behind as a note that looks sent.
    EXPECT_EQ(view->timeline()->count(), 0);
}

TEST_F(PersonViewTest, ARefusedVoiceMessageIsHeldAgainWithTheServicesMeaning)
{
    struct Case
    {
        int status;
        const char* detail;
        QString error;
    };
    const Case cases[] = {
        { 422, "no_speech", u"We couldn't hear any words. Please record again."_s },
        { 422, "too_short", u"The recording is too short."_s },
        { 409, "no_key_yet", u"Bo can't receive voice messages yet: ask them to open KIRUN and update the app."_s },
        { 403, "request_text_only", u"Voice messages and calls open once Bo answers."_s },
        { 422, "unreadable", u"unreadable"_s },
    };
    for (const Case& c : cases) {
        server.answerOnce("POST", "/notes/voice", Answer::error(c.status, QString::fromLatin1(c.detail)));
        // The recording is taken over and the flag set before the call returns, so the composer
        // shows the sending state at once.
        view->sendVoice("audio");
        EXPECT_TRUE(view->voiceSending());
        EXPECT_TRUE(waitUntil([&] { return !view->voiceSending(); }));
        EXPECT_EQ(view->error(), c.error);
        // The bytes come back unchanged after a refusal, so the person can send them again without
        // recording anew.
        EXPECT_EQ(view->heldVoice(), QByteArray("audio"));
    }
    server.answer("POST", "/notes/voice",
        Answer::json(
            R"({"id":"v1","voice":"0b7e1e5c-1d2a-4c53-9f1e-2a3b4c5d6e7f","secs":3,"created_at":"2026-12-16T10:01:00Z"})"));
    // Takes the bytes kept from the last refusal. They are let go once the service has accepted
    // them, as the end of the test shows.
    view->sendHeld();
    EXPECT_EQ(view->error(), u""_s); // cleared when the send starts
    EXPECT_TRUE(waitUntil([&] { return !view->voiceSending(); }));
    EXPECT_FALSE(view->hasHeldVoice());
}

TEST_F(PersonViewTest, BlockAndDeclineCloseTheConversationOnlyWhenTheyHappened)
{
    giveRequests("[" + requestJson("r1", "u1", "Bo") + "]");
    QSignalSpy dismissed(view.get(), &PersonView::dismissed);
    struct Case
    {
        const char* method;
        const char* path;
        std::function<void(PersonView&)> act;
    };
    // Both actions go through the same failure first: the service's words are shown and the
    // conversation stays open.
    const Case cases[] = {
        { "POST", "/people/u1/block", [](PersonView& v) { v.block(); } },
        { "POST", "/requests/r1/decline", [](PersonView& v) { v.decline(); } },
    };
    for (const Case& c : cases) {
        server.answerOnce(c.method, c.path, Answer::error(503, u"Try again later"_s));
        c.act(*view);
        EXPECT_TRUE(waitUntil([&] { return view->error() == u"Try again later"_s; })) << c.path;
        // A wrong dismissal could come a little after the error, so its absence is checked only
        // after some time has passed.
        spin(50ms);
        EXPECT_EQ(dismissed.count(), 0) << c.path;
    }
    // A decline that works closes the conversation and the section's pane.
    ConversationsSection section;
    section.setPeople(model.get());
    section.setRequests(requests.get());
    // Answering the request chooses its sender's conversation in the section, which gives the
    // decline below a pane to close.
    section.answer(u"r1"_s);
    ASSERT_EQ(section.chosenKey(), u"u1"_s);
    // The section is a local of this test while the view belongs to the fixture. The view is reset
    // further down, before the section goes out of scope.
    view->setSection(&section);
    server.answer("POST", "/requests/r1/decline", Answer::noContent());
    view->decline();
    EXPECT_TRUE(waitUntil([&] { return dismissed.count() == 1; }));
    EXPECT_EQ(section.chosenKey(), u""_s);

    // A block that outlives its view finishes without touching it.
    server.answer("POST", "/people/u1/block", Answer::json(R"({"ok":true})").hold());
    view->block();
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    // The answer is still held here, so the rest of the block runs with no view to report to.
    view.reset();
    server.releaseAll();
    // Bo was the only person in the list, so an empty list shows that the block was carried
    // through by the model.
    EXPECT_TRUE(waitUntil([&] { return model->people().isEmpty(); }));
}

TEST_F(PersonViewTest, TheReportAlertShowsOnlyAfterTheServiceTookIt)
{
    server.answerOnce("POST", "/people/u1/report", Answer::error(503, u"busy"_s));
    view->report();
    EXPECT_TRUE(waitUntil([&] { return server.count("POST", "/people/u1/report") == 1; }));
    // A failed report is silent: after some time there is neither the alert nor an error text.
    spin(50ms);
    EXPECT_FALSE(view->reported());
    EXPECT_EQ(view->error(), u""_s);
    server.answer("POST", "/people/u1/report", Answer::json(R"({"ok":true})"));
    view->report();
    EXPECT_TRUE(waitUntil([&] { return view->reported(); }));
    // The last request received must be the report itself, so nothing else may be sent between it
    // and this check.
    EXPECT_EQ(server.requests().back().json().object().value(u"reason"_s), u"user_report"_s);
    view->closeReported();
    EXPECT_FALSE(view->reported());
}

TEST_F(PersonViewTest, JoinTakesServiceRoomsInTheAppAndOpensNothingElseButHttps)
{
    // The app's own link for a room code, built by the same code that recognises such links, so
    // the case does not depend on how the address is written.
    const QString room = *DeepLink::roomLink(u"abcdefghjk"_s);
    struct Case
    {
        // The id of the stored note. The view is given only this id and takes the address from the
        // note.
        const char* id;
        QString url;
        QString pendingRoom;
        QList<QUrl> browsed;
    };
    const Case cases[] = {
        { "c1", u"file:///etc/passwd"_s, u""_s, {} },
        { "c2", u"x-handler://run?cmd=1"_s, u""_s, {} },
        { "c3", u"https://meet.example/room"_s, u""_s, { QUrl(u"https://meet.example/room"_s) } },
        { "c4", room, u"abcdefghjk"_s, {} },
    };
    for (const Case& c : cases) {
        LocalNote call = note(c.id, "2026-12-16T09:00:00Z", false, "call");
        call.roomUrl = c.url;
        history()->insertNote(call, u"u1"_s);
    }
    // The timeline picks up stored notes a moment later, and joining needs the note to be there.
    spin(10ms);
    // The pending room is not cleared between the cases, so the one that sets it has to come last.
    // Placed earlier, its room would show up in the checks of the cases after it.
    for (const Case& c : cases) {
        browser.opened.clear();
        view->join(QString::fromLatin1(c.id));
        EXPECT_EQ(app->pendingRoom(), c.pendingRoom) << c.id;
        EXPECT_EQ(browser.opened, c.browsed) << c.id;
    }
    // A view given no browser of its own opens the app's.
    RecordingBrowser appBrowser;
    // This browser is shared by the whole process and the object is a local, so it is taken out
    // again before the test ends.
    setWebBrowser(&appBrowser);
    view->setBrowser(nullptr);
    view->join(u"c3"_s);
    setWebBrowser(nullptr);
    EXPECT_EQ(appBrowser.opened, QList<QUrl> { QUrl(u"https://meet.example/room"_s) });
}

TEST_F(PersonViewTest, CallNowCallsThePersonChosenJoinsDirectlyAndSaysWhatFailed)
{
    const QString room = *DeepLink::roomLink(u"abcdefghjk"_s);
    const QByteArray roomJson = R"({"room":"abcdefghjk","url":")" + room.toUtf8() + R"("})";
    struct Case
    {
        const char* name;
        Answer roomAnswer;
        Answer noteAnswer;
        bool opens;
        QString error;
    };
    // Creating the room decides whether the call opens. If only the note to the person is refused,
    // the room still opens and the reason is shown. Without a room nothing opens, and the
    // service's detail gives way to a general sentence.
    const Case cases[] = {
        { "told", Answer::json(roomJson),
            Answer::json(R"({"id":"c1","kind":"call","created_at":"2026-12-16T10:00:00Z"})"), true, u""_s },
        { "not told", Answer::json(roomJson), Answer::error(403, u"strangers_off"_s), true,
            u"Ana accepts messages only from people they know."_s },
        { "no room", Answer::error(500, u"no rooms"_s), Answer::json("{}"), false,
            u"Something went wrong. Please try again."_s },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.answerOnce("POST", "/rooms", c.roomAnswer);
        server.answerOnce("POST", "/notes", c.noteAnswer);
        // The room and the request log are cleared so that each case counts only its own effects.
        app->setPendingRoom(QString());
        server.clearRequests();
        QSignalSpy ready(view.get(), &PersonView::roomReady);
        // The plan panel chose Ana, not this conversation's Bo.
        view->callNow(personToVariant(person("u2", "Ana")));
        // When the note is refused, both an opened room and an error are expected. The wait ends
        // with whichever comes first and the short spin leaves time for the other.
        EXPECT_TRUE(waitUntil([&] { return ready.count() > 0 || !view->error().isEmpty(); }));
        spin(30ms);
        EXPECT_EQ(view->error(), c.error);
        EXPECT_EQ(ready.count(), c.opens ? 1 : 0);
        // The room opens as the app's own link: straight in.
        EXPECT_EQ(app->pendingRoom(), c.opens ? u"abcdefghjk"_s : u""_s);
        EXPECT_FALSE(app->pendingRoomFromOutside());
        if (c.opens) {
            ASSERT_EQ(server.count("POST", "/notes"), 1);
            // The note about the call goes to the person passed in, u2, although the conversation
            // shown is with u1.
            EXPECT_EQ(server.requests().back().json().object().value(u"to"_s).toString(), u"u2"_s);
        }
    }
    // Without a person nothing starts.
    server.clearRequests();
    view->callNow(QVariant());
    spin(30ms);
    EXPECT_EQ(server.count("POST", "/rooms"), 0);
}

TEST_F(PersonViewTest, TheOpenChatStaysReadAndScrollsToItsEndAfterAPause)
{
    // Stored as unread before the view appears, so appearing has something to mark.
    history()->insertNote(note("a", "2026-12-16T08:00:00Z", false), u"u1"_s);
    EXPECT_TRUE(waitUntil([&] { return view->timeline()->count() == 1; }));
    QSignalSpy scrolled(view.get(), &PersonView::scrollToEnd);
    view->appear();
    EXPECT_FALSE(history()->hasUnread(u"u1"_s));
    EXPECT_EQ(sleeps.count(150ms), 1);
    // The scroll has been asked for but its pause has not ended, so nothing may have moved yet.
    EXPECT_EQ(scrolled.count(), 0);
    sleeps.wake();
    EXPECT_TRUE(waitUntil([&] { return scrolled.count() == 1; }));

    // A note that arrives is read at once, and the end follows 0.15 s later.
    history()->insertNote(note("b", "2026-12-16T08:05:00Z", false), u"u1"_s);
    EXPECT_TRUE(waitUntil([&] { return view->timeline()->count() == 2; }));
    EXPECT_FALSE(history()->hasUnread(u"u1"_s));
    // Gives a scroll that skips the pause the chance to show itself before the count is checked.
    spin(20ms);
    EXPECT_EQ(scrolled.count(), 1);
    sleeps.wake();
    EXPECT_TRUE(waitUntil([&] { return scrolled.count() == 2; }));
    spin(20ms);
    EXPECT_EQ(scrolled.count(), 2); // the newest change alone scrolls

    // Gone: nothing is marked any more, nothing scrolls.
    view->disappear();
    history()->insertNote(note("c", "2026-12-16T08:06:00Z", false), u"u1"_s);
    spin(20ms);
    EXPECT_TRUE(history()->hasUnread(u"u1"_s));
    sleeps.wake();
    spin(50ms);
    EXPECT_EQ(scrolled.count(), 2);
}

TEST_F(PersonViewTest, ThePeopleListReloadsEveryMinuteUntilTheViewGoes)
{
    const qsizetype before = server.count("GET", "/people");
    view->appear();
    // The 60 s wait is asked for after the reload, so seeing it means that the first read has gone
    // out and the loop is resting.
    EXPECT_TRUE(waitUntil([&] { return sleeps.count(60s) == 1; }));
    EXPECT_EQ(server.count("GET", "/people"), before + 1); // at once
    sleeps.wake();
    EXPECT_TRUE(waitUntil([&] { return sleeps.count(60s) == 2; }));
    EXPECT_EQ(server.count("GET", "/people"), before + 2);
    view->disappear();
    // Ends the wait that was pending when the view disappeared. A loop still alive would read the
    // list again and ask for a third wait, and the last two checks rule out both.
    sleeps.wake();
    spin(50ms);
    EXPECT_EQ(server.count("GET", "/people"), before + 2);
    EXPECT_EQ(sleeps.count(60s), 2);
}

TEST_F(PersonViewTest, ASavedDraftComesBackOnlyIntoAnEmptyComposer)
{
    // A draft left in the app under the chat's key, as a view leaves one when it disappears.
    app->setDraft(u"u1"_s, u"saved words"_s);
    view->appear();
    EXPECT_EQ(view->draft(), u"saved words"_s);
    // The draft is moved, not copied: once it is in the composer, the app no longer holds it.
    EXPECT_EQ(app->draft(u"u1"_s), u""_s);
    view->setDraft(u"unsent"_s);
    view->disappear();
    EXPECT_EQ(app->draft(u"u1"_s), u"unsent"_s); // kept for the next visit

    // The first view has just left "unsent" in the app, so this second visit starts with a saved
    // draft competing with typed words.
    makeView(person("u1", "Bo"));
    view->setDraft(u"typed first"_s);
    view->appear();
    EXPECT_EQ(view->draft(), u"typed first"_s);
    EXPECT_EQ(app->draft(u"u1"_s), u""_s); // dropped either way
}

TEST_F(PersonViewTest, TypedTextOutlivesTheProcessUntilItIsSent)
{
    // Another start of the app over the same store: nothing in memory.
    const auto restart = [this] {
        // The view goes first because it points at the model that is replaced below.
        view.reset();
        app = std::make_unique<AppModel>(*session);
        app->apply(signedInUser());
        // Built over the same directory, so whatever the new view finds as a draft came from the
        // store. The new app model holds none.
        model = std::make_unique<PeopleModel>(*app, dir.path(), sync, transcripts);
        makeView(person("u1", "Bo"));
        view->appear();
    };
    view->appear();
    view->setDraft(u"half a thought"_s);
    // Checked straight after typing: the draft is in the composer but not yet in the store.
    EXPECT_EQ(history()->draft(u"u1"_s), u""_s); // written once the typing pauses
    ASSERT_TRUE(waitUntil([&] { return history()->draft(u"u1"_s) == u"half a thought"_s; }));
    restart();
    EXPECT_EQ(view->draft(), u"half a thought"_s);

    // Sent: it is gone at once, and does not come back.
    server.answer("POST", "/notes", Answer::json(sentNote));
    view->send();
    ASSERT_TRUE(waitUntil([&] { return !view->sending(); }));
    EXPECT_EQ(view->draft(), u""_s);
    // The stored draft is removed with the send. Otherwise the restart below would bring back
    // words that have already gone out.
    EXPECT_EQ(history()->draft(u"u1"_s), u""_s);
    restart();
    EXPECT_EQ(view->draft(), u""_s);

    // Closing the conversation writes what is pending at once.
    view->setDraft(u"next"_s);
    view->disappear();
    // There is no wait before this check: disappearing writes the pending text itself and does not
    // rely on the typing pause.
    EXPECT_EQ(history()->draft(u"u1"_s), u"next"_s);
}

TEST_F(PersonViewTest, TheComposerSendsRecordsHoldsAndDiscardsAsItsStateSays)
{
    // The script links the test to the fake capture: the test sets the length and fills the file,
    // and reads back whether the recording was deleted.
    CaptureScript script;
    VirtualTickers tickers;
    // Microphone permission is granted at once and every recording uses the fake capture, so the
    // recorder's own phases run without any sound hardware.
    VoiceRecorder recorder(
        VoiceCaptureSeams { []() -> QCoro::Task<bool> { co_return true; },
            [&script]() -> std::unique_ptr<VoiceCapture> { return std::make_unique<FakeCapture>(script); } },
        tickers.maker());
    view->setRecorder(&recorder);
    using Phase = VoiceRecorder::Phase;

    // Spaces and line breaks are no text: Return sends nothing, the button records.
    view->setDraft(u"  \n "_s);
    EXPECT_FALSE(view->hasText());
    view->submit();
    EXPECT_FALSE(view->sending());
    view->discardRecording(); // nothing runs: nothing happens
    // With no real text in the draft, the round button starts a recording instead of sending. The
    // permission step is asynchronous, hence the wait for the locked phase.
    view->pressRound();
    EXPECT_TRUE(waitUntil([&] { return recorder.phase() == Phase::Locked; }));
    view->discardRecording();
    EXPECT_EQ(recorder.phase(), Phase::Idle);
    EXPECT_TRUE(script.deleted);

    // One whole recording: the first press starts it and the second finishes it. The length and
    // the file's bytes have to be in place before the second press, since finishing judges the one
    // and picks up the other.
    const auto record = [&](double seconds, const QByteArray& bytes) {
        view->pressRound();
        EXPECT_TRUE(waitUntil([&] { return recorder.phase() == Phase::Locked; }));
        script.time = seconds;
        QFile file(script.file);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        view->pressRound();
    };
    // Recordings of 0.3 and 0.2 seconds are dropped, those of 2 and 3 seconds are held. A held
    // recording is replaced only by another one that is long enough.
    record(0.3, "too short");
    EXPECT_FALSE(view->hasHeldVoice());
    record(2.0, "first");
    EXPECT_EQ(view->heldVoice(), QByteArray("first"));
    record(0.2, "short again");
    EXPECT_EQ(view->heldVoice(), QByteArray("first")); // a short one keeps the earlier
    record(3.0, "second");
    EXPECT_EQ(view->heldVoice(), QByteArray("second"));

    // Leaving while recording throws the recording away.
    view->appear();
    view->pressRound();
    EXPECT_TRUE(waitUntil([&] { return recorder.phase() == Phase::Locked; }));
    view->disappear();
    EXPECT_EQ(recorder.phase(), Phase::Idle);
}

TEST_F(PersonViewTest, EditingReplacesTheDraftAndARefusedSaveKeepsEverything)
{
    LocalNote own = note("n1", "2026-12-16T09:00:00Z", true);
    history()->insertNote(own, u"u1"_s);
    // Lets the timeline pick up the stored note before the edit looks for it by id.
    spin(10ms);
    view->setDraft(u"something else"_s);
    // The words already typed give way to the note's text. They are not kept anywhere for later,
    // as cancelling at the end of this test leaves an empty draft.
    view->startEdit(u"n1"_s);
    EXPECT_EQ(view->editingId(), u"n1"_s);
    EXPECT_EQ(view->draft(), u"words n1"_s);

    server.answerOnce("PATCH", "/notes/n1", Answer::error(422, u"Too late to edit"_s));
    view->setDraft(u"better words"_s);
    // While a note is being edited, the same send() changes that note with PATCH instead of
    // posting a new one.
    view->send();
    EXPECT_TRUE(waitUntil([&] { return !view->sending(); }));
    EXPECT_EQ(view->error(), u"Too late to edit"_s);
    EXPECT_EQ(view->editingId(), u"n1"_s);
    EXPECT_EQ(view->draft(), u"better words"_s);
    // The store is changed only once the service has agreed, so a refused edit leaves the old
    // words in place.
    EXPECT_EQ(history()->lastNote(u"u1"_s)->text, u"words n1"_s);

    server.answer("PATCH", "/notes/n1", Answer::json(R"({"id":"n1","text":"better words"})"));
    view->send();
    EXPECT_TRUE(waitUntil([&] { return !view->sending(); }));
    EXPECT_EQ(view->editingId(), u""_s);
    EXPECT_EQ(view->draft(), u""_s);
    EXPECT_TRUE(waitUntil([&] { return history()->lastNote(u"u1"_s)->text == u"better words"_s; }));
    // The timeline follows the store a moment later, so the text it offers for copying is waited
    // for separately.
    EXPECT_TRUE(waitUntil([&] { return view->copyText(u"n1"_s) == u"better words"_s; }));

    view->startEdit(u"n1"_s);
    view->cancelEdit();
    EXPECT_EQ(view->editingId(), u""_s);
    EXPECT_EQ(view->draft(), u""_s);
}

TEST_F(PersonViewTest, TheTimelineReadsPagesAndRedrawsOnlyWhatChanged)
{
    LocalHistory* store = history();
    {
        // Groups the hundred inserts. The inner block ends the batch before the timeline is given
        // the store.
        LocalHistory::Batch batch(*store);
        QDateTime at = utc("2026-12-01T08:00:00Z");
        for (int i = 0; i < 100; ++i) {
            // Two notes share each moment: pages must neither skip nor repeat them.
            LocalNote n = stored(u"n%1"_s.arg(i, 3, 10, QChar(u'0')), "2026-12-01T08:00:00Z");
            // The integer division gives n000 and n001 the same moment, n002 and n003 one five
            // hours later, and so on up to 245 hours for n098 and n099.
            n.at = at.addSecs(qint64(i / 2) * 3600 * 5);
            store->insertNote(n, u"u1"_s);
        }
    }
    ChatTimeline timeline;
    timeline.setPageSize(30);
    timeline.setSource(store, u"u1"_s);
    // Setting the source reads the newest page at once: of 100 notes the last 30 are n070 to n099,
    // kept from oldest to newest.
    EXPECT_EQ(timeline.count(), 30);
    EXPECT_EQ(timeline.notes().constFirst().id, u"n070"_s);
    EXPECT_EQ(timeline.newestId(), u"n099"_s);
    EXPECT_FALSE(timeline.complete());
    // Each call adds an older page in front and returns false when there is nothing left, so the
    // loop ends with the whole chat loaded.
    while (timeline.loadOlder()) { }
    EXPECT_TRUE(timeline.complete());
    QStringList ids;
    for (const LocalNote& n : timeline.notes())
        ids.append(n.id);
    QStringList expected;
    for (int i = 0; i < 100; ++i)
        expected.append(u"n%1"_s.arg(i, 3, 10, QChar(u'0')));
    EXPECT_EQ(ids, expected);
    // Day titles only where a day starts.
    const auto title
        = [&](int row) { return timeline.data(timeline.index(row), ChatTimeline::DayTitleRole).toString(); };
    EXPECT_NE(title(0), u""_s);
    EXPECT_EQ(title(1), u""_s);

    // A burst of writes to this chat: one re-read, one row in, one row changed.
    QSignalSpy inserted(&timeline, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&timeline, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&timeline, &QAbstractItemModel::dataChanged);
    store->insertNote(stored(u"new"_s, "2026-12-30T08:00:00Z"), u"u1"_s);
    // A copy of row 50. Only its text differs when it is stored again, so the row has to be
    // updated where it stands.
    LocalNote edited = timeline.notes()[50];
    edited.text = u"edited"_s;
    store->upsertNote(edited, u"u1"_s);
    // A note in another chat must neither add a row here nor disturb the count of inserts.
    store->insertNote(stored(u"elsewhere"_s, "2026-12-30T08:00:00Z"), u"u2"_s);
    EXPECT_TRUE(waitUntil([&] { return timeline.count() == 101; }));
    // One insert and no reset: a reset would make an attached list forget its rows and its scroll
    // position.
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(timeline.notes()[50].text, u"edited"_s);
    EXPECT_EQ(timeline.newestId(), u"new"_s);
    EXPECT_GE(changed.count(), 1);
    // A deletion also takes out the single row and leaves the rest of the model standing.
    store->deleteNote(u"n010"_s);
    EXPECT_TRUE(waitUntil([&] { return timeline.count() == 100; }));
    EXPECT_EQ(reset.count(), 0);
}

TEST_F(PersonViewTest, ANoteIsSentOnceAndComesBackAsADraftOnlyWhenRefused)
{
    // Return pressed again, and the round button, while the answer is held.
    view->appear();
    server.answer("POST", "/notes", Answer::json(sentNote).hold());
    view->setDraft(u"hello"_s);
    // The first call starts the send. The next two come while it is under way and must not start
    // another.
    view->submit();
    view->submit();
    view->pressRound();
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    // A second request would need a moment to go out, so the count is taken only after this pause.
    spin(50ms);
    server.releaseAll();
    EXPECT_TRUE(waitUntil([&] { return !view->sending(); }));
    EXPECT_EQ(server.count("POST", "/notes"), 1);
    EXPECT_EQ(view->draft(), u""_s);

    // The conversation closes before the answer: a sent note leaves no
    // draft behind; a refused one is given back as the draft.
    struct Case
    {
        const char* name;
        Answer answer;
        QString draftAfter;
    };
    const Case cases[] = {
        { "sent", Answer::json(R"({"id":"s2","kind":"text","created_at":"2026-12-16T11:00:00Z"})"), u""_s },
        { "refused", Answer::error(422, u"too long"_s), u"see you at 5"_s },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeView(person("u1", "Bo"));
        view->appear();
        // The key is copied now because the view is gone by the time the draft is looked up.
        const QString chat = view->chatKey();
        server.answer("POST", "/notes", c.answer.hold());
        view->setDraft(u"see you at 5"_s);
        view->send();
        ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
        view.reset();
        // While the answer is pending, the text counts as neither sent nor draft. Saving it here
        // would offer it again although the service may have taken it.
        EXPECT_EQ(app->draft(chat), u""_s);
        server.releaseAll();
        EXPECT_TRUE(waitUntil([&] {
            // The first part of this test already stored s1, so there is a last note to look at
            // even before s2 arrives.
            return c.draftAfter.isEmpty() ? history()->lastNote(u"u1"_s)->id == u"s2"_s
                                          : app->draft(chat) == c.draftAfter;
        }));
        // A draft written too late would be missed by the wait above, so the result is checked
        // again after a pause.
        spin(50ms);
        EXPECT_EQ(app->draft(chat), c.draftAfter);
        makeView(person("u1", "Bo"));
        view->appear();
        EXPECT_EQ(view->draft(), c.draftAfter);
        // Leaves no draft behind that could reach the next case.
        view->setDraft(QString());
        view->disappear();
    }
}

// Notes reaching the store while the timeline shows, in every shape they
// come: each stored note is then reachable once, in order, by scrolling to
// the top, and no row shown leaves or is read afresh.
TEST_F(PersonViewTest, EveryNoteThatArrivesWhileTheTimelineShowsIsReachableInOrder)
{
    struct Arrival
    {
        int count;
        int firstHour; // the moment of the first note, in hours after the start
        int perMoment; // notes sharing one moment
        bool oneBatch; // one batch (a pulled page) or single saves in one turn
    };
    struct Case
    {
        const char* name;
        Arrival before;
        QList<Arrival> arriving; // each settles before the next
    };
    // In the last case note i lies at hour i / 7. The 40 rows shown start at note 9960, and since
    // 9960 = 1422 × 7 + 6, that is the seventh note of hour 1422 while its six companions lie
    // above the window. The seven arrivals share this hour too, so the time alone cannot say which
    // notes are already shown.
    const Case cases[] = {
        { "few shown, older in one batch", { 5, 1000, 1, true }, { { 100, 0, 1, true } } },
        { "empty chat, a page and more arrives", { 0, 0, 1, true }, { { 100, 0, 1, true } } },
        { "newer notes in one batch", { 100, 0, 1, true }, { { 50, 500, 1, true } } },
        { "three pulled pages, newest first", { 0, 0, 1, true },
            { { 100, 2000, 1, true }, { 100, 1000, 1, true }, { 100, 0, 1, true } } },
        { "single saves in one turn", { 100, 0, 1, true }, { { 45, 500, 1, false } } },
        { "equal moments, more at the window's first moment", { 10000, 0, 7, true }, { { 7, 1422, 7, true } } },
    };
    const QDateTime start = utc("2026-01-01T00:00:00Z");
    int chat = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHistory* store = history();
        // Each case has its own chat in the shared store, so the notes of earlier cases cannot
        // turn up in its timeline.
        const QString key = u"chat%1"_s.arg(++chat);
        struct Placed
        {
            QDateTime at;
            // The position in which the note was stored, which settles the order of notes sharing
            // a moment.
            int order;
            QString id;
        };
        QList<Placed> expected;
        // Stores one arrival and records what the timeline should show for it in the end. The
        // optional batch lives until the function returns, so it is finished before the caller
        // lets the timeline react.
        const auto add = [&](const Arrival& arrival) {
            std::optional<LocalHistory::Batch> batch;
            if (arrival.oneBatch)
                batch.emplace(*store);
            for (int i = 0; i < arrival.count; ++i) {
                // The number of notes so far makes the id unique across all arrivals of the case.
                // The moment given here is replaced on the next line.
                LocalNote n = stored(u"%1-n%2"_s.arg(key).arg(expected.size()), "2026-01-01T00:00:00Z");
                n.at = start.addSecs(qint64(arrival.firstHour + i / arrival.perMoment) * 3600);
                store->insertNote(n, key);
                expected.append({ n.at, int(expected.size()), n.id });
            }
        };
        add(c.before);
        ChatTimeline timeline;
        timeline.setPageSize(40);
        timeline.setSource(store, key);
        // Watching starts after the first page is in, so only changes caused by the arrivals are
        // counted.
        QSignalSpy removed(&timeline, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&timeline, &QAbstractItemModel::modelReset);
        for (const Arrival& arrival : c.arriving) {
            // The ids on screen just before this arrival, taken at once because the timeline
            // changes below.
            const QStringList shown = [&] {
                QStringList ids;
                for (const LocalNote& n : timeline.notes())
                    ids.append(n.id);
                return ids;
            }();
            add(arrival);
            spin(30ms);
            // The rows shown stay, in their order.
            QStringList kept;
            // Keeps only the rows that were there before, in their present order. Equality with
            // the earlier list then shows that none has left and none has moved, however many new
            // rows stand between them.
            for (const LocalNote& n : timeline.notes()) {
                if (shown.contains(n.id))
                    kept.append(n.id);
            }
            EXPECT_EQ(kept, shown);
        }
        EXPECT_EQ(removed.count(), 0);
        EXPECT_EQ(reset.count(), 0);
        while (timeline.loadOlder()) { }
        EXPECT_TRUE(timeline.complete());
        // The expected order is by moment and then by the order of storing, so later arrivals with
        // an equal moment come after those already there.
        std::stable_sort(expected.begin(), expected.end(),
            [](const Placed& a, const Placed& b) { return a.at < b.at || (a.at == b.at && a.order < b.order); });
        QStringList want;
        for (const Placed& p : expected)
            want.append(p.id);
        QStringList got;
        for (const LocalNote& n : timeline.notes())
            got.append(n.id);
        EXPECT_EQ(got.size(), want.size());
        // Compared as a plain truth value, so a failure does not print lists that can hold 10007
        // ids. The size check before it gives a first hint.
        EXPECT_TRUE(got == want);
    }
}

// The service took the note but its answer was lost (cut, or unreadable): the
// person is told it may not have been sent, the text stays, and once the
// history brings the note back the draft goes, so it is not sent twice.
TEST_F(PersonViewTest, ANoteWhoseAnswerWasLostIsSettledByTheHistory)
{
    struct Case
    {
        const char* name;
        Answer answer;
        QString error;
    };
    const QString doubt = u"This may not have been sent. If it was, it will show here soon."_s;
    // In one case the connection ends without an answer, in the other the answer's id is a number
    // instead of text. For the person both mean the same doubt.
    const Case cases[] = {
        { "cut", Answer::dropConnection(), doubt },
        { "unreadable", Answer::json(R"({"id":1})"), doubt },
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use the same chat. The round goes into the texts and ids so that notes left
        // by the first case cannot settle the second.
        ++round;
        makeView(person("u1", "Bo"));
        view->appear();
        const QString chat = view->chatKey();
        const QString text = u"see you at %1"_s.arg(round);
        // The same words sent before are no proof of this send.
        LocalNote earlier = stored(u"old%1"_s.arg(round), "2026-12-16T09:00:00Z", true, true, text);
        ASSERT_TRUE(history()->insertNote(earlier, chat));
        server.answerOnce("POST", "/notes", c.answer);
        const qsizetype sent = server.count("POST", "/notes");
        view->setDraft(text);
        view->send();
        ASSERT_TRUE(waitUntil([&] { return !view->sending(); }));
        // Exactly one request went out: a lost answer does not make the view try again by itself.
        EXPECT_EQ(server.count("POST", "/notes"), sent + 1);
        EXPECT_EQ(view->error(), c.error);
        EXPECT_EQ(view->draft(), text);

        // Another note in the chat settles nothing.
        ASSERT_TRUE(
            history()->insertNote(stored(u"other%1"_s.arg(round), "2026-12-16T10:00:00Z", false, true, u"hi"_s), chat));
        // Gives the view time to see the other note, so the unchanged draft shows that it was
        // looked at and did not count.
        spin(20ms);
        EXPECT_EQ(view->draft(), text);

        // The pull brings the note the service took.
        ASSERT_TRUE(
            history()->insertNote(stored(u"took%1"_s.arg(round), "2026-12-16T10:01:00Z", true, true, text), chat));
        // One's own note with the same words, arriving after the send, settles the doubt. The
        // draft and the warning then go together.
        EXPECT_TRUE(waitUntil([&] { return view->draft().isEmpty(); }));
        EXPECT_EQ(view->error(), u""_s);
        EXPECT_EQ(app->draft(chat), u""_s);
        view->disappear();
    }
}

// A store on a real disk with no room left: the service took the note, so the
// person is told it was sent but not kept, and it does not come back as a
// draft to be sent again.
TEST_F(PersonViewTest, ANoteSentWhileTheDiskIsFullIsReportedSentButNotKept)
{
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());
    // Mounting needs rights that not every machine grants, so a failure skips the test instead of
    // failing it.
    if (QProcess::execute(u"mount"_s, { u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=1m"_s, u"tmpfs"_s, mountPoint.path() })
        != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    // Declared after the directory and so run before it is removed. The lazy option detaches the
    // mount even if the store still has files open there.
    const auto unmount = qScopeGuard([&] { QProcess::execute(u"umount"_s, { u"-l"_s, mountPoint.path() }); });

    // A separate model over the small disk. The fixture's own model and store stay on the ordinary
    // directory.
    PeopleModel onFullDisk(*app, mountPoint.path(), sync, transcripts);
    LocalHistory* store = LocalHistory::forAccount(signedInUser().id, mountPoint.path());
    ASSERT_NE(store, nullptr);
    // Stored while there is still room. It proves that the store works and later serves as the
    // last note when the new one cannot be kept.
    ASSERT_TRUE(store->insertNote(stored(u"before"_s, "2026-12-16T09:00:00Z", true, true), u"u1"_s));
    QFile filler(mountPoint.path() + u"/filler"_s);
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    // Flushing after each block brings the lack of space to light at once, as a buffered write
    // alone could still report success.
    while (filler.write(block) == block.size() && filler.flush()) { }
    filler.close();

    // The same steps as makeView, but with the model on the full disk.
    PersonView full;
    full.setSleeper([this](std::chrono::milliseconds d) { return sleeps.sleep(d); });
    full.setBrowser(&browser);
    full.setModels(&onFullDisk, requests.get(), calls.get());
    full.setOpened(person("u1", "Bo"));
    full.appear();
    server.answer("POST", "/notes", Answer::json(sentNote));
    full.setDraft(u"hello"_s);
    full.send();
    ASSERT_TRUE(waitUntil([&] { return !full.sending(); }));
    EXPECT_EQ(full.error(), u"Sent, but the disk is full: this device could not keep it."_s);
    EXPECT_EQ(full.draft(), u""_s);
    EXPECT_EQ(app->draft(full.chatKey()), u""_s);
    // The accepted note did not reach the store, and the earlier one is still readable.
    EXPECT_EQ(store->lastNote(u"u1"_s)->id, u"before"_s);

    // Room again: the note the service took can be kept.
    ASSERT_TRUE(QFile::remove(filler.fileName()));
    LocalNote took = stored(u"s1"_s, "2026-12-16T10:00:00Z", true, true, u"hello"_s);
    EXPECT_TRUE(store->insertNote(took, u"u1"_s));
    full.disappear();
}

#include "PersonViewTest.moc"
