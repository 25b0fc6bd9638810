// The conversations screen driven over the stand-in service and a real
// store: the requests row, unread rows, the row menu, the delete dialog, the
// empty-list text, a fresh state per visit, the requests screen; the section
// as the shell makes it, clicked through; and review pictures in English and
// Arabic (build/*/screens/conversations-*.png).
#include "../people/PeopleFixture.h"
#include "KirunKit/conversations/ConversationsSection.h"
#include "KirunKit/conversations/PersonFace.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/people/RequestsModel.h"
#include "KirunKit/scheduling/CallsModel.h"
#include "KirunKit/shell/HomeSession.h"
#include "QmlWarnings.h"
#include "Scene.h"
#include "Screens.h"
#include "Wait.h"

#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;

namespace {

// `extra` is a raw piece of JSON put before the closing brace, so it must start with a comma or be
// empty. A null `id` leaves the key out, which makes the person a guest. Calls and dates are the
// same for everyone.
QByteArray personWith(const char* id, const char* name, const char* extra)
{
    QByteArray json = "{";
    if (id)
        json += R"("id":")" + QByteArray(id) + "\",";
    return json + R"("name":")" + name + R"(","calls":2,"seconds":1500,"first_at":"2026-12-01T10:00:00Z",)"
        + R"("last_at":"2026-12-10T10:00:00Z")" + extra + "}";
}

// `extra` follows the same rule as in personWith: empty, or starting with a comma. The nick is
// made from the sender's id, so s1 gets "x_s1".
QByteArray requestJson(const char* id, const char* sender, const char* name, const char* extra = "")
{
    return R"({"id":")" + QByteArray(id) + R"(","from":{"id":")" + sender + R"(","name":")" + name
        + R"(","lang":"it","nick":"x_)" + sender + R"("},"created_at":"2026-12-15T08:00:00Z","count":1)" + extra + "}";
}

// The tests choose by position, so the order matters: Lea is row 0, Kenji 1, Mia 2 and Yusuf 3 in
// Chats, and the two people without an id fill Guests. Kenji's page belongs to someone else and
// Mia's is the user's own, so both kinds of page are in the list.
const QByteArray people = "[" + personWith("u1", "Lea Martin", R"(,"lang":"fr","nick":"lea_martin")") + ","
    + personWith("u2", "Kenji Sato", R"(,"lang":"ja","page":{"id":"PG","name":"Sato Design","mine":false})") + ","
    + personWith("u3", "Mia Schneider", R"(,"lang":"de","page":{"id":"MY","name":"Kirun Studio","mine":true})") + ","
    + personWith("u4", "Yusuf Demir", R"(,"lang":"tr")") + "," + personWith(nullptr, "Guest Anna", R"(,"lang":"de")")
    + "," + personWith(nullptr, "Guest Marco", R"(,"lang":"it")") + "]";

// r2 and r3 share the sender s2, once through a page and once directly, so one block removes two
// cards and leaves r1. Only r1 has a last text.
const QByteArray threeRequests = "[" + requestJson("r1", "s1", "Olu Adeyemi", R"(,"last_text":"Hello there!")") + ","
    + requestJson("r2", "s2", "Sofia Rossi", R"(,"page":{"id":"MY","name":"Kirun Studio"})") + ","
    + requestJson("r3", "s2", "Sofia Rossi") + "]";

// SetUp prepares the answers but loads nothing. A test can therefore replace an answer first, then
// call loadModels() and show() in the order it needs.
class ConversationsViews : public PeopleTest
{
protected:
    void SetUp() override
    {
        PeopleTest::SetUp();
        // The locale is one object for the whole process, so it is set here and put back in
        // TearDown; otherwise a test that ends in Arabic would change the texts the next one
        // reads.
        InterfaceLocale::instance().setLocaleID(u"en"_s);
        requests = std::make_unique<RequestsModel>(*app);
        calls = std::make_unique<CallsModel>(*session);
        server.answer("GET", "/people", Answer::json(people));
        server.answer("GET", "/notes/inbox", Answer::json("[]"));
        server.answer("GET", "/people/archive", Answer::json(R"({"items":[]})"));
        server.answer("PUT", "/people/archive", Answer::json(R"({"ok":true})"));
        server.answer("GET", "/requests", Answer::json(threeRequests));
        // The start is counted from the real clock, one hour ahead, so the call is still upcoming
        // whenever the tests run. Its other person is u1, which puts the planned mark on Lea's
        // row.
        const QString soon = QDateTime::currentDateTimeUtc().addSecs(3600).toString(Qt::ISODate);
        server.answer("GET", "/calls/upcoming",
            Answer::json(R"([{"room":"lea-soon","url":"https://kirun.app/c/lea-soon","starts_at":")" + soon.toLatin1()
                + R"(","opens_at":")" + soon.toLatin1()
                + R"(","role":"host","minutes":45,"other":{"id":"u1","name":"Lea Martin","has_app":true}}])"));
    }
    void TearDown() override
    {
        // The QML scene holds plain pointers to the models, so it has to be closed while they are
        // alive.
        scene.close();
        InterfaceLocale::instance().setLocaleID(u"en"_s);
        PeopleTest::TearDown();
    }

    void loadModels()
    {
        run(model->load());
        run(requests->load());
        run(calls->load());
    }

    // Shows the screen in a window; `state` is its section state.
    void show(bool rightToLeft = false)
    {
        ASSERT_TRUE(scene.show(Scene::sourceFile("tests/conversations/ConversationsPictures.qml"),
            { { u"people"_s, QVariant::fromValue(model.get()) }, { u"requests"_s, QVariant::fromValue(requests.get()) },
                { u"calls"_s, QVariant::fromValue(calls.get()) }, { u"rightToLeft"_s, rightToLeft } },
            Scene::rootItemSize));
        // The section state belongs to the screen the scene has just made. Each show() reads it
        // again, and a pointer kept from an earlier show() must not be used afterwards.
        state = qvariant_cast<ConversationsSection*>(
            QQmlProperty::read(QQmlProperty::read(scene.root(), u"screen"_s).value<QObject*>(), u"state"_s));
        ASSERT_NE(state, nullptr);
    }

    // Any item by its objectName: the root's QObject children first, then
    // the window's visual tree (list delegates and popups are the scene's
    // items, not always the root's QObject children).
    QQuickItem* find(const QString& name) const
    {
        // The result is null when neither place has the item. Tests rely on that to tell that a
        // row or a dialog is gone and not just hidden.
        if (auto* found = scene.root()->findChild<QQuickItem*>(name))
            return found;
        return scene.item(name);
    }
    bool shown(const QString& name) const { return test::shown(find(name)); }
    QString textOf(const QString& name) const { return test::textOf(find(name)); }
    QImage picture(const QString& name) { return scene.picture(name, std::chrono::milliseconds(250)); }

    // Members are destroyed in reverse order, so the scene would outlive the two models below it.
    // The close() in TearDown is what keeps QML from holding dead models.
    Scene scene;
    std::unique_ptr<RequestsModel> requests;
    std::unique_ptr<CallsModel> calls;
    ConversationsSection* state = nullptr;
};

} // namespace

TEST_F(ConversationsViews, TheRequestsRowCountsInEveryFolderAndDuringASearchAndGoesWithTheLast)
{
    loadModels();
    show();
    for (const auto& [mode, query] : { std::pair { ChatListMode::Chats, "" }, std::pair { ChatListMode::Archive, "" },
             std::pair { ChatListMode::Guests, "" }, std::pair { ChatListMode::Chats, "zz" } }) {
        state->setMode(mode);
        state->setQuery(QString::fromLatin1(query));
        // Bindings and list items settle through the event loop, so the row and its number are
        // waited for and not read straight after the change.
        EXPECT_TRUE(waitUntil([&] { return shown(u"requestsRow"_s) && textOf(u"requestsCount"_s) == u"3"_s; }));
    }
    // A count of zero hides the whole row; it does not show "0".
    server.answer("GET", "/requests", Answer::json("[]"));
    run(requests->load());
    EXPECT_TRUE(waitUntil([&] { return !shown(u"requestsRow"_s); }));
}

TEST_F(ConversationsViews, AReceivedNoteMarksItsRowUnreadButNeverTheChosenOne)
{
    loadModels();
    show();
    state->choose(0); // Lea
    // Both lambdas look the row up again on each call, because the list may make new row items
    // when its content changes and an old pointer would then be dead.
    const auto unreadDot = [&](const char* key) {
        QQuickItem* row = find(u"talkRow-"_s + QString::fromLatin1(key));
        QQuickItem* dot = findItem(row, u"unreadDot"_s);
        return dot && dot->isVisible();
    };
    const auto subtitleBold = [&](const char* key) {
        QQuickItem* row = find(u"talkRow-"_s + QString::fromLatin1(key));
        QQuickItem* subtitle = findItem(row, u"talkSubtitle"_s);
        return subtitle && subtitle->property("weight").toInt() == QFont::DemiBold;
    };
    // The notes go straight into the local store, without the service. One is for the chosen Lea
    // and the later one for Yusuf.
    history()->insertNote(stored(u"n1"_s, "2026-12-16T08:00:00Z", false, false, u"Salut !"_s), u"u1"_s);
    history()->insertNote(stored(u"n2"_s, "2026-12-16T08:01:00Z", false, false, u"Bonjour"_s), u"u4"_s);
    // Yusuf's note was stored second, so once his row shows it, Lea's has had its chance too, and
    // the checks that her row stays plain mean something.
    EXPECT_TRUE(waitUntil([&] { return unreadDot("u4") && subtitleBold("u4"); }));
    EXPECT_FALSE(unreadDot("u1"));
    EXPECT_FALSE(subtitleBold("u1"));
    // Choosing another row brings the look back to the first.
    state->choose(3);
    // Being chosen only hides the mark. Lea's note was never read, so her dot appears as soon as
    // the choice moves to Yusuf in row 3, whose own dot then goes.
    EXPECT_TRUE(waitUntil([&] { return unreadDot("u1") && !unreadDot("u4"); }));
}

TEST_F(ConversationsViews, ArchivingFromTheMenuKeepsThePaneAndTheDialogAsksByTitleAndName)
{
    loadModels();
    show();
    state->choose(0);
    ASSERT_TRUE(waitUntil([&] { return textOf(u"personTitleText"_s) == u"Lea Martin"_s; }));
    QQuickItem* lea = find(u"talkRow-u1"_s);
    ASSERT_NE(lea, nullptr);
    // The point is 40 by 20 inside the row, turned into scene coordinates because the mouse event
    // goes to the window and not to the item.
    QTest::mouseClick(scene.window(), Qt::RightButton, {}, lea->mapToScene({ 40, 20 }).toPoint());
    ASSERT_TRUE(waitUntil([&] { return shown(u"menuItem-0"_s); })); // Archive
    picture(u"conversations-row-menu-en"_s);
    QQuickItem* archive = find(u"menuItem-0"_s);
    ASSERT_TRUE(clickWhenPlaced(*scene.window(), archive, QPointF(20, 10)));
    // The row leaves the list while the pane keeps its title, since the section remembers the
    // person and not the row.
    EXPECT_TRUE(waitUntil([&] { return !find(u"talkRow-u1"_s); }));
    EXPECT_EQ(textOf(u"personTitleText"_s), u"Lea Martin"_s);
    EXPECT_EQ(state->chosenKey(), u"u1"_s);
    EXPECT_TRUE(waitUntil([&] { return shown(u"archiveFolder"_s); }));

    // A page chat: the title carries the page, the second button the bare name.
    const auto before = static_cast<qsizetype>(server.requests().size());
    // Kenji was row 1 until Lea was archived, and has moved up to row 0.
    state->askDelete(0); // Kenji through Sato Design
    ASSERT_TRUE(waitUntil([&] { return shown(u"deleteTitle"_s); }));
    EXPECT_EQ(textOf(u"deleteTitle"_s), u"Delete the chat with Sato Design · Kenji Sato?"_s);
    EXPECT_EQ(textOf(u"deleteForBoth"_s), u"Delete for me and Kenji Sato"_s);
    EXPECT_FALSE(shown(u"removeGuest"_s));
    picture(u"conversations-delete-dialog-en"_s);
    QQuickItem* cancel = find(u"cancelDelete"_s);
    ASSERT_TRUE(clickWhenPlaced(*scene.window(), cancel, QPointF(20, 10)));
    // The state closes at once, but the dialog's items may stay a moment longer. Waiting for both
    // keeps the guest dialog below from meeting the old one.
    EXPECT_TRUE(waitUntil([&] { return !state->deleting() && !find(u"deleteTitle"_s); }));
    spin(std::chrono::milliseconds(50));
    // Only deletes are looked for, because the screen may send other requests of its own in the
    // meantime.
    EXPECT_EQ(sent().mid(before).filter(u"DELETE"_s), QStringList());

    // A guest gets only the removal.
    state->setMode(ChatListMode::Guests);
    state->askDelete(0);
    ASSERT_TRUE(waitUntil([&] { return shown(u"removeGuest"_s); }));
    EXPECT_FALSE(shown(u"deleteForMe"_s));
    EXPECT_FALSE(shown(u"deleteForBoth"_s));
    state->cancelDelete();
}

TEST_F(ConversationsViews, InviteSomeoneShowsOnlyAfterTheFirstLoadAndEachVisitStartsAfresh)
{
    // Replaces the answer from SetUp, so the first load succeeds with nobody in it.
    server.answer("GET", "/people", Answer::json("[]"));
    show();
    EXPECT_FALSE(shown(u"emptyListText"_s));
    run(model->load());
    EXPECT_TRUE(waitUntil([&] { return textOf(u"emptyListText"_s) == u"Invite someone"_s; }));

    server.answer("GET", "/people", Answer::json(people));
    run(model->load());
    // The query, the choice and the folder are all moved off their starting values, so the checks
    // after the second show() cannot pass by chance.
    state->setQuery(u"lea"_s);
    state->choose(0);
    state->setMode(ChatListMode::Archive);
    // Leaving the tab destroys the screen; coming back makes a new one.
    show();
    // `state` now points to the new screen's section. The models are the same and still loaded, so
    // only what the person did on the screen is forgotten.
    EXPECT_EQ(state->query(), u""_s);
    EXPECT_EQ(state->mode(), ChatListMode::Chats);
    EXPECT_EQ(state->chosenKey(), u""_s);
    EXPECT_TRUE(shown(u"choosePlaceholder"_s));
}

TEST_F(ConversationsViews, AFailedPeopleLoadSaysWhyInTheListAndTryAgainLoadsIt)
{
    server.answer("GET", "/people", Answer::error(503, u"The service is busy."_s));
    // The same failing answer serves both rounds: each makes a new screen, loads again and must
    // show the error in its own layout direction.
    for (const bool rightToLeft : { false, true }) {
        show(rightToLeft);
        run(model->load());
        ASSERT_TRUE(waitUntil([&] { return shown(u"peopleLoadError"_s); }));
        EXPECT_EQ(textOf(u"peopleLoadError"_s), model->errorText());
        EXPECT_FALSE(shown(u"emptyListText"_s));
        EXPECT_FALSE(
            picture(rightToLeft ? u"conversations-load-failed-ar"_s : u"conversations-load-failed-en"_s).isNull());
    }
    server.answer("GET", "/people", Answer::json(people));
    // The retry button is looked for inside the error item, so a button of the same name elsewhere
    // cannot be clicked by mistake. Six people in the model show that the list was really fetched
    // again.
    test::mouseClick(test::findItem(find(u"peopleLoadError"_s), u"retryButton"));
    ASSERT_TRUE(waitUntil([&] { return model->people().size() == 6; }));
    EXPECT_TRUE(waitUntil([&] { return !shown(u"peopleLoadError"_s); }));
    EXPECT_FALSE(shown(u"emptyListText"_s));
}

TEST_F(ConversationsViews, RequestsScreenBlocksAfterConfirmationAndAnswerOpensTheSender)
{
    loadModels();
    show();
    state->openRequests();
    ASSERT_TRUE(waitUntil([&] { return shown(u"requestCard-r1"_s); }));
    picture(u"conversations-requests-en"_s);

    // A refused decline shows the service's words.
    server.answerOnce("POST", "/requests/r1/decline", Answer::error(403, u"Not allowed now"_s));
    QQuickItem* decline = findItem(find(u"requestCard-r1"_s), u"declineRequest"_s);
    ASSERT_TRUE(clickWhenPlaced(*scene.window(), decline, QPointF(20, 10)));
    EXPECT_TRUE(waitUntil([&] { return textOf(u"requestsProblem"_s) == u"Not allowed now"_s; }));
    picture(u"conversations-requests-problem-en"_s);

    // Block asks first; the confirmation removes both requests of Sofia.
    server.answer("POST", "/people/s2/block", Answer::json(R"({"ok":true})"));
    QQuickItem* block = findItem(find(u"requestCard-r2"_s), u"blockRequest"_s);
    ASSERT_TRUE(clickWhenPlaced(*scene.window(), block, QPointF(10, 8)));
    ASSERT_TRUE(waitUntil([&] { return shown(u"confirmBlock"_s); }));
    EXPECT_EQ(textOf(u"blockTitle"_s), u"Block Sofia Rossi?"_s);
    ASSERT_TRUE(clickWhenPlaced(*scene.window(), find(u"confirmBlock"_s), QPointF(20, 10)));
    // The model drops from three requests to one, and the card is waited for as well because the
    // view follows the model a little later.
    EXPECT_TRUE(waitUntil([&] { return requests->count() == 1 && !find(u"requestCard-r2"_s); }));
    EXPECT_TRUE(waitUntil([&] { return !shown(u"requestsProblem"_s); }));

    // "Answer" opens the sender's conversation in the slot.
    QQuickItem* answer = findItem(find(u"requestCard-r1"_s), u"answerRequest"_s);
    // Olu has no row in the people list, so the title comes from the request. It came without a
    // page, so the key is the bare "s1".
    ASSERT_TRUE(clickWhenPlaced(*scene.window(), answer, QPointF(20, 10)));
    EXPECT_TRUE(waitUntil([&] { return textOf(u"personTitleText"_s) == u"Olu Adeyemi"_s; }));
    EXPECT_EQ(state->chosenKey(), u"s1"_s);
    EXPECT_FALSE(state->showRequests());

    // Answering does not remove a request, so r1 would still be listed. The service has to give an
    // empty list before the empty text can show.
    server.answer("GET", "/requests", Answer::json("[]"));
    run(requests->load());
    state->openRequests();
    EXPECT_TRUE(waitUntil([&] { return shown(u"noRequests"_s); }));
    picture(u"conversations-requests-empty-en"_s);
}

TEST_F(ConversationsViews, PicturesInEnglishAndArabic)
{
    history()->insertNote(stored(u"n1"_s, "2026-12-16T08:00:00Z", false, false, u"À jeudi alors !"_s), u"u4"_s);
    loadModels();
    for (const auto& [language, rtl] : { std::pair { "en", false }, std::pair { "ar", true } }) {
        const QString suffix = u"-"_s + QString::fromLatin1(language);
        // The language is set before the screen is made, so all its texts are created in that
        // language.
        scene.useLanguage(QString::fromLatin1(language));
        show(rtl);
        state->choose(0);
        ASSERT_TRUE(waitUntil([&] { return shown(u"chosenTitle"_s); }));
        picture(u"conversations-list"_s + suffix);
        state->setMode(ChatListMode::Guests);
        state->choose(0);
        picture(u"conversations-guests"_s + suffix);
        // Yusuf is archived only so that the Archive picture has a row. He is put back below, so
        // the Arabic round starts from the same lists as the English one.
        run(model->setArchived(person("u4", "Yusuf Demir"), true));
        state->setMode(ChatListMode::Archive);
        picture(u"conversations-archive"_s + suffix);
        run(model->setArchived(person("u4", "Yusuf Demir"), false));
        state->setMode(ChatListMode::Chats);
        state->askDelete(1);
        ASSERT_TRUE(waitUntil([&] { return shown(u"deleteTitle"_s); }));
        picture(u"conversations-delete-dialog"_s + suffix);
        state->cancelDelete();
        state->openRequests();
        ASSERT_TRUE(waitUntil([&] { return shown(u"requestCard-r1"_s); }));
        picture(u"conversations-requests"_s + suffix);

        // The person pieces on their own.
        QVariantList faces;
        // The loop variable is a const reference into a temporary list, so each person is copied
        // before the language is set. The default Person has no id and stands for a guest, and
        // needs a name too.
        for (const Person& p : { person("u1", "Lea Martin"), person("u2", "Kenji Sato", "PG"), Person() }) {
            Person shownPerson = p;
            if (!p.id) {
                shownPerson.name = u"Guest Anna"_s;
                shownPerson.lang = u"de"_s;
            } else {
                shownPerson.lang = u"fr"_s;
            }
            faces.append(QVariant::fromValue(PersonFace::of(shownPerson, QString::fromLatin1(language))));
        }
        // This replaces the conversations screen, so `state` must not be used again until the next
        // round calls show().
        ASSERT_TRUE(scene.show(Scene::sourceFile("tests/conversations/PersonPieces.qml"),
            { { u"rightToLeft"_s, rtl }, { u"faces"_s, faces } }, Scene::rootItemSize));
        EXPECT_FALSE(picture(u"conversations-person-pieces"_s + suffix).isNull());
    }
}

namespace {

// The section as the signed-in window makes it: a Loader makes the section's
// file with the session and the modal presenter, and the section takes the
// session's models (already loaded, as they are when a person opens the tab)
// once it is made.
class SectionAsShown : public ConversationsViews
{
protected:
    // The base makes the models and the answers first, because the session built below is given
    // pointers to those models.
    void SetUp() override
    {
        ConversationsViews::SetUp();
        // The test's own models stand in for the session's: still the test's
        // when QML has asked for them (the session's own are its children).
        const auto entry = [](const char* name, QObject* object, SectionModel* model) {
            // QML may otherwise take ownership of an object without a parent and let its garbage
            // collector delete it, and the fixture's unique_ptr would then delete it a second
            // time.
            QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
            return SectionModelEntry { QString::fromLatin1(name), SectionModelEntry::Start::inTurn,
                [object, model](AppModel&, QObject*) {
                    return std::pair { object, model };
                } };
        };
        home = std::make_unique<HomeSession>(*app,
            QList<SectionModelEntry> { entry("people", model.get(), model.get()),
                entry("requests", requests.get(), requests.get()), entry("calls", calls.get(), calls.get()) },
            HomeSession::Seams { [] {}, [] {}, [](int) {} });
        run(home->start());
    }
    void TearDown() override
    {
        // The order goes from user to used: the scene holds the session and the session holds the
        // models, so they are let go in that order.
        scene.close();
        home.reset();
        ConversationsViews::TearDown();
    }

    // The section of the window at its default or its smallest size (the
    // window less the rail and its divider).
    void showSection(QSize size, bool rightToLeft)
    {
        ASSERT_TRUE(scene.show(Scene::sourceFile("tests/conversations/SectionHarness.qml"),
            { { u"session"_s, QVariant::fromValue(home.get()) },
                { u"screen"_s, QUrl(u"qrc:/qt/qml/Kirun/Conversations/MacPeople.qml"_s) },
                { u"rightToLeft"_s, rightToLeft }, { u"width"_s, size.width() }, { u"height"_s, size.height() } },
            Scene::rootItemSize));
    }

    // Whether a person sees the item: shown, not empty, and wholly inside
    // `frame` (the list it scrolls in, or the window).
    static bool seenIn(QQuickItem* item, QQuickItem* frame)
    {
        // The shown check comes first because the size is read through the pointer right after it.
        // An item without width or height would pass the containment test below although there is
        // nothing to see.
        if (!test::shown(item) || item->width() <= 0 || item->height() <= 0)
            return false;
        const QRectF rect = item->mapRectToScene(item->boundingRect());
        // Half a pixel is allowed on each side for fractional positions. With a frame that ends at
        // 640, an item ending at 640.4 counts as inside and one ending at 640.6 does not.
        const QRectF inside = frame->mapRectToScene(frame->boundingRect()).adjusted(-0.5, -0.5, 0.5, 0.5);
        return inside.contains(rect);
    }
    bool seen(const QString& name) const
    {
        const QList<QQuickItem*> items = scene.allVisible(name);
        return !items.isEmpty() && seenIn(items.first(), scene.window()->contentItem());
    }
    // A click at the middle of the item of that name, once a person sees it.
    void clickSeen(const QString& name)
    {
        // The wait also guarantees that the list read on the next line has a first item. The name
        // is printed on failure, since many steps share this helper.
        ASSERT_TRUE(waitUntil([&] { return seen(name); })) << name.toStdString();
        mouseClick(scene.allVisible(name).first());
    }

    std::unique_ptr<HomeSession> home;
};

} // namespace

// Each time the tab opens, the list starts at its top with the requests and
// LinkedIn rows and the planned-call mark; a click on a conversation, on
// "Answer" and on the LinkedIn row each fills the pane, with nothing for the
// QML engine to complain about.
TEST_F(SectionAsShown, ClicksOpenTheConversationTheRequestsAndTheLinkedInContacts)
{
    struct Case
    {
        QSize size;
        const char* language;
    };
    for (const Case& c : { Case { { 1099, 800 }, "en" }, Case { { 819, 640 }, "en" }, Case { { 1099, 800 }, "ar" },
             Case { { 819, 640 }, "ar" } }) {
        // Gives names such as "-1099-en" and "-819-ar", which keep the four cases apart in the
        // pictures and in failure messages.
        const QString suffix = u"-%1-%2"_s.arg(c.size.width()).arg(QString::fromLatin1(c.language));
        SCOPED_TRACE(suffix.toStdString());
        scene.useLanguage(QString::fromLatin1(c.language));
        // Made before the section is shown, so warnings from loading the QML count too, and made
        // anew for each case so that one case's warnings do not fail the next.
        QmlWarnings warnings;
        // The second round makes the section again over the same session and models, as when a
        // person comes back to the tab. The list must again start at its top.
        for (int visit = 0; visit < 2; ++visit) {
            showSection(c.size, QString::fromLatin1(c.language) == u"ar"_s);
            QQuickItem& list = scene.need(u"chatList"_s);
            EXPECT_TRUE(waitUntil([&] { return seenIn(scene.item(u"requestsRow"_s), &list); }));
            EXPECT_TRUE(seenIn(scene.item(u"linkedInRow"_s), &list));
            // The mark comes from the call planned with u1 and must lie wholly inside the list,
            // with text in it, so an empty or cut-off label fails.
            EXPECT_TRUE(waitUntil([&] {
                QQuickItem* mark = findItem(scene.item(u"talkRow-u1"_s), u"plannedLabel"_s);
                return seenIn(mark, &list) && !test::textOf(mark).isEmpty();
            }));
        }
        picture(u"conversations-section"_s + suffix);

        clickSeen(u"talkRow-u1"_s);
        EXPECT_TRUE(waitUntil([&] { return seen(u"personView"_s) && seen(u"composerField"_s); }));
        EXPECT_EQ(textOf(u"personTitleText"_s), u"Lea Martin"_s);
        picture(u"conversations-section-conversation"_s + suffix);

        clickSeen(u"requestsRow"_s);
        ASSERT_TRUE(waitUntil([&] { return seen(u"requestCard-r1"_s); }));
        QQuickItem* answer = findItem(find(u"requestCard-r1"_s), u"answerRequest"_s);
        // The button is waited for separately, since a card can be in view before its buttons have
        // their final place.
        ASSERT_TRUE(waitUntil([&] { return seenIn(answer, scene.window()->contentItem()); }));
        mouseClick(answer);
        // The title is part of the wait because the pane showed Lea before, and the view alone
        // would not prove that the person has changed.
        EXPECT_TRUE(
            waitUntil([&] { return seen(u"personView"_s) && textOf(u"personTitleText"_s) == u"Olu Adeyemi"_s; }));

        clickSeen(u"linkedInRow"_s);
        EXPECT_TRUE(waitUntil([&] { return seen(u"linkedInContacts"_s); }));
        picture(u"conversations-section-linkedin"_s + suffix);
        // Leaves 100 ms for delayed bindings and loaders to report before the warnings are
        // counted.
        spin(std::chrono::milliseconds(100));
        warnings.expectNone("the conversations section");
    }
}
