// The calls section over the stand-in, as the shell shows it: its state and
// panels driven through QML with a test planning form, copying, the
// invitation's text and address and its way through the share menu to the
// clipboard and the desktop portal, trackpad paging, and review pictures in
// English and Arabic under build/*/screens/ (calls-*.png).
#include "FakePortal.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "KirunKit/core/Clock.h"
#include "KirunKit/core/WallTime.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/scheduling/BusyCalendar.h"
#include "KirunKit/scheduling/CallsModel.h"
#include "KirunKit/shell/HomeSession.h"
#include "Scene.h"
#include "Screens.h"
#include "StandIn.h"
#include "Wait.h"
#include "calls/CallsScreen.h"
#include "calls/WeekWheel.h"
#include "platform/InvitationMail.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string_view>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace kirun;
using standin::Answer;

namespace {

const QTimeZone berlin("Europe/Berlin");

QDateTime at(int year, int month, int day, int hour, int minute = 0, int second = 0)
{
    return resolveWallTime(QDate(year, month, day), QTime(hour, minute, second), berlin);
}

// The Z in the format is plain text, so the moment has to be converted to UTC first: 11:00 in
// Berlin in December is written as 10:00:00Z.
QString stamp(const QDateTime& moment)
{
    return moment.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'"_s);
}

QJsonObject planned(const QString& room, const QDateTime& start, int minutes, const QJsonObject& other,
    const QString& role = u"host"_s, const QString& reply = {})
{
    QJsonObject call { { u"room"_s, room }, { u"url"_s, QString(u"https://kirun.app/c/"_s + room) },
        { u"starts_at"_s, stamp(start) }, { u"opens_at"_s, stamp(start.addSecs(-600)) }, { u"role"_s, role },
        { u"minutes"_s, minutes } };
    // An empty person or reply leaves its key out of the JSON instead of sending an empty value.
    // That is how a call with nobody on the other side is made.
    if (!other.isEmpty())
        call.insert(u"other"_s, other);
    if (!reply.isEmpty())
        call.insert(u"reply"_s, reply);
    return call;
}

QJsonObject person(const char* id, const char* name, const char* lang, const char* tz, bool hasApp)
{
    QJsonObject other { { u"name"_s, QString::fromUtf8(name) }, { u"lang"_s, QString::fromLatin1(lang) },
        { u"tz"_s, QString::fromLatin1(tz) }, { u"has_app"_s, hasApp } };
    // A null id leaves the key out: such a person has a name but no account.
    if (id)
        other.insert(u"id"_s, QString::fromLatin1(id));
    return other;
}

// The planned calls around a Wednesday morning in Berlin, 16 December 2026.
QByteArray upcoming()
{
    // The four calls cover a hosted one today, a hosted one with a reply, one hosted by somebody
    // else, and a bare link. Their number matters: show() waits for four, and the tests count
    // lines and cards by it.
    return QJsonDocument(
        QJsonArray {
            planned(u"lea"_s, at(2026, 12, 16, 11), 45, person("u-lea", "Lea Martin", "fr", "Europe/Paris", true)),
            planned(u"kenji"_s, at(2026, 12, 17, 9), 60, person("u-kenji", "Kenji Sato", "ja", "Asia/Tokyo", false),
                u"host"_s, u"coming"_s),
            planned(u"anna"_s, at(2026, 12, 17, 16, 30), 30, person(nullptr, "Anna", "de", "America/New_York", false),
                u"guest"_s),
            planned(u"open-link"_s, at(2026, 12, 18, 15), 30, {}),
        })
        .toJson(QJsonDocument::Compact);
}

// Runs the app's session and models against a local test server, under a fixed clock. SetUp builds
// everything but the scene, which a test opens through show() or by itself. Tests that need other
// answers replace them on the server and load again.
class CallsViewsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without a
        // server.
        ASSERT_TRUE(server.start());
        server.answer("GET", "/calls/upcoming", Answer::json(upcoming()));
        server.answer("GET", "/me/calendar", Answer::json(R"({"available":true,"connected":true})"));
        // The answer is computed from the query, so whichever day is asked for has the same two
        // blocks at 9:00 and 13:00 in the requested zone. Four shown days therefore give eight
        // blocks.
        server.setHandler("GET", "/me/calendar/busy", [](const standin::RecordedRequest& request) {
            const QUrlQuery query(QString::fromUtf8(request.query));
            const QDate date = QDate::fromString(query.queryItemValue(u"day"_s), Qt::ISODate);
            // A zone id such as Europe/Berlin contains a slash, which may arrive percent-encoded;
            // full decoding gives back the id that QTimeZone needs.
            const QTimeZone zone(query.queryItemValue(u"tz"_s, QUrl::FullyDecoded).toUtf8());
            const auto block = [&](int h1, int m1, int h2, int m2) {
                return QJsonObject { { u"start"_s, stamp(QDateTime(date, QTime(h1, m1), zone)) },
                    { u"end"_s, stamp(QDateTime(date, QTime(h2, m2), zone)) } };
            };
            return Answer::json(QJsonDocument(
                QJsonObject { { u"day"_s, date.toString(Qt::ISODate) }, { u"tz"_s, QString::fromUtf8(zone.id()) },
                    { u"busy"_s, QJsonArray { block(9, 0, 10, 30), block(13, 0, 13, 45) } } })
                                    .toJson(QJsonDocument::Compact));
        });
        session = std::make_unique<AuthSession>(server.baseUrl(), store);
        // The tokens go into the store shared with the session before the home session starts, so
        // that a pair is there from the beginning.
        test::run(store->save(TokenPair { u"access"_s, u"refresh"_s, 3600 }));
        app = std::make_unique<AppModel>(*session);
        using Start = SectionModelEntry::Start;
        // The seams are empty functions, so whatever the home session calls through them has no
        // effect in these tests.
        home = std::make_unique<HomeSession>(*app,
            QList<SectionModelEntry> { sectionModel<CallsModel>(u"calls"_s, Start::onShow),
                sectionModel<BusyCalendar>(u"busy"_s, Start::alongside) },
            HomeSession::Seams { [] {}, [] {}, [](int) {} });
        test::run(home->start());
    }
    void TearDown() override
    {
        // The scene has to go while the home session it was given still exists. The locale belongs
        // to the whole process, so English is put back for the next test.
        scene.close();
        InterfaceLocale::instance().setLocaleID(u"en"_s);
    }

    CallsModel* calls() const { return qobject_cast<CallsModel*>(home->model(u"calls"_s)); }

    // Opens the section in a fresh window and returns it, or null when the scene does not load. It
    // can be called repeatedly, since it closes the previous scene first. It waits for exactly
    // four calls, so a test that serves another list has to open the scene itself. A timeout is
    // recorded as a failure, but the section is still returned.
    QObject* show(bool rightToLeft = false)
    {
        scene.close();
        scene.useLanguage(rightToLeft ? u"ar"_s : u"en"_s);
        if (!scene.show(harness,
                { { u"session"_s, QVariant::fromValue<QObject*>(home.get()) }, { u"rightToLeft"_s, rightToLeft } },
                { 1180, 800 }))
            return nullptr;
        EXPECT_TRUE(test::waitUntil([&] { return calls() && calls()->count() == 4; }));
        return section();
    }
    QObject* root() const { return scene.root(); }
    QObject* section() const { return root() ? root()->property("section").value<QObject*>() : nullptr; }
    // Needs a shown scene: section() is null without one, and it is used here without a check.
    QObject* screen() const { return section()->property("screen").value<QObject*>(); }
    // The card the window's modal layer shows, if any.
    QObject* card() const
    {
        QObject* layer = test::findObject(root(), u"modalLayer");
        return layer ? layer->property("card").value<QObject*>() : nullptr;
    }
    QString cardName() const { return card() ? card()->objectName() : QString(); }
    // A QML function without type annotations takes and returns QVariant, so both the room and the
    // result are passed as such.
    QVariant call(const QString& room) const
    {
        QVariant found;
        QMetaObject::invokeMethod(screen(), "call", Q_RETURN_ARG(QVariant, found), Q_ARG(QString, room));
        return found;
    }
    // An invalid argument means that the function is called with none; a valid one is wrapped as a
    // QVariant, as QML functions expect.
    void invoke(const char* function, const QVariant& argument = {}) const
    {
        if (argument.isValid())
            QMetaObject::invokeMethod(section(), function, Q_ARG(QVariant, argument));
        else
            QMetaObject::invokeMethod(section(), function);
    }
    void picture(const QString& name) { EXPECT_FALSE(scene.picture(name, 400ms).isNull()); }

    // 10:20 lies between two quarter hours and 40 minutes before Lea's call, which the time grid
    // and the change panel tests count on.
    FixedClock clock { at(2026, 12, 16, 10, 20), berlin };
    // Takes the clock above, so it has to be declared after it and is destroyed before it. Both
    // exist before SetUp runs, so the session is already built under the fixed time.
    ScopedClock scopedClock { clock };
    standin::StandIn server;
    std::shared_ptr<MemoryTokenStore> store = std::make_shared<MemoryTokenStore>();
    // The order of these members matters: each is built on the one above it, and destruction runs
    // in reverse, so home goes before app and app before session.
    std::unique_ptr<AuthSession> session;
    std::unique_ptr<AppModel> app;
    std::unique_ptr<HomeSession> home;
    const QUrl harness = test::Scene::sourceFile("tests/calls_views/qml/CallsHarness.qml");
    test::Scene scene;
};

// The test session's own locale is "C" (US English): every text of the
// section must follow the interface language instead.
TEST_F(CallsViewsTest, TheGridTheMonthAndTheListFollowTheInterfaceLanguageNotTheDevice)
{
    const struct
    {
        const char* language;
        const char* onePm; // the grid's 13:00 row
        const char* firstWeekday; // the month grid's first column
        const char* leaStarts; // the first upcoming line's start (11:00)
    } cases[] = {
        { "en", "1:00\u202fPM", "Sun", "11:00\u202fAM" },
        { "de", "13:00", "Mo", "11:00" },
        { "fr", "13:00", "Lun.", "11:00" },
        { "ja", "13:00", "日", "11:00" },
        { "ru", "13:00", "Пн", "11:00" },
        { "ar", "١:٠٠ م", "السبت", "١١:٠٠ ص" },
    };
    // Used without any QML: the screen object alone supplies the texts.
    CallsScreen screen;
    screen.setCalls(calls());
    screen.load();
    ASSERT_TRUE(test::waitUntil([&] { return calls()->count() == 4; }));
    // The calls are loaded once and only the locale changes, so each text has to be worded anew in
    // the new language without another load.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        InterfaceLocale::instance().setLocaleID(QString::fromLatin1(c.language));
        const QStringList hours = screen.week().value(u"hours"_s).toStringList();
        // There is a label for each hour from 0 to 24, which makes 25. The check also protects the
        // indexes 13 and 24 below.
        ASSERT_EQ(hours.size(), 25);
        const QString firstWeekday = screen.monthPage().value(u"weekdays"_s).toStringList().value(0);
        const QString leaStarts = screen.lines().value(0).toMap().value(u"time"_s).toString();
        EXPECT_EQ(hours[13], QString::fromUtf8(c.onePm));
        EXPECT_EQ(firstWeekday, QString::fromUtf8(c.firstWeekday));
        EXPECT_EQ(leaStarts, QString::fromUtf8(c.leaStarts));
        // The closing label stays the same in each language, in Arabic too, with no local digits
        // and no AM or PM.
        EXPECT_EQ(hours[24], u"24:00"_s);
    }
}

TEST_F(CallsViewsTest, AFailedOrSlowListNeverSaysNoCallsAndTryAgainReloadsIt)
{
    // Four ways to fail: an error status, valid JSON with wrong types, JSON cut short, and no
    // answer at all. Each has to end in the same error note.
    const std::pair<const char*, Answer> bad[] = {
        { "a 500", Answer::error(500, u"boom"_s) },
        { "wrong types", Answer::json(R"([{"room":5,"starts_at":true}])") },
        { "a cut answer", Answer::json(R"([{"room":"lea","url":"https://kir)") },
        { "a dropped connection", Answer::dropConnection() },
    };
    for (const auto& [what, answer] : bad) {
        SCOPED_TRACE(what);
        // While the answer is on its way (a slow service) the list shows
        // that it loads; a cut connection ends at once.
        scene.close();
        server.clearAnswers();
        // A held answer keeps the request open until releaseAll(), which gives the test time to
        // look at the loading state. A dropped connection has no answer to hold.
        server.answer("GET", "/calls/upcoming", answer.dropped ? answer : answer.hold());
        // Each round needs a new home session, because the previous round ended with four loaded
        // calls that would hide the failure. The scene was closed first, as it had been given the
        // old one.
        home = std::make_unique<HomeSession>(*app,
            QList<SectionModelEntry> { sectionModel<CallsModel>(u"calls"_s, SectionModelEntry::Start::onShow) },
            HomeSession::Seams { [] {}, [] {}, [](int) {} });
        test::run(home->start());
        scene.useLanguage(u"en"_s);
        ASSERT_TRUE(scene.show(harness,
            { { u"session"_s, QVariant::fromValue<QObject*>(home.get()) }, { u"rightToLeft"_s, false } },
            { 1180, 800 }));
        if (!answer.dropped) {
            // One held request proves that the load has reached the server and is still waiting.
            ASSERT_TRUE(test::waitUntil([&] { return server.heldCount() == 1; }));
            // Lets the event loop run, so the checks see a settled window and not its first
            // moment.
            test::spin(50ms);
            EXPECT_TRUE(test::shown(test::findObject(root(), u"upcomingLoading")));
            EXPECT_FALSE(test::shown(test::findObject(root(), u"noCalls")));
            EXPECT_FALSE(test::shown(test::findObject(root(), u"upcomingLoadError")));
            server.releaseAll();
        }
        QObject* note = nullptr;
        ASSERT_TRUE(test::waitUntil([&] {
            note = test::findObject(root(), u"upcomingLoadError");
            return test::shown(note);
        }));
        EXPECT_FALSE(test::shown(test::findObject(root(), u"noCalls")));
        EXPECT_FALSE(test::textOf(note).isEmpty());
        EXPECT_EQ(test::textOf(note), calls()->errorText());
        // The string_view makes this a comparison of characters; two char pointers would be
        // compared by address.
        if (std::string_view(what) == "a 500")
            picture(u"calls-load-failed"_s);
        // The calendar's empty columns do not pass for free days either.
        section()->setProperty("mode", u"calendar"_s);
        ASSERT_TRUE(test::waitUntil([&] { return test::shown(test::findObject(root(), u"weekLoadError")); }));
        EXPECT_EQ(test::textOf(test::findObject(root(), u"weekLoadError")), calls()->errorText());
        if (std::string_view(what) == "a 500")
            picture(u"calls-week-load-failed"_s);
        section()->setProperty("mode", u"list"_s);
        // The note is looked up again after the change of mode, since the item found before may no
        // longer be the one shown; the click below needs the current one.
        ASSERT_TRUE(test::waitUntil([&] {
            note = test::findObject(root(), u"upcomingLoadError");
            return test::shown(note);
        }));

        // "Try again" with the service back: the calls show.
        server.clearAnswers();
        server.answer("GET", "/calls/upcoming", Answer::json(upcoming()));
        // The button is searched for inside the list's note, so a retry button elsewhere in the
        // window cannot be taken for it.
        test::mouseClick(qobject_cast<QQuickItem*>(test::findObject(note, u"retryButton")));
        ASSERT_TRUE(test::waitUntil([&] { return calls()->count() == 4; }));
        EXPECT_FALSE(test::shown(test::findObject(root(), u"upcomingLoadError")));
        EXPECT_FALSE(test::shown(test::findObject(root(), u"noCalls")));
    }
    // An empty list that loaded says so.
    server.clearAnswers();
    // An empty array is a successful load, the one case here in which "no calls" may be said.
    server.answer("GET", "/calls/upcoming", Answer::json("[]"));
    QMetaObject::invokeMethod(screen(), "load");
    ASSERT_TRUE(test::waitUntil([&] { return test::shown(test::findObject(root(), u"noCalls")); }));
    EXPECT_FALSE(test::shown(test::findObject(root(), u"upcomingLoadError")));
}

TEST_F(CallsViewsTest, ListShowsTheNextCallAndEachVisitStartsOnTheListOfTodayWithNothingOpen)
{
    for (const bool rightToLeft : { false, true }) {
        SCOPED_TRACE(rightToLeft ? "ar" : "en");
        ASSERT_TRUE(show(rightToLeft));
        ASSERT_TRUE(test::waitUntil([&] { return test::findObject(root(), u"nextCall") != nullptr; }));
        EXPECT_EQ(test::findAllItems(root(), u"upcomingLine").size(), 4);
        // Only the beginning is compared, as the date after it is worded differently in each
        // interface language.
        EXPECT_TRUE(
            test::needObject(root(), u"nextCallTitle").property("text").toString().startsWith(u"Lea Martin · FR · "_s));
        // Each weekday name of the month stays inside its column.
        const QList<QQuickItem*> weekdays = test::findAllItems(root(), u"monthWeekday");
        ASSERT_EQ(weekdays.size(), 7);
        // Half a pixel of tolerance allows for fractional text widths.
        for (const QQuickItem* weekday : weekdays)
            EXPECT_LE(weekday->property("contentWidth").toReal(), weekday->width() + 0.5)
                << weekday->property("text").toString().toStdString();
        picture(rightToLeft ? u"calls-list-ar"_s : u"calls-list-en"_s);
    }

    // Calendar mode with a popover and a draft, then away and back.
    section()->setProperty("mode", u"calendar"_s);
    // Choosing a slot opens the popover, and the draft follows from its form a little later, so
    // the test waits for it before leaving.
    section()->setProperty("slot", at(2026, 12, 17, 12));
    ASSERT_TRUE(test::waitUntil([&] { return !section()->property("draft").isNull(); }));
    QMetaObject::invokeMethod(root(), "revisit");
    // The section is read from the root again on each call, so the checks below look at the one
    // shown after the visit and not at a pointer kept from before.
    ASSERT_TRUE(test::waitUntil([&] { return section() != nullptr; }));
    EXPECT_EQ(section()->property("mode").toString(), u"list"_s);
    EXPECT_TRUE(section()->property("draft").isNull());
    EXPECT_TRUE(section()->property("slot").isNull());
    // The day is today's midnight in Berlin, not the moment of the visit.
    EXPECT_EQ(screen()->property("day").toDateTime(), at(2026, 12, 16, 0));
}

// The list's lines are made anew when it changes: the keyboard focus on a
// line's link button stays on that call's button rather than falling back
// to the section, where Tab would start over.
TEST_F(CallsViewsTest, TheFocusedLinkButtonKeepsTheFocusWhenTheListChanges)
{
    ASSERT_TRUE(show());
    // Climbs from a button to the line that holds it and reads the room there. An item outside any
    // line gives an empty string, which matches no call.
    const auto roomOf = [](const QQuickItem* item) {
        while (item && item->objectName() != u"upcomingLine")
            item = item->parentItem();
        return item ? item->property("room").toString() : QString();
    };
    QQuickItem* button = nullptr;
    for (QQuickItem* link : test::findAllItems(root(), u"callLinkButton")) {
        if (roomOf(link) == u"kenji")
            button = link;
    }
    ASSERT_TRUE(button);
    // The focus is given with the Tab reason, as if it had come from the keyboard.
    button->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasActiveFocus());
    // Taken before the reload, because the button itself may be destroyed along with its old line.
    QQuickWindow* const window = button->window();

    // A call planned meanwhile comes with the next load.
    QJsonArray more = QJsonDocument::fromJson(upcoming()).array();
    more.append(planned(u"mia"_s, at(2026, 12, 18, 17), 30, person("u-mia", "Mia", "it", "Europe/Rome", true)));
    server.clearAnswers();
    server.answer("GET", "/calls/upcoming", Answer::json(QJsonDocument(more).toJson(QJsonDocument::Compact)));
    QMetaObject::invokeMethod(screen(), "load");
    // Five lines show that the list has been rebuilt; before that the old button would still have
    // the focus and prove nothing.
    ASSERT_TRUE(test::waitUntil([&] { return test::findAllItems(root(), u"upcomingLine").size() == 5; }));
    QQuickItem* focused = nullptr;
    EXPECT_TRUE(test::waitUntil([&] {
        // The button is recognised by its name and room, not by its pointer, since the new line
        // brings a new item. The focus may arrive after the lines do, hence the wait.
        focused = window->activeFocusItem();
        return focused && focused->objectName() == u"callLinkButton" && roomOf(focused) == u"kenji";
    })) << (focused ? focused->objectName().toStdString() : "nothing")
        << " has the focus";
}

TEST_F(CallsViewsTest, AHostedCallOpensItsChangePanelUntilItStartsThenItsLink)
{
    ASSERT_TRUE(show());
    struct Case
    {
        const char* name;
        QDateTime now;
        const char* room;
        const char* card;
    };
    // The first two cases differ only in the clock: Lea's call starts at 11:00. In the third the
    // start is still a day away, and the role of guest alone leads to the link.
    const Case cases[] = {
        { "a minute ahead", at(2026, 12, 16, 10, 59), "lea", "changePanel" },
        { "a second after its start", at(2026, 12, 16, 11, 0, 1), "lea", "macScheduled" },
        { "someone else's call", at(2026, 12, 16, 10, 20), "anna", "macScheduled" },
    };
    for (const Case& c : cases) {
        // The clock moves before the call is opened, because the choice between the two cards is
        // made from the current time.
        clock.set(c.now);
        invoke("openCall", call(QString::fromLatin1(c.room)));
        ASSERT_TRUE(test::waitUntil([&] { return cardName() == QLatin1String(c.card); })) << c.name;
        if (cardName() == u"macScheduled") {
            // The link's confirmation: no name, so the invitation is offered.
            EXPECT_TRUE(test::needObject(card(), u"invitationBox").property("visible").toBool()) << c.name;
        } else {
            // The change panel hides the call on the grid and seeds the form.
            EXPECT_EQ(screen()->property("hiding").toString(), u"lea"_s);
            QObject* form = test::findObject(card(), u"testPlanForm");
            ASSERT_TRUE(form);
            // 45 minutes is the length of Lea's call in the served list, so the form starts from
            // the call and not from a default.
            EXPECT_EQ(form->property("seed").toMap().value(u"minutes"_s).toInt(), 45);
            picture(u"calls-change-panel-en"_s);
            // Copying the link inline keeps "Link copied".
            test::sendClicked(test::findObject(card(), u"copyLinkButton"));
            EXPECT_EQ(QGuiApplication::clipboard()->text(), u"https://kirun.app/c/lea"_s);
            // 1.7 seconds is time enough to catch a label that would change back. This one has to
            // keep its text, unlike the confirmation's copy button, which returns to "Copy link".
            test::spin(1700ms);
            EXPECT_EQ(test::needObject(card(), u"copyLinkLabel").property("text").toString(), u"Link copied"_s);
            // Sharing it offers the share menu, whose "Copy" takes the link.
            QGuiApplication::clipboard()->setText(u"something older"_s);
            // The older text put on the clipboard matters: without it the address from the first
            // copy would still be there, and the check would pass even if the menu did nothing.
            test::sendClicked(test::findObject(card(), u"shareLinkButton"));
            ASSERT_TRUE(test::waitUntil([&] { return test::shown(test::findObject(card(), u"shareCopy")); }));
            QMetaObject::invokeMethod(test::findObject(card(), u"shareCopy"), "triggered");
            EXPECT_EQ(QGuiApplication::clipboard()->text(), u"https://kirun.app/c/lea"_s);
        }
        QMetaObject::invokeMethod(root()->property("modals").value<QObject*>(), "dismiss");
        // Closing the card has to clear the section's state as well, or the next case would start
        // with a call still being edited or hidden on the grid.
        ASSERT_TRUE(test::waitUntil([&] { return section()->property("editing").isNull(); }));
        EXPECT_TRUE(section()->property("planned").isNull());
        EXPECT_TRUE(screen()->property("hiding").toString().isEmpty());
    }
}

TEST_F(CallsViewsTest, FinishingAPlanClosesItsSurfaceClearsTheDraftAndConfirms)
{
    ASSERT_TRUE(show());
    // This is what the test form hands over when it finishes: a link to a room that is not in the
    // served list.
    const QVariantMap link { { u"room"_s, u"new-room"_s }, { u"url"_s, u"https://kirun.app/c/new-room"_s },
        { u"startsAt"_s, at(2026, 12, 17, 12) } };
    // Ana has an id. The confirmation then shows the planner note; without a person it offers the
    // invitation instead.
    const QVariantMap ana { { u"id"_s, u"u-ana"_s }, { u"name"_s, u"Ana"_s } };

    // The week's popover on a slot that clashes with Lea's call.
    section()->setProperty("mode", u"calendar"_s);
    section()->setProperty("slot", at(2026, 12, 16, 11, 15));
    ASSERT_TRUE(test::waitUntil([&] { return test::findObject(root(), u"testPlanForm") != nullptr; }));
    ASSERT_TRUE(test::waitUntil([&] { return !section()->property("draft").isNull(); }));
    const QVariantList columns = screen()->property("week").toMap().value(u"columns"_s).toList();
    // 11:15 falls inside Lea's call from 11:00 to 11:45, and the first column is today, so the
    // draft there is marked as a clash.
    EXPECT_TRUE(columns.first().toMap().value(u"draft"_s).toMap().value(u"clash"_s).toBool());
    picture(u"calls-week-en"_s);
    QMetaObject::invokeMethod(
        test::findObject(root(), u"testPlanForm"), "finish", Q_ARG(QVariant, link), Q_ARG(QVariant, ana));
    // The confirmation has to come with the slot and the draft already cleared, or the popover
    // would stay open behind it.
    ASSERT_TRUE(test::waitUntil([&] { return cardName() == u"macScheduled"; }));
    EXPECT_TRUE(section()->property("slot").isNull());
    EXPECT_TRUE(section()->property("draft").isNull());
    EXPECT_TRUE(test::needObject(card(), u"plannerNote").property("visible").toBool());
    EXPECT_FALSE(test::needObject(card(), u"invitationBox").property("visible").toBool());
    picture(u"calls-confirmation-note-en"_s);
    QMetaObject::invokeMethod(root()->property("modals").value<QObject*>(), "dismiss");
    // The first confirmation has to be gone before the second plan: otherwise the wait for
    // "macScheduled" further down could be met by the old one.
    ASSERT_TRUE(test::waitUntil([&] { return section()->property("planned").isNull(); }));

    // The schedule panel goes before the confirmation comes.
    section()->setProperty("mode", u"list"_s);
    invoke("planNew");
    ASSERT_TRUE(test::waitUntil([&] { return cardName() == u"schedulePanel"; }));
    QObject* form = test::findObject(card(), u"testPlanForm");
    ASSERT_TRUE(form);
    // 10:20 + 1 h is 11:30, and Lea's call until 11:45 moves it to 12:00.
    EXPECT_EQ(form->property("start").toDateTime(), at(2026, 12, 16, 12));
    // An empty QVariant stands for a plan without a person, the case in which the invitation is
    // shown.
    QMetaObject::invokeMethod(form, "finish", Q_ARG(QVariant, link), Q_ARG(QVariant, QVariant()));
    ASSERT_TRUE(test::waitUntil([&] { return cardName() == u"macScheduled"; }));
    EXPECT_TRUE(section()->property("planning").isNull());
    EXPECT_FALSE(section()->property("planned").isNull());
    EXPECT_TRUE(test::needObject(card(), u"invitationBox").property("visible").toBool());
    picture(u"calls-confirmation-invitation-en"_s);

    // Copy: the whole address, "Copied" for a moment.
    test::sendClicked(test::findObject(card(), u"copyButton"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"https://kirun.app/c/new-room"_s);
    EXPECT_EQ(test::needObject(card(), u"copyLabel").property("text").toString(), u"Copied"_s);
    // The label changes back by a timer, so the test waits up to three seconds for it.
    ASSERT_TRUE(test::waitUntil(
        [&] { return test::needObject(card(), u"copyLabel").property("text").toString() == u"Copy link"_s; }, 3s));
}

TEST_F(CallsViewsTest, JoiningHandsOnlyAWebAddressToTheLinkHandler)
{
    ASSERT_TRUE(show());
    // Neither an empty address nor plain text may reach the link handler. The harness records what
    // it would open, so nothing leaves the test.
    invoke("joinCall", QVariantMap { { u"url"_s, QString() } });
    invoke("joinCall", QVariantMap { { u"url"_s, u"not a link"_s } });
    EXPECT_TRUE(root()->property("opened").toList().isEmpty());
    invoke("joinCall", call(u"lea"_s));
    // Comparing the whole list also shows that the two earlier attempts added nothing.
    EXPECT_EQ(root()->property("opened").toList(), QVariantList { u"https://kirun.app/c/lea"_s });
}

TEST_F(CallsViewsTest, TheInvitationIsSharedWithTheWholeLinkByCopyOrEmail)
{
    ASSERT_TRUE(show());
    invoke("showLink", call(u"open-link"_s));
    ASSERT_TRUE(test::waitUntil([&] { return cardName() == u"macScheduled"; }));
    const QString invitation = test::needObject(card(), u"invitationText").property("text").toString();
    EXPECT_TRUE(invitation.contains(u"invites you to talk with live translation"_s));
    EXPECT_TRUE(test::needObject(card(), u"sendInvitation").property("visible").toBool());
    const QString body = card()->property("texts").toMap().value(u"mailBody"_s).toString();
    EXPECT_EQ(body, invitation + u"\n\nhttps://kirun.app/c/open-link"_s);
    // The mailto: address keeps every character of it (&, +, #, line breaks).
    const QString tricky = body + u" & more + #1"_s;
    // Left unencoded, & would end the body, # would begin a fragment and + could be read as a
    // space. Decoding the address has to give back the same text.
    EXPECT_EQ(QUrlQuery(platform::InvitationMail::mailtoAddress(tricky)).queryItemValue(u"body"_s, QUrl::FullyDecoded),
        tricky);

    // "Send invitation" offers the share menu: "Copy" takes that body,
    // "Email…" hands it to the desktop portal's e-mail composer.
    const auto share = [&](const char16_t* entry) {
        test::sendClicked(test::findObject(card(), u"sendInvitation"));
        ASSERT_TRUE(test::waitUntil([&] { return test::shown(test::findObject(card(), entry)); }));
        QMetaObject::invokeMethod(test::findObject(card(), entry), "triggered");
    };
    share(u"shareCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), body);
    // Without a session bus there is no portal to talk to, so the test ends here with the
    // clipboard part checked.
    if (!QDBusConnection::sessionBus().isConnected())
        return;
    // The portal has to be running before the e-mail entry is chosen, as it receives that request.
    test::FakePortal portal;
    ASSERT_TRUE(portal.started());
    share(u"shareEmail");
    // The request crosses D-Bus and arrives later, so the test waits for it; comparing the whole
    // list then proves that exactly one mail was composed.
    ASSERT_TRUE(test::waitUntil([&] { return !portal.email().bodies.isEmpty(); }));
    EXPECT_EQ(portal.email().bodies, QStringList { body });
}

TEST_F(CallsViewsTest, WheelEventsPageOnlyWhenMostlyHorizontal)
{
    WeekWheel wheel;
    QList<int> shifts;
    QObject::connect(&wheel, &WeekWheel::shift, [&](int days) { shifts << days; });
    // Feeds one event straight to the wheel and returns whether it was taken. Pixels come first;
    // the angle and the scroll phase are given only where they matter.
    const auto feed = [&](QPoint pixels, QPoint angle = {}, Qt::ScrollPhase phase = Qt::ScrollUpdate) {
        const QWheelEvent event(
            QPointF(10, 10), QPointF(10, 10), pixels, angle, Qt::NoButton, Qt::NoModifier, phase, false);
        return wheel.handle(event);
    };
    // 30 + 30 = 60 does not page yet; one more pixel makes 61 and shifts by -1. The events are
    // taken all the same, so nothing else scrolls with them.
    EXPECT_TRUE(feed({ 30, 0 }));
    EXPECT_TRUE(feed({ 30, 0 }));
    EXPECT_TRUE(shifts.isEmpty());
    EXPECT_TRUE(feed({ 1, 0 }));
    EXPECT_EQ(shifts, QList<int> { -1 });
    // Seven steps of -10 make -70 and page once the other way. The sum must have started over
    // after the first shift, since 61 - 70 would be only -9.
    for (int i = 0; i < 7; ++i)
        feed({ -10, 0 });
    EXPECT_EQ(shifts, (QList<int> { -1, 1 }));
    EXPECT_FALSE(feed({ 0, 0 }, {}, Qt::ScrollEnd)); // equal deltas pass
    EXPECT_FALSE(feed({ 5, 40 }));
    // ScrollEnd on a horizontal event resets the sum; angle deltas count
    // when the device sends no pixels.
    feed({ 50, 0 }, {}, Qt::ScrollEnd);
    // Without the reset, 50 + 50 = 100 would pass 60 and page. The count below stays at two.
    feed({ 50, 0 });
    EXPECT_EQ(shifts.size(), 2);
    // With 50 still in the sum, an angle delta of 120 pages once and not more.
    feed({}, { 120, 0 });
    EXPECT_EQ(shifts, (QList<int> { -1, 1, -1 }));

    // In the calendar, a swipe over the main window moves the first day;
    // right to left the later days lie on the left, so the same swipe, which
    // brings in what lies on the right, goes back.
    for (const bool rightToLeft : { false, true }) {
        SCOPED_TRACE(rightToLeft ? "ar" : "en");
        ASSERT_TRUE(show(rightToLeft));
        section()->setProperty("mode", u"calendar"_s);
        ASSERT_TRUE(test::waitUntil([&] { return test::findObject(root(), u"macWeek") != nullptr; }));
        const QDateTime before = screen()->property("day").toDateTime();
        // 80 pixels in one event are more than the 60 needed, so a single swipe pages.
        QWheelEvent swipe(QPointF(600, 400), QPointF(600, 400), QPoint(-80, 0), QPoint(), Qt::NoButton, Qt::NoModifier,
            Qt::ScrollUpdate, false);
        // sendEvent() delivers the event before it returns, so the day can be compared without
        // waiting.
        QCoreApplication::sendEvent(scene.window(), &swipe);
        EXPECT_EQ(screen()->property("day").toDateTime(), before.addDays(rightToLeft ? -1 : 1));
    }
}

TEST_F(CallsViewsTest, FourDayPicturesBusyCardsDraftAndClockChange)
{
    for (const bool rightToLeft : { false, true }) {
        ASSERT_TRUE(show(rightToLeft));
        section()->setProperty("mode", u"calendar"_s);
        section()->setProperty("slot", at(2026, 12, 16, 11, 15));
        // Two blocks for each of four days. They are loaded on their own, so their number tells
        // when the grid is complete.
        ASSERT_TRUE(test::waitUntil([&] { return test::findAllItems(root(), u"busyBlock").size() == 8; }));
        // The calls lie on 16, 17 and 18 December, all within the four days from the 16th.
        EXPECT_EQ(test::findAllItems(root(), u"callCard").size(), 4);
        EXPECT_TRUE(test::needObject(root(), u"nowMarker").property("visible").toBool());
        picture(rightToLeft ? u"calls-week-ar"_s : u"calls-week-popover-en"_s);
    }

    // On 30 March 2025 the clocks skip an hour: the 15:00 call sits on the 15:00 row.
    clock.set(at(2025, 3, 30, 10, 20));
    // Replaces the answer for the same path, and the new scene below then loads the single call.
    server.answer("GET", "/calls/upcoming",
        Answer::json(QJsonDocument(QJsonArray { planned(u"spring"_s, at(2025, 3, 30, 15), 60,
                                       person("u-lea", "Lea Martin", "fr", "Europe/Paris", true)) })
                         .toJson(QJsonDocument::Compact)));
    scene.useLanguage(u"en"_s);
    // Opened by hand, since show() would wait for four calls.
    ASSERT_TRUE(scene.show(harness, { { u"session"_s, QVariant::fromValue<QObject*>(home.get()) } }, { 1180, 800 }));
    ASSERT_TRUE(test::waitUntil([&] { return calls()->count() == 1; }));
    section()->setProperty("mode", u"calendar"_s);
    ASSERT_TRUE(test::waitUntil([&] { return test::findObject(root(), u"callCard") != nullptr; }));
    // A row is 48 high and the card sits 1 below its line: 15 * 48 + 1 = 721. Only 14 hours have
    // passed since midnight on this day, so a position taken from elapsed time would give 673.
    EXPECT_DOUBLE_EQ(test::needObject(root(), u"callCard").property("y").toDouble(), 15 * 48 + 1);
    picture(u"calls-week-clock-change-en"_s);
}

TEST_F(CallsViewsTest, TimeGridGreysThePastAndATapPicksItsHourAndMinuteOnce)
{
    for (const bool rightToLeft : { false, true }) {
        scene.useLanguage(rightToLeft ? u"ar"_s : u"en"_s);
        // Shows the grid alone from inline QML, with 14:30 already chosen, so no session or
        // section is involved.
        ASSERT_TRUE(scene.showData(R"(
import QtQuick
import Kirun.Calls
Rectangle {
    property alias grid: grid
    property bool rightToLeft: false
    width: 320; height: 340; color: "white"
    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true
    TimeGrid { id: grid; x: 10; y: 10; width: 300; height: 320; time: ({ hour: 14, minute: 30 }) }
})",
            { { u"rightToLeft"_s, rightToLeft } }, { 320, 340 }));
        QObject* grid = root()->property("grid").value<QObject*>();
        // Cells are greyed by comparing this day with the fixed clock, so the day has to be set
        // before their state is checked.
        grid->setProperty("day", at(2026, 12, 16, 0));
        // The grid is known here only as a QObject, so its signals are named by text with
        // SIGNAL().
        QSignalSpy picked(grid, SIGNAL(picked(int, int)));
        QSignalSpy closes(grid, SIGNAL(close()));
        const QList<QQuickItem*> cells = test::findAllItems(root(), u"timeCell");
        // 24 hours of four quarters. A cell's index is hour * 4 + minute / 15: 41 is 10:15, 42 is
        // 10:30 and 58 is 14:30, in both reading directions.
        ASSERT_EQ(cells.size(), 96);
        EXPECT_FALSE(cells[41]->property("enabled").toBool()); // 10:15 has passed at 10:20
        EXPECT_TRUE(cells[42]->property("enabled").toBool());
        picture(rightToLeft ? u"calls-time-grid-ar"_s : u"calls-time-grid-en"_s);
        test::sendClicked(cells[58]);
        // Tapping the time that is already chosen still counts as a pick, and one tap must report
        // it once and ask once to close.
        ASSERT_EQ(picked.size(), 1);
        EXPECT_EQ(picked.first(), (QList<QVariant> { 14, 30 }));
        EXPECT_EQ(closes.size(), 1);
    }
}

} // namespace
