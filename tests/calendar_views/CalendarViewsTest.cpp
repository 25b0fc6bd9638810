// The calendar offer and the settings' calendar section through their
// connection controller, against the stand-in with a scripted Google
// sign-in, with review pictures in English and Arabic under
// build/*/screens/ (calendar-offer-*.png, calendar-section-*.png).
#include "../planning_roads/DrawnPixels.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/scheduling/BusyCalendar.h"
#include "KirunKit/scheduling/CalendarConnect.h"
#include "KirunKit/scheduling/GoogleAuthorizer.h"
#include "Scene.h"
#include "Screens.h"
#include "StandIn.h"
#include "Wait.h"
#include "calendar/CalendarLink.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <string_view>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace kirun;
using standin::Answer;

namespace {

// Google's sign-in as the test scripts it: a server code, none, or the
// person closing it.
class ScriptedGoogle : public GoogleAuthorizer
{
public:
    // code hands back the string "server-code", noCode hands back an empty optional, and closed
    // ends the sign-in with the cancelled failure instead of a result.
    enum class Outcome { code, noCode, closed };
    Outcome outcome = Outcome::code;
    // Runs on across views and cases, because show() gives the same object to each new link. Tests
    // compare it with an earlier value or with zero.
    int signIns = 0;

    bool canPresent() const override { return true; }
    QCoro::Task<std::optional<QString>> signIn(Request) override
    {
        // Counted before the outcome is acted on, so a sign-in that the person closes still
        // counts. The tests rely on this to know that a click reached Google.
        ++signIns;
        // Thrown inside a coroutine, so the exception is kept in the task and surfaces where the
        // caller awaits it, not at the call itself.
        if (outcome == Outcome::closed)
            throw CalendarConnect::Error(CalendarConnect::Failure::cancelled);
        // Both branches of the conditional become std::optional<QString>. The noCode outcome is
        // therefore a normal return without a value, quite apart from the exception of a closed
        // sign-in.
        co_return outcome == Outcome::code ? std::optional(u"server-code"_s) : std::nullopt;
    }
    void signOut() override { }
};

// Where the views send the browser.
class BrowserSpy : public QObject
{
    Q_OBJECT
public:
    // Addresses in the order they were opened. A test that loops over cases clears the list first,
    // so that its wait sees the new case's address and not the last one's.
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices finds this by the name given in SetUp, so it has to stay a slot called
    // "open" that takes one QUrl.
    void open(const QUrl& url) { opened.append(url); }
};

// Whether the object of that name says it is visible.
bool shows(QObject* root, const char* name)
{
    // A missing object counts as not shown, so a negative check holds both for a hidden row and
    // for one that does not exist.
    QObject* object = test::findObject(root, QString::fromLatin1(name));
    return object && object->property("visible").toBool();
}

// Builds the status body by hand. calendarState(true, false) gives
// {"available":true,"connected":false,"client_id":"web-client","scope":"cal.freebusy"}.
QByteArray calendarState(bool available, bool connected, bool clientId = true)
{
    QByteArray state = "{\"available\":" + QByteArray(available ? "true" : "false")
        + ",\"connected\":" + QByteArray(connected ? "true" : "false");
    // The id and the scope come and go together. Without them the service still says the calendar
    // is available, which is the state the web page fallback is tested with.
    if (clientId)
        state += ",\"client_id\":\"web-client\",\"scope\":\"cal.freebusy\"";
    return state + "}";
}

class CalendarViewsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Linking needs the app's own client id as well as the service's. It is set for each test
        // here, and the last test takes it away to reach the fallback.
        qputenv("GIDClientID", "app-client");
        // The base URL is read right after this, so the server has to be running first. A failed
        // start ends SetUp and the test body is skipped.
        ASSERT_TRUE(server.start());
        session = std::make_unique<AuthSession>(server.baseUrl(), store);
        // The tokens are in the store before the models are built on the session, so their
        // requests go out as a signed-in user's.
        test::run(store->save(TokenPair { u"access"_s, u"refresh"_s, 3600 }));
        app = std::make_unique<AppModel>(*session);
        busy = std::make_unique<BusyCalendar>(*session);
        QDesktopServices::setUrlHandler(u"http"_s, &browser, "open");
    }
    void TearDown() override
    {
        // The scene goes first: its QML holds plain pointers to app and busy, which belong to the
        // fixture.
        scene.close();
        // The handler is global to the process and points at this fixture's spy, so it must be
        // gone before the spy is destroyed.
        QDesktopServices::unsetUrlHandler(u"http"_s);
        // The locale is a process-wide singleton. A test that ended in Arabic would otherwise pass
        // that on to the next one.
        InterfaceLocale::instance().setLocaleID(u"en"_s);
        qunsetenv("GIDClientID");
    }

    // Shows the offer or the section; the link's Google is the scripted one.
    QObject* show(const QString& view, bool rightToLeft = false)
    {
        // The previous view is closed before the locale changes and the new one loads, so pointers
        // that an earlier show() returned must not be used after this.
        scene.close();
        InterfaceLocale::instance().setLocaleID(rightToLeft ? u"ar"_s : u"en"_s);
        // The harness receives app and busy as plain QObject pointers. They stay owned by the
        // fixture and have to outlive the scene.
        QObject* root = scene.show(test::Scene::sourceFile("tests/calendar_views/qml/CalendarHarness.qml"),
            { { u"app"_s, QVariant::fromValue<QObject*>(app.get()) },
                { u"calendar"_s, QVariant::fromValue<QObject*>(busy.get()) }, { u"view"_s, view },
                { u"rightToLeft"_s, rightToLeft } },
            { 668, 300 });
        // Null tells the caller that the harness did not load. Most callers assert on the result
        // before they use it.
        if (!root)
            return nullptr;
        // The harness names the view it shows. The offer is that object itself, while the section
        // sits one step deeper, in its own "section" property.
        QObject* shown = root->property("shown").value<QObject*>();
        if (view == u"section")
            shown = shown->property("section").value<QObject*>();
        // The view makes its own link, so the scripted Google is swapped in after loading and
        // before a test clicks. The status refresh may already be running by then; it does not
        // involve Google.
        auto* link = qobject_cast<calendar::CalendarLink*>(shown->property("link").value<QObject*>());
        EXPECT_TRUE(link);
        // EXPECT_TRUE above records a failure but goes on, so the pointer is checked again before
        // use.
        if (link)
            link->setAuthorizer(google);
        return shown;
    }
    // A null image fails the test without stopping it, so a lost picture does not hide the checks
    // that follow.
    void picture(const QString& name) { EXPECT_FALSE(scene.picture(name, 300ms).isNull()); }
    // Keeps overwriting the result while it walks the requests in order, so the latest match wins.
    // With no match the returned object is empty, which a comparison with the expected body then
    // reports.
    QJsonObject lastBody(const QByteArray& method, const QByteArray& path) const
    {
        QJsonObject body;
        for (const standin::RecordedRequest& request : server.requests()) {
            if (request.method == method && request.path == path)
                body = request.json().object();
        }
        return body;
    }
    // The window's busy calendar as the service describes it.
    void calendarIs(const QByteArray& state)
    {
        // Registered before refresh() asks, and run() waits for the refresh to finish, so busy
        // already holds this state when the caller shows a view.
        server.answer("GET", "/me/calendar", Answer::json(state));
        test::run(busy->refresh());
    }

    // Members are destroyed from the last to the first: the scene before the models it shows, the
    // models before the session they refer to, and the server at the end.
    standin::StandIn server;
    std::shared_ptr<MemoryTokenStore> store = std::make_shared<MemoryTokenStore>();
    std::unique_ptr<AuthSession> session;
    std::unique_ptr<AppModel> app;
    std::unique_ptr<BusyCalendar> busy;
    std::shared_ptr<ScriptedGoogle> google = std::make_shared<ScriptedGoogle>();
    BrowserSpy browser;
    test::Scene scene;
};

// Runs the section through four status answers. Holding each answer back makes the loading state
// observable; releasing it must bring up the one expected row.
TEST_F(CalendarViewsTest, TheSectionShowsTheCalendarsStateOnceItsRefreshAnswers)
{
    struct Case
    {
        // Serves as the trace name of the case and as the middle part of the picture's file name.
        const char* picture;
        Answer answer;
        const char* shown; // the one state row
    };
    const Case cases[] = {
        { "connected", Answer::json(calendarState(true, true)), "calendarConnected" },
        { "can-connect", Answer::json(calendarState(true, false)), "connectButton" },
        { "cannot-connect", Answer::json(calendarState(false, false)), "cannotConnect" },
        // A failed status request: a new calendar stays neither connected nor offered.
        { "unreachable", Answer::error(503, u"Down for a moment"_s), "cannotConnect" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // The old view still points at the calendar that is replaced two lines below, so it has to
        // be closed first.
        scene.close();
        // The wait further down looks for a count above zero, which a request from the case before
        // would satisfy at once.
        server.clearRequests();
        // A new calendar knows nothing from the case before. This matters for "unreachable", which
        // checks what is shown when no status was ever received.
        busy = std::make_unique<BusyCalendar>(*session);
        server.answer("GET", "/me/calendar", c.answer.hold());
        QObject* section = show(u"section"_s);
        ASSERT_TRUE(section);
        // The indicator alone until the refresh answers, whatever was known.
        ASSERT_TRUE(test::waitUntil([&] { return server.count("GET", "/me/calendar") > 0; }));
        // The request has arrived and its answer is held, so the section cannot leave this state
        // before releaseAll().
        EXPECT_TRUE(shows(section, "calendarLoading"));
        for (const char* row : { "calendarConnected", "connectButton", "cannotConnect", "sectionProblem" })
            EXPECT_FALSE(shows(section, row)) << row;
        // The loading view is the same in the four cases, so one picture is enough.
        if (c.shown == std::string_view("calendarConnected"))
            picture(u"calendar-section-loading-en"_s);
        server.releaseAll();
        ASSERT_TRUE(test::waitUntil([&] { return shows(section, c.shown); }));
        EXPECT_FALSE(shows(section, "calendarLoading"));
        EXPECT_FALSE(shows(section, "sectionProblem"));
        picture(u"calendar-section-"_s + QString::fromLatin1(c.picture) + u"-en"_s);
    }
    // Replaces the 503 of the last case, so the Arabic section has a button to show.
    server.answer("GET", "/me/calendar", Answer::json(calendarState(true, false)));
    QObject* section = show(u"section"_s, true);
    ASSERT_TRUE(test::waitUntil([&] { return shows(section, "connectButton"); }));
    picture(u"calendar-section-can-connect-ar"_s);
}

// One section is taken through closing, refusal, a missing code, success, a refused disconnect and
// a disconnect. The steps build on each other: each starts from the state and the message that the
// one before left.
TEST_F(CalendarViewsTest, TheSectionConnectsAndDisconnectsTheWindowsCalendar)
{
    server.answer("GET", "/me/calendar", Answer::json(calendarState(true, false)));
    QObject* section = show(u"section"_s);
    ASSERT_TRUE(section);
    ASSERT_TRUE(test::waitUntil([&] { return shows(section, "connectButton"); }));

    // Closing Google's sign-in: nothing shown, the button works again.
    google->outcome = ScriptedGoogle::Outcome::closed;
    test::sendClicked(test::findObject(section, u"connectButton"));
    // The count rises as soon as the sign-in begins, so it cannot show that the attempt is over.
    // The section being enabled again does.
    ASSERT_TRUE(test::waitUntil([&] { return google->signIns == 1 && section->property("enabled").toBool(); }));
    EXPECT_FALSE(shows(section, "sectionProblem"));
    // A closed sign-in yields no code, so nothing may be posted to the service.
    EXPECT_EQ(server.count("POST", "/me/calendar/google"), 0);

    // The service refuses the code: its own message, in the danger colour.
    google->outcome = ScriptedGoogle::Outcome::code;
    // Good for one request, so the later successful attempt does not meet this refusal again.
    server.answerOnce("POST", "/me/calendar/google", Answer::error(409, u"Calendar access was not granted."_s));
    test::sendClicked(test::findObject(section, u"connectButton"));
    ASSERT_TRUE(test::waitUntil([&] { return shows(section, "sectionProblem"); }));
    EXPECT_EQ(test::needObject(section, u"sectionProblem").property("text").toString(),
        u"Calendar access was not granted."_s);
    EXPECT_TRUE(shows(section, "connectButton"));
    picture(u"calendar-section-problem-en"_s);

    // Google gives no server code: the fixed text.
    google->outcome = ScriptedGoogle::Outcome::noCode;
    test::sendClicked(test::findObject(section, u"connectButton"));
    // The refusal's text may still be visible here, so waiting for the row to appear would prove
    // nothing. The wait is for the new wording.
    ASSERT_TRUE(test::waitUntil([&] {
        return test::needObject(section, u"sectionProblem").property("text").toString()
            == u"It can’t be connected right now. Try again later."_s;
    }));

    // Linked: the window's calendar knows at once, the problem is gone.
    google->outcome = ScriptedGoogle::Outcome::code;
    server.answerOnce("POST", "/me/calendar/google", Answer::json(R"({"connected":true})"));
    test::sendClicked(test::findObject(section, u"connectButton"));
    ASSERT_TRUE(test::waitUntil([&] { return shows(section, "calendarConnected"); }));
    // The link passes its success on to the shared calendar, which the rest of the window reads.
    EXPECT_TRUE(busy->connected());
    EXPECT_FALSE(shows(section, "sectionProblem"));
    EXPECT_EQ(lastBody("POST", "/me/calendar/google"), QJsonObject({ { u"code"_s, u"server-code"_s } }));

    // A refused disconnect keeps "Connected" and says why.
    server.answerOnce("DELETE", "/me/calendar", Answer::error(500, u"Try again in a minute."_s));
    test::sendClicked(test::findObject(section, u"disconnectButton"));
    ASSERT_TRUE(test::waitUntil([&] { return shows(section, "sectionProblem"); }));
    EXPECT_TRUE(shows(section, "calendarConnected"));
    EXPECT_EQ(test::needObject(section, u"sectionProblem").property("text").toString(), u"Try again in a minute."_s);

    // Disconnected: connecting is offered again, as the last refresh said.
    server.answerOnce("DELETE", "/me/calendar", Answer::noContent());
    test::sendClicked(test::findObject(section, u"disconnectButton"));
    ASSERT_TRUE(test::waitUntil([&] { return shows(section, "connectButton"); }));
    EXPECT_FALSE(busy->connected());
    EXPECT_FALSE(shows(section, "sectionProblem"));

    // Arabic, with a problem under the button.
    server.answerOnce("POST", "/me/calendar/google", Answer::error(409, u"Calendar access was not granted."_s));
    // Showing again destroys the English section, so the pointer is replaced. The new view starts
    // without a problem, and the refusal registered above waits for its first post.
    section = show(u"section"_s, true);
    ASSERT_TRUE(test::waitUntil([&] { return shows(section, "connectButton"); }));
    test::sendClicked(test::findObject(section, u"connectButton"));
    ASSERT_TRUE(test::waitUntil([&] { return shows(section, "sectionProblem"); }));
    picture(u"calendar-section-problem-ar"_s);
}

// Clicks one offer five times with different outcomes. "linked" comes last because it leaves the
// calendar connected, and it also proves that a success clears the message of the case before.
TEST_F(CalendarViewsTest, TheOfferWordsEachOutcomeOfTheConnection)
{
    struct Case
    {
        const char* name;
        ScriptedGoogle::Outcome google;
        // Empty when the case ends before a code is posted. Registering an answer anyway would
        // leave it over for the next case that does post.
        std::optional<Answer> answer; // to the posted code
        const char* text; // under the offer; empty for none
    };
    const Case cases[] = {
        { "closed", ScriptedGoogle::Outcome::closed, std::nullopt, "" },
        { "not-granted", ScriptedGoogle::Outcome::code, Answer::error(409, u"calendar_scope_missing"_s),
            "Tick calendar access in Google, otherwise it will not show." },
        { "service-error", ScriptedGoogle::Outcome::code, Answer::error(500, u"boom"_s),
            "Could not connect the calendar. Try again." },
        { "no-code", ScriptedGoogle::Outcome::noCode, std::nullopt, "Could not connect the calendar. Try again." },
        { "linked", ScriptedGoogle::Outcome::code, Answer::json(R"({"connected":true})"), "" },
    };
    calendarIs(calendarState(true, false));
    QObject* offer = show(u"offer"_s);
    ASSERT_TRUE(offer);
    picture(u"calendar-offer-en"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        google->outcome = c.google;
        if (c.answer)
            server.answerOnce("POST", "/me/calendar/google", *c.answer);
        const int before = google->signIns;
        test::sendClicked(test::findObject(offer, u"showCalendarButton"));
        // "service-error" and "no-code" share their wording, so the text cannot tell that a new
        // attempt has finished. One more sign-in together with an idle link can.
        ASSERT_TRUE(test::waitUntil([&] {
            return google->signIns == before + 1
                && !offer->property("link").value<QObject*>()->property("working").toBool();
        }));
        // Looks at the first character of the text: a zero there means that no problem row is
        // expected.
        EXPECT_EQ(shows(offer, "offerProblem"), *c.text != 0);
        if (*c.text) {
            EXPECT_EQ(test::needObject(offer, u"offerProblem").property("text").toString(), QString::fromUtf8(c.text));
        }
    }
    EXPECT_TRUE(busy->connected());
    // With both client ids present the offer links here, so no outcome, failed ones included, may
    // fall back to the web page.
    EXPECT_TRUE(browser.opened.isEmpty());
}

TEST_F(CalendarViewsTest, TheOfferShowsItsWorkAndFailure)
{
    calendarIs(calendarState(true, false));
    for (const bool rightToLeft : { false, true }) {
        QObject* offer = show(u"offer"_s, rightToLeft);
        ASSERT_TRUE(offer);
        // While the code is on its way: the indicator, the button disabled.
        server.answerOnce("POST", "/me/calendar/google", Answer::error(409, u"calendar_scope_missing"_s).hold());
        test::sendClicked(test::findObject(offer, u"showCalendarButton"));
        // The post has arrived but its answer is held, so the working state stays put while it is
        // checked.
        ASSERT_TRUE(test::waitUntil([&] { return server.count("POST", "/me/calendar/google") > 0; }));
        EXPECT_TRUE(shows(offer, "offerWorking"));
        EXPECT_FALSE(test::needObject(offer, u"showCalendarButton").property("enabled").toBool());
        if (!rightToLeft)
            picture(u"calendar-offer-working-en"_s);
        server.releaseAll();
        ASSERT_TRUE(test::waitUntil([&] { return shows(offer, "offerProblem"); }));
        EXPECT_TRUE(test::needObject(offer, u"showCalendarButton").property("enabled").toBool());
        picture(u"calendar-offer-problem-"_s + (rightToLeft ? u"ar"_s : u"en"_s));
        // The second pass waits for a count above zero as well and must not be satisfied by the
        // first pass's post.
        server.clearRequests();
    }
}

// The section's and the offer's indicators draw at their 20 and 16 pt: the
// Basic style's own indicator draws nothing under 24 pt.
TEST_F(CalendarViewsTest, TheActivityIndicatorsDrawAtTheirSmallSizes)
{
    // Gives -1 for a missing or hidden indicator, which fails the comparisons below just as an
    // indicator that draws too little would.
    const auto drawn = [this](QObject* root, const char* name) {
        auto* indicator = qobject_cast<QQuickItem*>(test::findObject(root, QString::fromLatin1(name)));
        if (!indicator || !indicator->isVisible())
            return -1;
        const QImage frame = scene.picture(u"calendar-indicator-"_s + QString::fromLatin1(name), 400ms);
        // The picture covers the whole scene, so the indicator's own rectangle is moved into scene
        // coordinates first.
        const QRectF area = indicator->mapRectToScene(QRectF(0, 0, indicator->width(), indicator->height()));
        // The background is sampled two pixels above and to the left of the indicator, outside its
        // area. For an area that starts at (40, 30) that is the pixel at (38, 28).
        return test::drawnPixels(frame, area, frame.pixelColor(area.topLeft().toPoint() - QPoint(2, 2)));
    };

    // Held so that the indicator is still running when its picture is taken.
    server.answer("GET", "/me/calendar", Answer::json(calendarState(true, true)).hold());
    QObject* section = show(u"section"_s);
    ASSERT_TRUE(section);
    ASSERT_TRUE(test::waitUntil([&] { return server.count("GET", "/me/calendar") > 0; }));
    EXPECT_GT(drawn(section, "calendarLoading"), 20);
    server.releaseAll();

    scene.close();
    calendarIs(calendarState(true, false));
    QObject* offer = show(u"offer"_s);
    ASSERT_TRUE(offer);
    server.answerOnce("POST", "/me/calendar/google", Answer::json(R"({"connected":true})").hold());
    test::mouseClick(qobject_cast<QQuickItem*>(test::findObject(offer, u"showCalendarButton"_s)));
    ASSERT_TRUE(test::waitUntil([&] { return server.count("POST", "/me/calendar/google") > 0; }));
    // A lower bar than the section's 20, since this indicator is the smaller of the two.
    EXPECT_GT(drawn(offer, "offerWorking"), 12);
    server.releaseAll();
}

TEST_F(CalendarViewsTest, WithoutAWayToLinkHereTheOfferOpensTheWebCallsPage)
{
    // The service gave no client id; then the app has no Google client.
    struct Case
    {
        const char* name;
        bool serviceClientId;
        bool appClientId;
    };
    // The order matters: the second case unsets the variable for the rest of the test. Run first,
    // it would leave "no service client" without either id.
    for (const Case& c : { Case { "no service client", false, true }, Case { "no app client", true, false } }) {
        SCOPED_TRACE(c.name);
        if (!c.appClientId)
            qunsetenv("GIDClientID");
        calendarIs(calendarState(true, false, c.serviceClientId));
        browser.opened.clear();
        QObject* offer = show(u"offer"_s);
        ASSERT_TRUE(offer);
        test::sendClicked(test::findObject(offer, u"showCalendarButton"));
        ASSERT_TRUE(test::waitUntil([&] { return !browser.opened.isEmpty(); }));
        // The web app's page sits in the fragment, so the expected address is the server's root
        // followed by #/calls.
        QUrl expected = server.baseUrl();
        expected.setPath(u"/"_s);
        expected.setFragment(u"/calls"_s);
        EXPECT_EQ(browser.opened, QList<QUrl> { expected });
        // Not reset between the two cases, so zero here means that neither of them started a
        // sign-in.
        EXPECT_EQ(google->signIns, 0);
        EXPECT_FALSE(shows(offer, "offerProblem"));
    }
}

} // namespace

#include "CalendarViewsTest.moc"
