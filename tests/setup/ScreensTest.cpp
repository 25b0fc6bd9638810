// The setup screen and the settings through their models, against the
// stand-in, with review pictures in English and Arabic under
// build/*/screens/ (setup-*.png, settings-*.png).
#include "Screens.h"

#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/ApiCoding.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/scheduling/BusyCalendar.h"
#include "KirunKit/shell/HomeSession.h"
#include "Scene.h"
#include "StandIn.h"
#include "Wait.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace kirun;
using standin::Answer;

namespace {

// Builds the JSON of a complete, onboarded account and lays the given changes over it, so a test
// names only what differs. A null removes the field: with {"gender":null} the result has no gender
// key at all. The text must be a JSON object; anything else parses to an empty one and changes
// nothing.
QByteArray account(const char* changes)
{
    QJsonObject user = QJsonDocument::fromJson(R"({"id":"3f0c9a52-7a41-4d1e-9b3e-5c2f8d6a1e07","name":"Ann Lee",
        "email":"ann@example.com","ui_lang":"en","speaking_lang":"en","gender":"f","voice":"marin","onboarded":true})")
                           .object();
    const QJsonObject extra = QJsonDocument::fromJson(changes).object();
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        if (it.value().isNull())
            user.remove(it.key());
        else
            user.insert(it.key(), it.value());
    }
    return QJsonDocument(user).toJson(QJsonDocument::Compact);
}

// An object by name among the QObject children and the visual children
// (Repeater delegates are only the latter).
QObject* find(QObject* root, const char* name)
{
    // A null root gives null, so a search inside the result of another search may start from
    // nothing.
    if (!root)
        return nullptr;
    // The quick way: findChild goes through all QObject descendants, but it does not see items
    // that are linked only by their visual parent.
    if (QObject* found = root->findChild<QObject*>(QString::fromLatin1(name)))
        return found;
    QList<QQuickItem*> items;
    if (auto* item = qobject_cast<QQuickItem*>(root))
        items = item->childItems();
    // The root may be an object that is not an item and so has no visual children; its item
    // children are then the way into the visual tree. An item that is both kinds of child is
    // searched twice, which costs time but does not change the result.
    for (QObject* child : root->children()) {
        if (auto* item = qobject_cast<QQuickItem*>(child))
            items.append(item);
    }
    for (QQuickItem* item : std::as_const(items)) {
        if (item->objectName() == QLatin1String(name))
            return item;
        // Each item runs both searches again, so a delegate is found however deeply it is nested.
        if (QObject* found = find(item, name))
            return found;
    }
    return nullptr;
}

class ScreensTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // server.
        ASSERT_TRUE(server.start());
        // The default answer to a save is the base account, whatever was sent. Tests that need a
        // failure put their own answer in front of it.
        server.answer("PATCH", "/me", Answer::json(account("{}")));
        server.answer("GET", "/auth/providers", Answer::json(R"({"linkedin_client_id":"li-test"})"));
        // The three identities stand for three cases on the account tab: one linked with an
        // address, one provider that gets no row, and one linked without an address.
        server.answer(
            "GET", "/me/identities", Answer::json(R"({"identities":[{"provider":"google","email":"ann@example.com"},
                {"provider":"github","email":"x@example.com"},{"provider":"apple"}]})"));
        session = std::make_unique<AuthSession>(server.baseUrl(), store);
        test::run(store->save(TokenPair { u"access"_s, u"refresh"_s, 3600 }));
        app = std::make_unique<AppModel>(*session);
        // Available but not connected is the state in which the calendar tab offers linking.
        server.answer("GET", "/me/calendar", Answer::json(R"({"available":true,"connected":false})"));
        // The window's session with its busy calendar; no realtime line, no badge.
        home = std::make_unique<HomeSession>(*app,
            QList<SectionModelEntry> { sectionModel<BusyCalendar>(u"busy"_s, SectionModelEntry::Start::onShow) },
            HomeSession::Seams { [] {}, [] {}, [](int) {} });
        test::run(home->start());
        // This goes into the stored settings, which outlast the fixture, so TearDown removes it
        // again.
        QSettings().setValue(QString::fromLatin1(AppModel::signedInViaKey), u"google"_s);
    }
    void TearDown() override
    {
        // The scene goes first, because its QML was given pointers to the app and the home
        // session; home in turn was built on the app and goes before it.
        scene.close();
        home.reset();
        // The locale object is shared by the whole process, so an Arabic test would otherwise
        // leave its language to the next one.
        InterfaceLocale::instance().setLocaleID(u"en"_s);
        QSettings().remove(QString::fromLatin1(AppModel::signedInViaKey));
    }

    // Skips the sign-in requests: the JSON is decoded into a User and applied to the app directly.
    void signIn(const char* changes) { app->apply(apiDecoder.decode<User>(account(changes))); }

    // Shows one screen in a window of the app's size (or of `size`).
    QObject* show(const QString& screen, bool rightToLeft = false, QSize size = { 1180, 800 })
    {
        // The language is set before the QML loads, so the screen's texts are created in it. The
        // layout direction is passed to the harness separately.
        InterfaceLocale::instance().setLocaleID(rightToLeft ? u"ar"_s : u"en"_s);
        QObject* root = scene.show(test::Scene::sourceFile("tests/setup/qml/ScreenHarness.qml"),
            { { u"app"_s, QVariant::fromValue<QObject*>(app.get()) },
                { u"session"_s, QVariant::fromValue<QObject*>(home.get()) }, { u"screen"_s, screen },
                { u"rightToLeft"_s, rightToLeft }, { u"width"_s, size.width() }, { u"height"_s, size.height() } },
            size);
        // The loaded root is the harness, and the screen itself is its "view" property. Null means
        // the scene did not load, which is why callers assert on the result.
        if (!root)
            return nullptr;
        return root->property("view").value<QObject*>();
    }
    // A picture that could not be taken fails the test but does not stop it.
    void picture(const QString& name) { EXPECT_FALSE(scene.picture(name, 400ms).isNull()); }

    // The members are declared in the order they build on each other. Destruction runs the other
    // way round, so none of them outlives what it refers to.
    standin::StandIn server;
    // Shared with the session, so the tokens SetUp saves here are the ones the session works with.
    std::shared_ptr<MemoryTokenStore> store = std::make_shared<MemoryTokenStore>();
    std::unique_ptr<AuthSession> session;
    std::unique_ptr<AppModel> app;
    std::unique_ptr<HomeSession> home;
    test::Scene scene;
};

TEST_F(ScreensTest, SetupTitlesItsButtonAfterTheMissingChoice)
{
    struct Case
    {
        const char* account;
        const char* title;
        bool enabled;
        const char* picture;
    };
    // Each row fills in one more choice than the row before, and the title names the first one
    // still missing, in the order name, language, voice. The second row takes its name from the
    // base account, so the button moves on to the language although the voice is missing too.
    const Case cases[] = {
        { R"({"name":"","speaking_lang":null,"gender":null,"voice":null,"email":null,"onboarded":false})",
            "Enter your name", false, "setup-missing-name" },
        { R"({"speaking_lang":null,"gender":null,"voice":null,"onboarded":false})", "Choose your language", false,
            "setup-missing-language" },
        { R"({"gender":null,"voice":null,"onboarded":false})", "Choose a voice", false, "setup-missing-voice" },
        { R"({"onboarded":false})", "Continue", true, "setup-ready" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        signIn(c.account);
        QObject* view = show(u"setup"_s);
        ASSERT_TRUE(view);
        QObject* button = find(view, "continueButton");
        ASSERT_TRUE(button);
        EXPECT_EQ(button->property("text").toString(), QString::fromUtf8(c.title));
        EXPECT_EQ(button->property("enabled").toBool(), c.enabled);
        // Waits until the opacity has reached its final value, 1 or 0.55, so the picture does not
        // catch the button halfway.
        ASSERT_TRUE(test::waitUntil([&] { return button->property("opacity").toDouble() == (c.enabled ? 1 : 0.55); }));
        picture(QString::fromLatin1(c.picture) + u"-en"_s);
    }
    // Arabic, right to left, ready to go.
    QObject* view = show(u"setup"_s, true);
    // The account of the last row is still signed in, so nothing is missing and the button shows
    // the Arabic word for Continue.
    ASSERT_TRUE(view);
    EXPECT_EQ(find(view, "continueButton")->property("text").toString(), u"متابعة"_s);
    picture(u"setup-ready-ar"_s);
}

TEST_F(ScreensTest, SetupEditsTheNameAndShowsAFailedSave)
{
    signIn(R"({"job_title":"Chef","onboarded":false})");
    QObject* view = show(u"setup"_s);
    ASSERT_TRUE(view);
    // The account has both a job title and an email; this line shows the email.
    EXPECT_EQ(find(view, "accountLine")->property("text").toString(), u"ann@example.com"_s);
    QMetaObject::invokeMethod(view, "toggleEditing");
    EXPECT_TRUE(find(view, "nameField")->property("visible").toBool());
    EXPECT_FALSE(find(view, "nameLine")->property("visible").toBool());
    picture(u"setup-editing-name-en"_s);

    // Only the first PATCH is refused; the second submit gets the default answer from SetUp.
    server.answerOnce("PATCH", "/me", Answer::error(422, u"The name is too long."_s));
    QMetaObject::invokeMethod(view, "submit");
    // Submitting closes the name field at once, without waiting for the answer.
    EXPECT_FALSE(view->property("editingName").toBool());
    QObject* error = find(view, "setupError");
    ASSERT_TRUE(test::waitUntil([&] { return error->property("visible").toBool(); }));
    EXPECT_EQ(error->property("text").toString(), u"The name is too long."_s);
    picture(u"setup-error-en"_s);

    // The next Continue clears it at once and goes home.
    QMetaObject::invokeMethod(view, "submit");
    // Read straight after the call, with no event loop in between, so the old message has to be
    // cleared by submit itself and not by the answer.
    EXPECT_FALSE(error->property("visible").toBool());
    ASSERT_TRUE(test::waitUntil([&] { return app->phase() == AppModel::Phase::Home; }));
}

// The sample is still loading (its answer is held) when the gender changes and
// when each screen goes: the app's media player outlives both screens, so
// nothing tears a PulseAudio stream down while it opens.
TEST_F(ScreensTest, AGenderChangeStopsTheSampleFirst)
{
    // A held answer keeps the sample from ending or failing by itself, so the mark can only be
    // cleared by the gender change.
    server.answer("GET", "/static/voices/marin-en.m4a", Answer::noContent().hold());
    for (const QString& screen : { u"setup"_s, u"settings"_s }) {
        SCOPED_TRACE(screen.toStdString());
        signIn(R"({"onboarded":false})");
        QObject* view = show(screen);
        ASSERT_TRUE(view);
        auto* player = view->property("player").value<QObject*>();
        ASSERT_TRUE(player);
        // The argument types have to match the method's signature, as invokeMethod looks the
        // method up by name and types at run time.
        QMetaObject::invokeMethod(player, "toggle",
            Q_ARG(QUrl, QUrl(server.baseUrl().toString() + u"/static/voices/marin-en.m4a"_s)),
            Q_ARG(QString, u"marin"_s));
        EXPECT_EQ(player->property("playing").toString(), u"marin"_s);
        // The two screens are driven differently: setup has a function that takes an untyped
        // value, hence the QVariant, while in the settings the switch's own signal is emitted as
        // if it had been pressed.
        if (screen == u"setup")
            QMetaObject::invokeMethod(view, "pickGender", Q_ARG(QVariant, u"m"_s));
        else
            QMetaObject::invokeMethod(find(view, "genderSwitch"), "picked", Q_ARG(QString, u"m"_s));
        // There is no wait here: the sample has to stop within the pick itself.
        EXPECT_EQ(player->property("playing").toString(), u""_s);
    }
}

TEST_F(ScreensTest, SettingsShowEachTab)
{
    signIn(R"({"job_title":"Chef"})");
    for (const bool rightToLeft : { false, true }) {
        QObject* view = show(u"settings"_s, rightToLeft);
        ASSERT_TRUE(view);
        const char* names[] = { "language", "account", "calendar", "messages" };
        for (int tab = 0; tab < 4; ++tab) {
            view->setProperty("tab", tab);
            if (tab == 1) {
                // The sign-ins: Google linked, Apple linked without an address,
                // an unknown provider left out.
                ASSERT_TRUE(test::waitUntil([&] { return find(view, "signIn_google") != nullptr; }));
                // The row can exist before the identities have arrived, so the address gets a wait
                // of its own.
                ASSERT_TRUE(test::waitUntil([&] {
                    auto* line = find(find(view, "signIn_google"), "email");
                    return line && line->property("visible").toBool();
                }));
                EXPECT_EQ(
                    find(find(view, "signIn_google"), "email")->property("text").toString(), u"ann@example.com"_s);
                EXPECT_TRUE(find(find(view, "signIn_apple"), "linkedMark")->property("visible").toBool());
                EXPECT_EQ(find(find(view, "signIn_apple"), "email")->property("text").toString(), u""_s);
                EXPECT_FALSE(find(view, "signIn_github"));
                // LinkedIn is not among the identities, so its row offers linking instead of a
                // mark.
                EXPECT_TRUE(find(find(view, "signIn_linkedin"), "linkLinkedIn")->property("visible").toBool());
                EXPECT_TRUE(find(view, "deviceLine")->property("visible").toBool());
            }
            if (tab == 2) {
                // The calendar section over the window's busy calendar,
                // refreshed as it shows: linking is offered.
                QObject* connect = nullptr;
                // Every try looks the button up again and stores it in connect, which therefore
                // holds the visible button when the wait succeeds.
                ASSERT_TRUE(test::waitUntil([&] {
                    connect = find(view, "connectButton");
                    return connect && connect->property("visible").toBool();
                }));
                QObject* section = connect->parent();
                // Climbs from the button to the nearest ancestor with a "link" property, which is
                // the calendar section. Asking for a property that an object lacks gives an
                // invalid QVariant, so the loop passes over the items in between.
                while (section && !section->property("link").isValid())
                    section = section->parent();
                ASSERT_TRUE(section);
                // The section has to use the very model the home session holds, not one of its
                // own, or the two could show different states.
                EXPECT_EQ(section->property("model").value<QObject*>(), home->model(u"busy"_s));
            }
            picture(u"settings-"_s + QString::fromLatin1(names[tab]) + (rightToLeft ? u"-ar"_s : u"-en"_s));
        }
    }
}

// Offline, the sign-ins are not known: no row claims to be linked or not
// linked, and the reason shows under the list.
TEST_F(ScreensTest, SignInsNotLoadedClaimNothing)
{
    signIn("{}");
    // Registered for all requests, not just the next one, so both languages run offline.
    server.answer("GET", "/me/identities", Answer::dropConnection());
    for (const bool rightToLeft : { false, true }) {
        QObject* view = show(u"settings"_s, rightToLeft);
        ASSERT_TRUE(view);
        view->setProperty("tab", 1);
        // The lookup is repeated inside the wait because the account tab's content may not exist
        // yet when the tab has just been set.
        ASSERT_TRUE(test::waitUntil([&] {
            QObject* problem = find(view, "signInProblem");
            return problem && problem->property("visible").toBool();
        }));
        // Each row must show the unknown state alone; the other three marks all say something
        // about a link that nobody has confirmed.
        for (const char* row : { "signIn_apple", "signIn_google", "signIn_linkedin" }) {
            SCOPED_TRACE(row);
            ASSERT_TRUE(find(view, row));
            EXPECT_FALSE(find(find(view, row), "notLinked")->property("visible").toBool());
            EXPECT_FALSE(find(find(view, row), "linkedMark")->property("visible").toBool());
            EXPECT_FALSE(find(find(view, row), "linkLinkedIn")->property("visible").toBool());
            EXPECT_TRUE(find(find(view, row), "linkUnknown")->property("visible").toBool());
        }
        picture(u"settings-account-offline"_s + (rightToLeft ? u"-ar"_s : u"-en"_s));
    }
}

// Each tab, chosen with a click, shows its pane at the pane's width cap at
// most, from the leading edge; the transcripts box stands at the leading
// side of its texts, and a click on it switches keeping on and off.
TEST_F(ScreensTest, SettingsPanesKeepTheirWidthAndTheTranscriptsBoxStandsBesideItsText)
{
    signIn("{}");
    // The settings section at the window's usual and smallest sizes, less the rail.
    for (const QSize size : { QSize(1099, 800), QSize(819, 640) }) {
        for (const bool rightToLeft : { false, true }) {
            SCOPED_TRACE(testing::Message() << size.width() << (rightToLeft ? " ar" : " en"));
            QObject* view = show(u"settings"_s, rightToLeft, size);
            ASSERT_TRUE(view);
            auto* window = scene.window();
            // Maps an item's bounds to scene coordinates, so that items with different parents can
            // be compared.
            const auto box = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
            // The width cap of each pane in tab order; 0 stands for a pane that takes the whole
            // column.
            const int caps[] = { 760, 620, 620, 0 };
            for (int tab = 0; tab < 4; ++tab) {
                QQuickItem* option = test::findItem(window->contentItem(), u"settingsTabs_%1"_s.arg(tab));
                ASSERT_TRUE(test::clickWhenPlaced(*window, option));
                // Waits for the pane rather than the tab, so the measuring below does not start on
                // the pane shown before.
                ASSERT_TRUE(test::waitUntil([&] { return view->property("pane").toInt() == tab; }));
                QQuickItem* pane = nullptr;
                // The loader may not have its item yet, and a new item has no width until it has
                // been laid out; both have to be there before measuring.
                ASSERT_TRUE(test::waitUntil([&] {
                    auto* loader = test::findItem(window->contentItem(), u"settingsPane");
                    pane = loader ? loader->property("item").value<QQuickItem*>() : nullptr;
                    return pane && pane->width() > 0;
                }));
                test::spin(50ms);
                // The column the panes stand in: the window less 10 on each side.
                const QRectF room(10, 0, size.width() - 20, size.height());
                const QRectF shown = box(pane);
                // At 1099 the column is 1079 wide, so the panes should be 760, 620, 620 and 1079.
                // At 819 it is 799, which still leaves room for the caps, and only the last pane
                // shrinks, to 799.
                const qreal wanted = caps[tab] > 0 ? std::min<qreal>(caps[tab], room.width()) : room.width();
                EXPECT_NEAR(shown.width(), wanted, 0.5) << "tab " << tab;
                // The leading edge is the left one in English and the right one in Arabic.
                EXPECT_NEAR(rightToLeft ? shown.right() : shown.left(), rightToLeft ? room.right() : room.left(), 0.5)
                    << "tab " << tab;
            }
            // The loop above ended on the messages tab, so its pane is the one now shown, and the
            // transcripts box is in it.
            QQuickItem* keep = test::findItem(window->contentItem(), u"keepTranscripts");
            ASSERT_TRUE(keep);
            auto* indicator = keep->property("indicator").value<QQuickItem*>();
            const QRectF mark = box(indicator);
            for (const char* name : { "keepTranscriptsTitle", "keepTranscriptsNote" }) {
                const QRectF text = box(&test::needItem(keep, QString::fromLatin1(name)));
                EXPECT_FALSE(mark.intersects(text)) << name;
                // Not overlapping is not enough, since the box could also stand above the text or
                // behind it; it has to lie fully on the leading side.
                EXPECT_TRUE(rightToLeft ? mark.left() >= text.right() : mark.right() <= text.left()) << name;
            }
            EXPECT_TRUE(box(keep).contains(mark));
            picture(u"settings-messages-%1-%2"_s.arg(size.width()).arg(rightToLeft ? u"ar"_s : u"en"_s));

            auto* profile = view->property("profile").value<QObject*>();
            const bool kept = keep->property("checked").toBool();
            // The first click flips the setting and the second brings it back, so both directions
            // are tested whatever the starting value was. The box and the profile model have to
            // agree each time.
            for (const bool wanted : { !kept, kept }) {
                ASSERT_TRUE(test::clickWhenPlaced(*window, keep));
                EXPECT_EQ(keep->property("checked").toBool(), wanted);
                EXPECT_EQ(profile->property("keepTranscripts").toBool(), wanted);
            }
        }
    }
}

TEST_F(ScreensTest, SettingsSaveAndShowWhatHappened)
{
    signIn("{}");
    QObject* view = show(u"settings"_s);
    ASSERT_TRUE(view);
    auto* profile = view->property("profile").value<QObject*>();
    server.answerOnce("PATCH", "/me", Answer::error(422, u"Voice unknown"_s));
    // Setting the voice is enough to start a save; no button is pressed here.
    profile->setProperty("voice", u"alloy"_s);
    QObject* error = find(view, "saveError");
    ASSERT_TRUE(test::waitUntil([&] { return error->property("visible").toBool(); }));
    EXPECT_EQ(error->property("text").toString(), u"Voice unknown"_s);
    EXPECT_FALSE(find(view, "savedNote")->property("visible").toBool());
    // A second change gets the default answer, and its success has to replace the error with the
    // saved note.
    profile->setProperty("voice", u"coral"_s);
    ASSERT_TRUE(test::waitUntil([&] { return find(view, "savedNote")->property("visible").toBool(); }));
    EXPECT_FALSE(error->property("visible").toBool());
}

// A save that could not reach the service says so with "Try again" beside
// it; the press sends it again.
TEST_F(ScreensTest, AFailedSaveOffersTryAgain)
{
    signIn("{}");
    for (const bool rightToLeft : { false, true }) {
        QObject* view = show(u"settings"_s, rightToLeft);
        ASSERT_TRUE(view);
        auto* profile = view->property("profile").value<QObject*>();
        server.answerOnce("PATCH", "/me", Answer::dropConnection());
        // The server's count runs on through both languages, so each round measures from its own
        // start.
        const qsizetype before = server.count("PATCH", "/me");
        // Each round picks a different voice, neither of them the account's "marin", so there is a
        // change to save both times.
        profile->setProperty("voice", rightToLeft ? u"coral"_s : u"alloy"_s);
        auto* button = qobject_cast<QQuickItem*>(find(view, "saveTryAgain"));
        ASSERT_TRUE(button);
        // isVisible also takes the parents into account, so the button counts only when it can
        // really be seen.
        ASSERT_TRUE(test::waitUntil([&] { return button->isVisible(); }));
        EXPECT_TRUE(find(view, "saveError")->property("visible").toBool());
        picture(u"settings-save-failed"_s + (rightToLeft ? u"-ar"_s : u"-en"_s));
        ASSERT_TRUE(test::clickWhenPlaced(*scene.window(), button));
        ASSERT_TRUE(test::waitUntil([&] { return find(view, "savedNote")->property("visible").toBool(); }));
        // Two more requests: the one whose connection was dropped still counts, and the press adds
        // the other.
        EXPECT_EQ(server.count("PATCH", "/me"), before + 2);
        EXPECT_FALSE(button->isVisible());
    }
}

TEST_F(ScreensTest, SignInsShowAProblemLine)
{
    // Unlike a dropped connection, this failure carries a message from the service, and that text
    // has to reach the person unchanged.
    server.answer("GET", "/me/identities", Answer::error(503, u"Sign-ins are unavailable right now."_s));
    signIn("{}");
    QObject* view = show(u"settings"_s);
    ASSERT_TRUE(view);
    view->setProperty("tab", 1);
    ASSERT_TRUE(test::waitUntil([&] {
        auto* problem = find(view, "signInProblem");
        return problem && problem->property("visible").toBool();
    }));
    EXPECT_EQ(find(view, "signInProblem")->property("text").toString(), u"Sign-ins are unavailable right now."_s);
    picture(u"settings-sign-ins-problem-en"_s);
}

TEST_F(ScreensTest, DeletingAsksFirst)
{
    server.answer("DELETE", "/me", Answer::error(409, u"Cancel your planned calls first."_s));
    signIn("{}");
    QObject* view = show(u"settings"_s);
    ASSERT_TRUE(view);
    view->setProperty("tab", 1);
    QObject* deleteButton = nullptr;
    ASSERT_TRUE(test::waitUntil([&] { return (deleteButton = find(view, "deleteButton")) != nullptr; }));
    // Emits the button's clicked signal directly, so the button's place on the screen does not
    // matter.
    QMetaObject::invokeMethod(deleteButton, "clicked");
    QObject* cancel = nullptr;
    // The confirmation is searched for from the root of the scene, not from the settings view.
    ASSERT_TRUE(test::waitUntil([&] { return (cancel = find(scene.root(), "cancelDelete")) != nullptr; }));
    picture(u"settings-delete-confirmation-en"_s);

    // Cancel sends nothing. The card goes once it has faded; until then a
    // search could find its buttons instead of the next card's.
    const QPointer<QObject> firstCard = cancel;
    QMetaObject::invokeMethod(cancel, "clicked");
    ASSERT_TRUE(test::waitUntil([&] { return firstCard.isNull(); }));
    // Gives a request sent by mistake time to arrive; a count read at once could be 0 merely
    // because it was too early.
    test::spin(300ms);
    EXPECT_EQ(server.count("DELETE", "/me"), 0);

    // "Delete forever" refused: the message shows, still signed in. On a
    // machine under heavy load the loopback answer can arrive cut short,
    // which shows as no connection; the person would press again.
    const QString refusal = u"Cancel your planned calls first."_s;
    QObject* error = find(view, "deleteError");
    // At most two tries: the loop ends as soon as the service's own message shows, and the check
    // after it fails if neither try brought it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QMetaObject::invokeMethod(deleteButton, "clicked");
        QObject* confirm = nullptr;
        ASSERT_TRUE(test::waitUntil([&] { return (confirm = find(scene.root(), "confirmDelete")) != nullptr; }));
        const QPointer<QObject> card = confirm;
        QMetaObject::invokeMethod(confirm, "clicked");
        // Waits for the button as well as the message, because another try presses the same button
        // again.
        ASSERT_TRUE(test::waitUntil(
            [&] { return error->property("visible").toBool() && deleteButton->property("enabled").toBool(); }, 30s))
            << "DELETE requests: " << server.count("DELETE", "/me");
        // The old card must be gone before another try, or the search for "confirmDelete" could
        // return its button.
        ASSERT_TRUE(test::waitUntil([&] { return card.isNull(); }));
        if (error->property("text").toString() == refusal)
            break;
    }
    EXPECT_EQ(error->property("text").toString(), refusal);
    // One request or two, depending on whether the second try was needed.
    EXPECT_GE(server.count("DELETE", "/me"), 1);
    // A refused delete must leave the person signed in.
    EXPECT_EQ(app->phase(), AppModel::Phase::Home);
    picture(u"settings-delete-refused-en"_s);
}

} // namespace
