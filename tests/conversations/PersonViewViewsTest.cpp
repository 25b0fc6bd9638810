// The conversation view driven over the stand-in service and a real store:
// reading on open, the composer's controls, the bars, the guest's view, the
// header menu and its dialogs, a long chat read lazily with the reveal drag
// beside scrolling; and review pictures in English and Arabic
// (build/*/screens/conversation-*.png).
#include "../people/PeopleFixture.h"
#include "../voice/VoiceFakes.h"
#include "FakePortal.h"
#include "KirunKit/conversations/ConversationsSection.h"
#include "KirunKit/conversations/PersonView.h"
#include "KirunKit/core/Clock.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/people/RequestsModel.h"
#include "KirunKit/scheduling/CallsModel.h"
#include "KirunKit/voice/VoiceRecorder.h"
#include "Scene.h"
#include "Screens.h"
#include "Wait.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;

namespace {

// Builds one entry of the people list by hand. A null id leaves the "id" field out altogether,
// which is how the list below gets its guest. `extra` goes in unescaped right before the closing
// brace, so it must be empty or begin with a comma, as in `,"lang":"fr"`.
QByteArray personWith(const char* id, const char* name, const char* extra)
{
    QByteArray json = "{";
    if (id)
        json += R"("id":")" + QByteArray(id) + "\",";
    return json + R"("name":")" + name + R"(","calls":2,"seconds":1500,"first_at":"2026-12-01T10:00:00Z",)"
        + R"("last_at":"2026-12-10T10:00:00Z")" + extra + "}";
}

// Two people with an id and one without. The entry without an id is reached under a key made from
// its name, "guest:guest anna", while the others are reached by their id, such as "u1".
const QByteArray people = "[" + personWith("u1", "Lea Martin", R"(,"lang":"fr")") + ","
    + personWith("u4", "Yusuf Demir", R"(,"lang":"tr")") + "," + personWith(nullptr, "Guest Anna", R"(,"lang":"de")")
    + "]";

// A planned call with Lea that starts `minutes` from now and opens `early` minutes before.
QByteArray upcoming(int minutes, int early, bool hasApp)
{
    // The times hang on the real clock, so a card's state depends on how far off the call is when
    // the model loads. With `early` 10, 600 minutes gives a call that opens in 590 minutes, 25 one
    // that opens in 15, and 5 one that opened 5 minutes ago and can be joined already.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QByteArray starts = now.addSecs(qint64(minutes) * 60).toString(Qt::ISODate).toLatin1();
    const QByteArray opens = now.addSecs(qint64(minutes - early) * 60).toString(Qt::ISODate).toLatin1();
    return R"([{"room":"abcdefghjk","url":"https://kirun.app/c/abcdefghjk","starts_at":")" + starts
        + R"(","opens_at":")" + opens
        + R"(","role":"host","minutes":45,"other":{"id":"u1","name":"Lea Martin","tz":"America/New_York","has_app":)"
        + (hasApp ? "true" : "false") + "}}]";
}

// Adds the requests and calls models, a recorder on fake capture and a scene to the people
// fixture. A test first puts its notes in the history, then calls loadModels(), show() and open()
// in that order: show() hands the models to the QML and finds the section, and open() works
// through that section.
class PersonViews : public PeopleTest
{
protected:
    void SetUp() override
    {
        // The base comes first because the lines below use its `app`, `session` and `server`.
        PeopleTest::SetUp();
        InterfaceLocale::instance().setLocaleID(u"en"_s);
        app->apply([] {
            User user = signedInUser();
            user.speakingLang = u"en"_s;
            return user;
        }());
        requests = std::make_unique<RequestsModel>(*app);
        calls = std::make_unique<CallsModel>(*session);
        // These answers stand until a test replaces them, so loadModels() finds every list it asks
        // for. The call is 600 minutes away, far from opening, so that tests which don't care
        // about it see a card that doesn't change while they run.
        server.answer("GET", "/people", Answer::json(people));
        server.answer("GET", "/notes/inbox", Answer::json("[]"));
        server.answer("GET", "/people/archive", Answer::json(R"({"items":[]})"));
        server.answer("GET", "/requests", Answer::json("[]"));
        server.answer("GET", "/calls/upcoming", Answer::json(upcoming(600, 10, false)));
    }
    void TearDown() override
    {
        // The scene goes before the base is torn down, because its QML still holds plain pointers
        // to the models.
        scene.close();
        // The locale is one instance for the whole process, so it is put back to English for
        // whichever test runs next.
        InterfaceLocale::instance().setLocaleID(u"en"_s);
        PeopleTest::TearDown();
    }

    void loadModels()
    {
        // Each load runs to its end before the next starts, so the scene opens on filled models
        // and the tests needn't wait for the lists.
        run(model->load());
        run(requests->load());
        run(calls->load());
    }

    // Loads the QML scene around the fixture's models. It can be called again, as the picture test
    // does for each language; `section` is then read anew, since the earlier pointer belongs to
    // the earlier scene. The ASSERT macros need a function that returns void, so the result is
    // left in `section`.
    void show(bool rightToLeft = false)
    {
        ASSERT_TRUE(scene.show(Scene::sourceFile("tests/conversations/PersonViewPictures.qml"),
            { { u"people"_s, QVariant::fromValue(model.get()) }, { u"requests"_s, QVariant::fromValue(requests.get()) },
                { u"calls"_s, QVariant::fromValue(calls.get()) },
                { u"recorder"_s, QVariant::fromValue(static_cast<QObject*>(&recorder)) },
                { u"rightToLeft"_s, rightToLeft } },
            Scene::rootItemSize));
        // The section is made inside the QML, so it is reached through two properties: the root's
        // `screen`, then that screen's `state`.
        section = qvariant_cast<ConversationsSection*>(
            QQmlProperty::read(QQmlProperty::read(scene.root(), u"screen"_s).value<QObject*>(), u"state"_s));
        ASSERT_NE(section, nullptr);
    }

    // Opens the conversation with the person of this chat key.
    PersonView* open(const QString& key)
    {
        // The mode is set before the rows are searched, since guests and chats are listed
        // separately and the key would not be found among the rows of the other mode.
        section->setMode(key.startsWith(u"guest:"_s) ? ChatListMode::Guests : ChatListMode::Chats);
        for (int row = 0; row < section->rows()->count(); ++row) {
            if (section->rows()->personAt(row).chatKey() == key)
                section->choose(row);
        }
        PersonView* chat = nullptr;
        // When one conversation follows another, the view may still hold the earlier chat for a
        // moment. Waiting for the key, and not just for a view, keeps a test from working on the
        // wrong person.
        waitUntil([&] {
            QQuickItem* view = find(u"personView"_s);
            chat = view ? qobject_cast<PersonView*>(view->property("chat").value<QObject*>()) : nullptr;
            return chat && chat->chatKey() == key;
        });
        // The key is compared once more because the wait may have run out. The caller then gets
        // null and can stop with a clear failure.
        return chat && chat->chatKey() == key ? chat : nullptr;
    }

    QQuickItem* find(const QString& name) const { return scene.item(name); }
    // Counts the item itself and everything below it whose class name begins with `typeName`. A
    // prefix is compared because QML adds a generated ending to the class name of a type written
    // in QML, as in NoteRow_QMLTYPE_12.
    static int countIn(QQuickItem* item, const char* typeName)
    {
        int count = QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String(typeName)) ? 1 : 0;
        for (QQuickItem* child : item->childItems())
            count += countIn(child, typeName);
        return count;
    }
    bool shown(const QString& name) const { return scene.shown(name); }
    QString textOf(const QString& name) const { return scene.textOf(name); }
    void click(const QString& name)
    {
        spin(100ms); // laid out first
        mouseClick(&scene.need(name));
    }
    QImage picture(const QString& name) { return scene.picture(name, 250ms); }
    // A week of a lived-in chat with Lea.
    void seedChat()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Both numbers count backwards from one shared `now`, so more minutes means earlier: at(3,
        // 30) lies ten minutes before at(3, 20). The notes therefore keep their order however long
        // the seeding takes.
        const auto at = [&](int daysAgo, int minutes) {
            return now.addDays(-daysAgo).addSecs(-qint64(minutes) * 60).toString(Qt::ISODateWithMs).toLatin1();
        };
        // Makes a note without storing it, so that single fields can still be changed before the
        // loop at the end inserts them all. `other` holds the text in the second language, and
        // when it is left out the note keeps what stored() gave it.
        const auto add = [&](const char* id, const QByteArray& when, bool mine, const char* kind, const char* text,
                             const char* other = nullptr) {
            LocalNote n = stored(QString::fromLatin1(id), when.constData(), mine, true, QString::fromUtf8(text));
            n.kind = QString::fromLatin1(kind);
            if (other)
                n.other = QString::fromUtf8(other);
            return n;
        };
        QList<LocalNote> notes {
            add("a1", at(3, 30), false, "text", "Salut ! On se parle jeudi ?", "Hi! Shall we talk on Thursday?"),
            add("a2", at(3, 20), true, "text", "Yes, Thursday works for me.", "Oui, jeudi me va."),
            add("a3", at(2, 0), true, "scheduled", WhenText_stamp().toUtf8().constData()),
            add("a4", at(1, 90), false, "call", ""),
            add("a5", at(1, 60), true, "deleted", ""),
            add("a6", at(0, 30), false, "voice", "J'arrive dans cinq minutes.", "I'll be there in five minutes."),
            add("a7", at(0, 10), true, "text", "Perfect, see you soon!", "Parfait, à bientôt !"),
        };
        // The positions follow the list above: 3 is the call a4, 5 the voice note a6 and 6 the
        // last text a7. A note put in between would shift them. The picture test also relies on
        // there being seven notes and on a7 being the user's own text, which it edits.
        notes[3].roomUrl = u"https://kirun.app/c/abcdefghjk"_s;
        notes[5].voice = u"0b7e1e5c-1d2a-4c53-9f1e-2a3b4c5d6e7f"_s;
        notes[5].secs = 7;
        notes[6].edited = true;
        for (const LocalNote& n : notes)
            history()->insertNote(n, u"u1"_s);
    }
    // A scheduled note carries the planned time as its text, here an ISO time in UTC two days
    // ahead.
    static QString WhenText_stamp() { return QDateTime::currentDateTimeUtc().addDays(2).toString(Qt::ISODate); }

    Scene scene;
    std::unique_ptr<RequestsModel> requests;
    std::unique_ptr<CallsModel> calls;
    // `script` and `tickers` must stay above `recorder`: members are built in this order and
    // destroyed in reverse, and the recorder takes its tickers from one and, for each capture,
    // reads the other.
    CaptureScript script;
    VirtualTickers tickers;
    // No real microphone is touched. The first function answers true at once, and the second makes
    // a fresh fake capture on the shared `script`, so a test can change the time and levels while
    // a recording runs.
    VoiceRecorder recorder {
        VoiceCaptureSeams { []() -> QCoro::Task<bool> { co_return true; },
            [this]() -> std::unique_ptr<VoiceCapture> { return std::make_unique<FakeCapture>(script); } },
        tickers.maker()
    };
    // Owned by the scene's QML, not by the fixture. It is null until show() has run.
    ConversationsSection* section = nullptr;
};

} // namespace

// One unread note is stored before the chat opens and a second arrives while it is open, so both
// ways of becoming read are covered.
TEST_F(PersonViews, OpeningReadsTheChatAndANewNoteIsReadAndShownAtTheEnd)
{
    history()->insertNote(stored(u"r1"_s, "2026-12-15T08:00:00Z", false, false, u"Bonjour"_s), u"u1"_s);
    loadModels();
    show();
    PersonView* chat = open(u"u1"_s);
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(waitUntil([&] { return !history()->hasUnread(u"u1"_s); }));
    auto* timeline = qobject_cast<QQuickItem*>(find(u"timeline"_s));
    ASSERT_NE(timeline, nullptr);
    history()->insertNote(stored(u"r2"_s, "2026-12-16T08:00:00Z", false, false, u"Tu es là ?"_s), u"u1"_s);
    EXPECT_TRUE(waitUntil([&] { return chat->timeline()->count() == 2; }));
    // Checked without a further wait: once the timeline counts the new note, it must already be
    // read.
    EXPECT_FALSE(history()->hasUnread(u"u1"_s));
    // 0.15 s later the end is in view.
    EXPECT_TRUE(waitUntil([&] { return timeline->property("atYEnd").toBool(); }));
}

TEST_F(PersonViews, TheComposersControlsFollowItsState)
{
    loadModels();
    show();
    PersonView* chat = open(u"u1"_s);
    ASSERT_NE(chat, nullptr);
    QQuickItem* round = find(u"roundButton"_s);
    ASSERT_NE(round, nullptr);
    QQuickItem* field = find(u"composerField"_s);
    ASSERT_NE(field, nullptr);

    // Spaces only: the microphone, and Return sends nothing.
    field->forceActiveFocus();
    // The keys go through the window to the focused field, so this also proves that typing reaches
    // the draft.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(scene.window(), Qt::Key_Space);
    EXPECT_EQ(chat->draft(), u"   "_s);
    EXPECT_EQ(round->property("symbol").toString(), u"mic"_s);
    QTest::keyClick(scene.window(), Qt::Key_Return);
    // A request sent by mistake would need a moment to reach the service, and counting at once
    // could miss it.
    spin(50ms);
    EXPECT_EQ(server.count("POST", "/notes"), 0);

    // Escape does nothing unless a recording runs; then it throws it away.
    QTest::keyClick(scene.window(), Qt::Key_Escape);
    EXPECT_EQ(recorder.phase(), VoiceRecorder::Phase::Idle);
    // The draft still holds the three spaces, so the button is the microphone and one click takes
    // the recorder straight to Locked.
    click(u"roundButton"_s);
    ASSERT_TRUE(waitUntil([&] { return recorder.phase() == VoiceRecorder::Phase::Locked; }));
    EXPECT_TRUE(shown(u"recordingBar"_s));
    EXPECT_FALSE(shown(u"composerField"_s));
    EXPECT_EQ(round->property("symbol").toString(), u"arrow.up"_s);
    QTest::keyClick(scene.window(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return recorder.phase() == VoiceRecorder::Phase::Idle; }));

    // A refused text keeps the draft and shows the service's words.
    server.answerOnce("POST", "/notes", Answer::error(422, u"Too long for today"_s));
    // The draft is set directly, which also turns the button from microphone to arrow. The field
    // needs the focus again before Return, because the recording bar had taken its place.
    chat->setDraft(u"Bonjour Lea"_s);
    EXPECT_EQ(round->property("symbol").toString(), u"arrow.up"_s);
    field->forceActiveFocus();
    QTest::keyClick(scene.window(), Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return textOf(u"errorLine"_s) == u"Too long for today"_s && shown(u"errorLine"_s); }));
    EXPECT_EQ(chat->draft(), u"Bonjour Lea"_s);

    // A refused voice message comes back to the held bar.
    server.answerOnce("POST", "/notes/voice", Answer::error(422, u"no_speech"_s));
    // The bytes are handed straight to the chat, past the recorder. Unlike the refused text above,
    // whose message is shown word for word, the code "no_speech" is turned into a sentence of the
    // app's own.
    chat->sendVoice("audio");
    EXPECT_TRUE(waitUntil([&] { return shown(u"heldVoiceBar"_s); }));
    EXPECT_EQ(textOf(u"errorLine"_s), u"We couldn't hear any words. Please record again."_s);
    click(u"heldDelete"_s);
    EXPECT_TRUE(waitUntil([&] { return !shown(u"heldVoiceBar"_s); }));
}

TEST_F(PersonViews, EditingShowsTheBarAndCopyWritesTheClipboard)
{
    history()->insertNote(stored(u"m1"_s, "2026-12-16T08:00:00Z", true, true, u"See you at nine"_s), u"u1"_s);
    loadModels();
    show();
    PersonView* chat = open(u"u1"_s);
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(waitUntil([&] { return chat->timeline()->count() == 1; }));
    // The unfinished draft is there to be replaced: startEdit() puts the note's words in the
    // field, and cancelling leaves the draft empty and does not bring these words back.
    chat->setDraft(u"half a thought"_s);
    chat->startEdit(u"m1"_s);
    EXPECT_TRUE(waitUntil([&] { return shown(u"editingBar"_s); }));
    EXPECT_EQ(textOf(u"editingText"_s), u"See you at nine"_s);
    EXPECT_EQ(find(u"composerField"_s)->property("text").toString(), u"See you at nine"_s);
    click(u"cancelEditing"_s);
    EXPECT_TRUE(waitUntil([&] { return !shown(u"editingBar"_s); }));
    EXPECT_EQ(chat->draft(), u""_s);

    // The note's menu: Copy puts its words on the clipboard.
    QGuiApplication::clipboard()->setText(u"something older"_s);
    // The row has to be laid out before its size is used to work out where to click. The older
    // clipboard text makes sure that a match at the end comes from Copy.
    spin(100ms);
    QQuickItem* note = find(u"note-m1"_s);
    ASSERT_NE(note, nullptr);
    // The point is measured from the row's far corner, 60 px in from the right and 20 px up from
    // the bottom, so that the click lands on the bubble and not on the empty part of the row.
    QTest::mouseClick(
        scene.window(), Qt::RightButton, {}, note->mapToScene({ note->width() - 60, note->height() - 20 }).toPoint());
    ASSERT_TRUE(waitUntil([&] { return shown(u"noteMenu-0"_s); }));
    EXPECT_TRUE(shown(u"noteMenu-1"_s)); // Edit
    EXPECT_TRUE(shown(u"noteMenu-4"_s)); // Delete for everyone
    spin(250ms);
    QQuickItem* copy = find(u"noteMenu-0"_s);
    QTest::mouseClick(scene.window(), Qt::LeftButton, {}, copy->mapToScene({ 20, 10 }).toPoint());
    EXPECT_TRUE(waitUntil([&] { return QGuiApplication::clipboard()->text() == u"See you at nine"_s; }));
}

// A note's bubble says "edited" once the service took the new words, and a
// note never edited says nothing of the kind.
TEST_F(PersonViews, AnEditedNoteSaysSoInItsBubble)
{
    history()->insertNote(stored(u"m1"_s, "2026-12-16T08:00:00Z", true, true, u"See you at nine"_s), u"u1"_s);
    history()->insertNote(stored(u"m2"_s, "2026-12-16T08:01:00Z", true, true, u"Bring the map"_s), u"u1"_s);
    loadModels();
    show();
    PersonView* chat = open(u"u1"_s);
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(waitUntil([&] { return chat->timeline()->count() == 2; }));
    spin(100ms);
    // Every row has an item of this name, so the search starts inside the given note's row. It is
    // looked up afresh on each call, so a row that has been rebuilt meanwhile does no harm.
    const auto mark = [&](const QString& note) { return findItem(find(u"note-"_s + note), u"editedMark"); };
    ASSERT_NE(mark(u"m1"_s), nullptr);
    EXPECT_FALSE(test::shown(mark(u"m1"_s)));

    // The mark must wait for the service, so the PATCH gets a successful answer here. The second
    // note is never edited and shows that the mark belongs to a single note and not to the whole
    // chat.
    server.answerOnce("PATCH", "/notes/m1", Answer::json(R"({"id":"m1","text":"See you at ten"})"));
    chat->startEdit(u"m1"_s);
    chat->setDraft(u"See you at ten"_s);
    chat->send();
    ASSERT_TRUE(waitUntil([&] { return test::shown(mark(u"m1"_s)); }));
    EXPECT_EQ(test::textOf(mark(u"m1"_s)), u"edited"_s);
    EXPECT_FALSE(test::shown(mark(u"m2"_s)));
}

TEST_F(PersonViews, AgainOffersTheLinkToCopyOrInANewEmail)
{
    // The e-mail entry is checked through a portal on the session bus, so without a bus the test
    // is skipped and not failed.
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus";
    kirun::test::FakePortal portal;
    ASSERT_TRUE(portal.started());
    loadModels();
    show();
    ASSERT_NE(open(u"u1"_s), nullptr);
    ASSERT_TRUE(waitUntil([&] { return shown(u"cardAgain"_s); }));
    // The card may stand above the rows in view: its button and the menu's
    // entries are pressed through their signals.
    const auto choose = [&](const char* name) {
        QMetaObject::invokeMethod(find(u"cardAgain"_s), "clicked");
        // The entries are looked up among the root's QObject children and not with find(), so they
        // needn't be visible items to be triggered.
        QObject* entry = scene.root()->findChild<QObject*>(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        QMetaObject::invokeMethod(entry, "triggered");
    };

    QGuiApplication::clipboard()->setText(u"something older"_s);
    choose("cardAgainCopy");
    EXPECT_TRUE(waitUntil([&] { return QGuiApplication::clipboard()->text() == u"https://kirun.app/c/abcdefghjk"_s; }));
    choose("cardAgainEmail");
    ASSERT_TRUE(waitUntil([&] { return !portal.email().bodies.isEmpty(); }));
    // Comparing the whole list proves two things at once: exactly one e-mail was asked for, and
    // its body is the bare link from the planned call.
    EXPECT_EQ(portal.email().bodies, QStringList { u"https://kirun.app/c/abcdefghjk"_s });
}

TEST_F(PersonViews, AGuestGetsTheInviteNoteAndOnlyTheInviteButton)
{
    loadModels();
    show();
    PersonView* chat = open(u"guest:guest anna"_s);
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(waitUntil([&] { return shown(u"inviteToCall"_s); }));
    EXPECT_FALSE(shown(u"composer"_s));
    EXPECT_FALSE(shown(u"headerScheduleCall"_s));
    click(u"headerMenuButton"_s);
    ASSERT_TRUE(waitUntil([&] { return shown(u"header-remove"_s); }));
    EXPECT_EQ(textOf(u"header-remove"_s), u"Remove from the list"_s);
    // The entries must not exist at all for a guest, which is stricter than being hidden: find()
    // has to come back empty.
    EXPECT_EQ(find(u"header-report"_s), nullptr);
    EXPECT_EQ(find(u"header-block"_s), nullptr);
    EXPECT_EQ(find(u"header-archive"_s), nullptr);
}

TEST_F(PersonViews, TenThousandNotesOpenLazilyKeepTheirPlaceWhenOlderPagesComeAndStillReveal)
{
    {
        // The inner braces end the batch before the models load, so the ten thousand inserts are
        // over by the time the chat is opened.
        LocalHistory::Batch batch(*history());
        const QDateTime start = utc("2026-01-01T08:00:00Z");
        for (int i = 0; i < 10000; ++i) {
            LocalNote n = stored(u"n%1"_s.arg(i), "2026-01-01T08:00:00Z", i % 2 == 0, true, u"Note number %1"_s.arg(i));
            // Notes stand 40 minutes apart, 36 to a day, so the chat stretches over about 278
            // days. Even numbers are the user's own notes and odd ones the other person's.
            n.at = start.addSecs(qint64(i) * 2400);
            history()->insertNote(n, u"u1"_s);
        }
    }
    loadModels();
    show();
    PersonView* chat = open(u"u1"_s);
    ASSERT_NE(chat, nullptr);
    auto* timeline = qobject_cast<QQuickItem*>(find(u"timeline"_s));
    ASSERT_NE(timeline, nullptr);
    ASSERT_TRUE(waitUntil([&] { return timeline->property("atYEnd").toBool(); }))
        << timeline->property("contentY").toDouble() << " " << timeline->property("contentHeight").toDouble() << " "
        << timeline->property("originY").toDouble() << " " << timeline->height();
    // About a screenful of rows exists, not ten thousand.
    const int made = countIn(timeline, "NoteRow");
    EXPECT_GT(made, 3);
    EXPECT_LT(made, 60);
    // Two limits are checked: few rows are built on screen, and the timeline itself has read less
    // than a hundred notes from the store.
    EXPECT_LT(chat->timeline()->count(), 100);

    const auto topRow = [&] {
        // The first row 200 px below the top (a point between two rows
        // finds none: look a little further down).
        const double top = QQmlProperty::read(timeline, u"contentY"_s).toDouble();
        int row = -1;
        // indexAt takes positions within the content, so the scroll position is part of `y`. Steps
        // of 7 px give at most 15 tries; if they all fall between rows the result is -1.
        for (double y = top + 200; row < 0 && y < top + 300; y += 7) {
            QMetaObject::invokeMethod(
                timeline, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, timeline->width() / 2), Q_ARG(qreal, y));
        }
        return row;
    };
    // The user scrolls up to the top, after the scroll to the end that
    // follows the opening by 0.15 s (it would take the view back down):
    // older pages come in above and the row in view stays where it is.
    spin(300ms);
    const int before = chat->timeline()->count();
    // Following the end is switched off first, or the view could be pulled down again. The top is
    // `originY` and not 0, because a ListView moves its origin when rows come in above. Stopping
    // 100 px below it is near enough to make the next page load by itself.
    timeline->setProperty("followsEnd", false);
    timeline->setProperty("contentY", timeline->property("originY").toDouble() + 100);
    EXPECT_TRUE(waitUntil([&] { return chat->timeline()->count() > before; }));
    spin(100ms);
    const int row = topRow();
    // The id is kept and not the row number, since older notes push the numbers up: with 50 more
    // above, row 5 becomes row 55 while showing the same note.
    const QString idInView = row >= 0 ? chat->timeline()->notes()[row].id : QString();
    ASSERT_FALSE(idInView.isEmpty());
    const int count = chat->timeline()->count();
    // A second page is asked for directly, now that the view has settled. The count must grow
    // while the same note stays at the probed height.
    ASSERT_TRUE(chat->timeline()->loadOlder());
    spin(100ms);
    EXPECT_GT(chat->timeline()->count(), count);
    EXPECT_EQ(chat->timeline()->notes()[topRow()].id, idInView);

    // Away from the top (where reaching it reads another page), a horizontal
    // drag reveals the times while it is held; a vertical one scrolls.
    timeline->setProperty("contentY", timeline->property("contentY").toDouble() + 1500);
    spin(100ms);
    // Both drags start from this point. The first goes 120 px to the left in ten steps of 12, and
    // the reveal is read while the button is still down, since letting go takes it back to 0.
    const QPoint middle = timeline->mapToScene({ timeline->width() / 2, timeline->height() / 2 }).toPoint();
    QTest::mousePress(scene.window(), Qt::LeftButton, {}, middle);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(scene.window(), middle - QPoint(step * 12, 0), 10);
    EXPECT_GT(timeline->property("reveal").toDouble(), 50);
    QTest::mouseRelease(scene.window(), Qt::LeftButton, {}, middle - QPoint(120, 0));
    EXPECT_TRUE(waitUntil([&] { return timeline->property("reveal").toDouble() == 0; }));
    const double y = timeline->property("contentY").toDouble();
    // The same gesture turned downwards, 200 px in ten steps of 20. Pulling the content down
    // lowers `contentY`; asking for just 50 px leaves room for the distance that passes before a
    // drag is recognised.
    QTest::mousePress(scene.window(), Qt::LeftButton, {}, middle);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(scene.window(), middle + QPoint(0, step * 20), 10);
    QTest::mouseRelease(scene.window(), Qt::LeftButton, {}, middle + QPoint(0, 200));
    EXPECT_EQ(timeline->property("reveal").toDouble(), 0);
    EXPECT_TRUE(waitUntil([&] { return timeline->property("contentY").toDouble() < y - 50; }));
}

TEST_F(PersonViews, PicturesInEnglishAndArabic)
{
    seedChat();
    loadModels();
    // Each language gets a scene of its own over the same history. The edit further down is
    // refused by the service, so the stored notes stay as seeded and the second round again finds
    // seven.
    for (const auto& [language, rtl] : { std::pair { "en", false }, std::pair { "ar", true } }) {
        const QString suffix = u"-"_s + QString::fromLatin1(language);
        scene.useLanguage(QString::fromLatin1(language));
        show(rtl);
        PersonView* chat = open(u"u1"_s);
        ASSERT_NE(chat, nullptr);
        ASSERT_TRUE(waitUntil([&] { return chat->timeline()->count() == 7; }));
        auto* timeline = qobject_cast<QQuickItem*>(find(u"timeline"_s));
        picture(u"conversation-timeline"_s + suffix);

        // The reveal is set directly and not dragged, so the picture shows a fixed state. It goes
        // back to 0 so that the later pictures are taken without the times.
        timeline->setProperty("reveal", 112);
        picture(u"conversation-times-revealed"_s + suffix);
        timeline->setProperty("reveal", 0);

        chat->startEdit(u"a7"_s);
        chat->setDraft(u"Perfect, see you at nine!"_s);
        server.answerOnce("PATCH", "/notes/a7", Answer::error(422, u"Too late to edit this message"_s));
        chat->send();
        ASSERT_TRUE(waitUntil([&] { return shown(u"errorLine"_s); }));
        picture(u"conversation-editing-and-error"_s + suffix);
        // The edit is ended before the voice message is sent, so the editing bar and the refused
        // draft don't appear in the next picture.
        chat->cancelEdit();

        server.answerOnce("POST", "/notes/voice", Answer::error(422, u"too_short"_s));
        chat->sendVoice("audio");
        ASSERT_TRUE(waitUntil([&] { return shown(u"heldVoiceBar"_s); }));
        picture(u"conversation-held-voice"_s + suffix);
        // The held message is removed first, which frees the round button to start a recording.
        chat->deleteHeld();
        chat->pressRound();
        ASSERT_TRUE(waitUntil([&] { return recorder.phase() == VoiceRecorder::Phase::Locked; }));
        // The fake capture reports this time and these levels, and the virtual tickers are moved
        // on by hand. The recording bar therefore fills without real waiting and looks the same on
        // each run.
        script.time = 4.2;
        script.powers = { -30, -12, -6, -20, -8, -3, -25 };
        tickers.tickAll(24);
        picture(u"conversation-recording"_s + suffix);
        chat->discardRecording();

        // The planned call's card: later with "Again", soon with minutes, open with "Join".
        const std::pair<QByteArray, const char*> cards[] = {
            { upcoming(600, 10, false), "later" },
            { upcoming(25, 10, true), "soon" },
            { upcoming(5, 10, false), "join" },
        };
        for (const auto& [answer, name] : cards) {
            server.answer("GET", "/calls/upcoming", Answer::json(answer));
            run(calls->load());
            // The card stands at the top of the timeline, so the view must stop following the end
            // and be moved up before the card can be seen.
            timeline->setProperty("followsEnd", false);
            timeline->setProperty("contentY", timeline->property("originY"));
            ASSERT_TRUE(waitUntil([&] { return shown(u"upcomingCard"_s); }));
            picture(u"conversation-card-"_s + QString::fromLatin1(name) + suffix);
        }

        // The header menu and the block confirmation.
        click(u"headerMenuButton"_s);
        ASSERT_TRUE(waitUntil([&] { return shown(u"header-block"_s); }));
        picture(u"conversation-header-menu"_s + suffix);
        // Escape closes the menu, so that the block question is pictured without it. The question
        // is cancelled afterwards, and the person stays unblocked for the next language.
        QTest::keyClick(scene.window(), Qt::Key_Escape);
        chat->askBlock();
        ASSERT_TRUE(waitUntil([&] { return shown(u"blockTitle"_s); }));
        EXPECT_EQ(textOf(u"blockTitle"_s).contains(u"Lea Martin"_s), true);
        picture(u"conversation-block"_s + suffix);
        chat->cancelBlock();

        // A guest's conversation and a first contact with the translate card.
        PersonView* guest = open(u"guest:guest anna"_s);
        ASSERT_NE(guest, nullptr);
        picture(u"conversation-guest"_s + suffix);
        // The new request has to be loaded into the model before the section can answer it by its
        // id. The sender is not in the people list, which makes this a first contact.
        server.answer("GET", "/requests",
            Answer::json(
                R"([{"id":"r9","from":{"id":"u9","name":"Olu Adeyemi","lang":"it"},"created_at":"2026-12-16T08:00:00Z","count":1,"last_text":"Ciao!"}])"));
        run(requests->load());
        section->answer(u"r9"_s);
        ASSERT_TRUE(waitUntil([&] { return shown(u"requestNote"_s); }));
        picture(u"conversation-request"_s + suffix);
    }
}
