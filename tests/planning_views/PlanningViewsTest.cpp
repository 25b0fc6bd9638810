// The planning screens over the stand-in, as the window shows them: the plan
// form (later with the busy strip and a clash, now, changing a guest's call,
// with the calendar offer), the search panel and the chip, the plan-call
// panel with its three confirmations, the proposal card and the invitee's
// answer, each pictured in English and Arabic under build/*/screens/
// (plan-*.png).
#include "../people/PeopleFixture.h"
#include "../planning_roads/DrawnPixels.h"
#include "FakePortal.h"
#include "IntlReference.h"
#include "KirunKit/calls/MonthPage.h"
#include "KirunKit/conversations/ConversationsSection.h"
#include "KirunKit/core/Clock.h"
#include "KirunKit/core/WallTime.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/people/RequestsModel.h"
#include "KirunKit/planning/PlanVariants.h"
#include "KirunKit/scheduling/BusyCalendar.h"
#include "KirunKit/scheduling/CallsModel.h"
#include "KirunKit/scheduling/PlannerProblemText.h"
#include "QmlWarnings.h"
#include "Scene.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTest>
#include <QUrlQuery>

#include <string>
#include <string_view>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kirun::test {
namespace {

// Namespace-wide so that at() and the fixture's clock read the same wall clock. Berlin is an hour
// ahead of UTC in December, which is where the differences between the local times here and the Z
// stamps come from.
const QTimeZone berlinZone("Europe/Berlin");

// Arguments are a Berlin wall time, not UTC: at(2026, 12, 17, 16, 30) is the moment 15:30 UTC.
QDateTime at(int year, int month, int day, int hour, int minute = 0)
{
    return resolveWallTime(QDate(year, month, day), QTime(hour, minute), berlinZone);
}

// The Z in the pattern is a quoted letter that converts nothing, so toUTC() has to come first. The
// moment at(2026, 12, 18, 11) becomes 2026-12-18T10:00:00Z; without the conversion it would be
// stamped an hour late.
QString stampOf(const QDateTime& moment)
{
    return moment.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'"_s);
}

// Ties canned server answers, a fixed clock and the real models to one QML stage. A test sets the
// answers it needs, builds a scene with show(), drives the form or card through the returned
// objects and takes pictures. Each show() closes the scene before it, so pointers into an old
// scene must not be used afterwards. Models survive from scene to scene within a test.
class PlanningViewsTest : public PeopleTest
{
protected:
    void SetUp() override
    {
        PeopleTest::SetUp();
        const QJsonObject anna { { u"name"_s, u"Anna"_s }, { u"has_app"_s, false } };
        const QJsonObject lea { { u"id"_s, u"u-lea"_s }, { u"name"_s, u"Lea Martin"_s }, { u"lang"_s, u"fr"_s },
            { u"tz"_s, u"America/New_York"_s }, { u"has_app"_s, true } };
        // Builds one upcoming call as the server would send it. The room opens 600 seconds before
        // the start, so a 16:30 call has an opens_at of 16:20 Berlin time.
        const auto call = [](const QString& room, const QDateTime& start, const QJsonObject& other) {
            QJsonObject made { { u"room"_s, room }, { u"url"_s, QString(u"https://kirun.app/c/"_s + room) },
                { u"starts_at"_s, stampOf(start) }, { u"opens_at"_s, stampOf(start.addSecs(-600)) },
                { u"role"_s, u"host"_s } };
            // A call without a counterpart leaves the key out altogether instead of sending an
            // empty object.
            if (!other.isEmpty())
                made.insert(u"other"_s, other);
            return made;
        };
        // Has to be registered before calls->load() below, which reads it. The room names matter
        // to the tests: the form that changes a call looks up "anna", whose start is 17 December
        // 16:30.
        server.answer("GET", "/calls/upcoming",
            standin::Answer::json(QJsonDocument(QJsonArray { call(u"anna"_s, at(2026, 12, 17, 16, 30), anna),
                                                    call(u"lea"_s, at(2026, 12, 18, 11), lea) })
                                      .toJson(QJsonDocument::Compact)));
        // A handler and not a fixed answer, because the reply depends on the day and zone asked
        // for: whichever day the form shows, the busy blocks fall on that day.
        server.setHandler("GET", "/me/calendar/busy", [](const standin::RecordedRequest& request) {
            const QUrlQuery query(QString::fromUtf8(request.query));
            const QDate date = QDate::fromString(query.queryItemValue(u"day"_s), Qt::ISODate);
            // FullyDecoded undoes the percent escapes that the default decoding may keep, so a
            // zone sent as Europe%2FBerlin reaches QTimeZone as a usable id.
            const QTimeZone zone(query.queryItemValue(u"tz"_s, QUrl::FullyDecoded).toUtf8());
            // Hours are wall times in the requested zone, sent as UTC. For Berlin in December,
            // 9:00 to 10:30 goes out as 08:00Z to 09:30Z. The clash in the form test relies on
            // this block, since it picks 9:45.
            const auto block = [&](int h1, int m1, int h2, int m2) {
                return QJsonObject { { u"start"_s, stampOf(QDateTime(date, QTime(h1, m1), zone)) },
                    { u"end"_s, stampOf(QDateTime(date, QTime(h2, m2), zone)) } };
            };
            return standin::Answer::json(QJsonDocument(
                QJsonObject { { u"day"_s, date.toString(Qt::ISODate) }, { u"tz"_s, QString::fromUtf8(zone.id()) },
                    { u"busy"_s, QJsonArray { block(9, 0, 10, 30), block(13, 0, 13, 45) } } })
                                             .toJson(QJsonDocument::Compact));
        });
        calls = std::make_unique<CallsModel>(*session);
        run(calls->load());
        // Only created here. A test that needs the calendar calls connectCalendar(), which sets
        // the answer and then refreshes this object.
        busy = std::make_unique<BusyCalendar>(*session);
        // The id is the one in the upcoming call with Lea and in the proposal tests, and the
        // nickname below is what the search test types.
        Person leaPerson = person("u-lea", "Lea Martin");
        leaPerson.lang = u"fr"_s;
        leaPerson.nick = u"lea_m"_s;
        Person bo = person("u-bo", "Bo Berg");
        bo.lang = u"sv"_s;
        // The order counts: tests take Lea as people().at(0). Anna is made with a null id, while
        // the other two have one.
        model->setPeople({ leaPerson, bo, person(nullptr, "Anna") });
    }
    // Closing the stage comes before the check, so complaints made while the page is torn down
    // count as well. The interface locale is one instance shared by the process, so it goes back
    // to English for whichever test runs next.
    void TearDown() override
    {
        stage.close();
        warnings.expectNone("the planning scenes");
        InterfaceLocale::instance().setLocaleID(u"en"_s);
    }
    // Sets what the server says about the calendar, then refreshes the model and waits for it.
    // Call it before show(), so that the form starts out with the calendar in the wanted state.
    void connectCalendar(bool connected)
    {
        server.answer("GET", "/me/calendar",
            standin::Answer::json(connected
                    ? R"({"available":true,"connected":true})"
                    : R"({"available":true,"connected":false,"client_id":"web","scope":"cal"})"));
        run(busy->refresh());
    }

    // Shows a scene in English, or in Arabic right to left; `language`
    // names another interface language.
    QObject* show(const QString& name, bool rightToLeft, const QVariantMap& more = {}, const QString& language = {})
    {
        stage.close();
        // A named language wins; otherwise the direction picks Arabic or English. The direction is
        // never derived from the language, so a caller that names "ar" must also pass rightToLeft
        // as true.
        stage.useLanguage(!language.isEmpty() ? language : rightToLeft ? u"ar"_s : u"en"_s);
        QVariantMap properties { { u"scene"_s, name }, { u"rightToLeft"_s, rightToLeft },
            { u"calls"_s, QVariant::fromValue<QObject*>(calls.get()) },
            { u"busy"_s, QVariant::fromValue<QObject*>(busy.get()) },
            { u"people"_s, QVariant::fromValue<QObject*>(model.get()) },
            { u"app"_s, QVariant::fromValue<QObject*>(app.get()) } };
        // Inserted last, so a key in `more` replaces the default of the same name.
        properties.insert(more);
        // A page that fails to load gives null, which callers assert on before they touch the
        // scene.
        if (!stage.show(Scene::sourceFile("tests/planning_views/qml/PlanningScenes.qml"), properties, { 560, 860 }))
            return nullptr;
        // Returns the scene inside the window, not the window's root. Things that live outside it,
        // such as the modal layer, are looked up from root().
        return root()->property("content").value<QObject*>();
    }
    QObject* root() const { return stage.root(); }
    // Finds the form's state object whichever scene holds it: the scene may be the fields itself,
    // contain them, or contain a planningForm that hands them out through its `fields` property.
    // Gives null when none of the three applies.
    QObject* form(QObject* scene) const
    {
        // The scene's own name is checked first, for the case where the fields are the scene
        // itself and not something below it.
        QObject* fields = scene->objectName() == u"scheduleFields"_s ? scene : findObject(scene, u"scheduleFields"_s);
        if (!fields)
            fields = findObject(scene, u"planningForm"_s)
                ? needObject(scene, u"planningForm"_s).property("fields").value<QObject*>()
                : nullptr;
        return fields ? fields->property("form").value<QObject*>() : nullptr;
    }
    // Adds the language suffix, so plan-form-now becomes plan-form-now-ar or plan-form-now-en. It
    // fails only when no image comes back; what the image shows is not compared with anything.
    void picture(const QString& name, bool rightToLeft)
    {
        EXPECT_FALSE(stage.picture(name + (rightToLeft ? u"-ar"_s : u"-en"_s), 400ms).isNull());
    }

    // Declared first among the members, so the message handler is in place before the models and
    // the stage exist and is removed after they are gone.
    QmlWarnings warnings;
    // The tests' present moment is Wednesday 16 December 2026, 8:20 in Berlin. Today's busy blocks
    // and both upcoming calls therefore lie in the future.
    FixedClock clock { at(2026, 12, 16, 8, 20), berlinZone };
    // Must stay below `clock`, which it is built from: members are built in the order they are
    // declared and destroyed in reverse.
    ScopedClock scopedClock { clock };
    std::unique_ptr<CallsModel> calls;
    std::unique_ptr<BusyCalendar> busy;
    // Last, so it is destroyed first: its page is handed `calls` and `busy` as plain object
    // pointers and must not outlive them.
    Scene stage;
};

TEST_F(PlanningViewsTest, TheFormLaterWithTheStripAndAClashThenNow)
{
    connectCalendar(true);
    for (const bool rightToLeft : { false, true }) {
        QObject* scene = show(u"form"_s, rightToLeft, { { u"preset"_s, personToVariant(model->people().at(0)) } });
        ASSERT_TRUE(scene);
        QObject* state = form(scene);
        ASSERT_TRUE(state);
        // 9:45 lies inside the busy block from 9:00 to 10:30, which produces the clash in the
        // picture.
        QMetaObject::invokeMethod(state, "chooseTime", Q_ARG(int, 9), Q_ARG(int, 45));
        // The busy day arrives asynchronously. Until the property holds a list, a picture would
        // show the strip without its blocks.
        ASSERT_TRUE(waitUntil([&] { return state->property("busyDay").typeId() == QMetaType::QVariantList; }));
        // Wording is compared in English only; the Arabic pass checks state and draws the picture.
        if (!rightToLeft) {
            EXPECT_EQ(textOf(findObject(scene, u"submitPlan"_s)), u"Schedule"_s);
        }
        EXPECT_TRUE(state->property("theirClockKnown").toBool());
        picture(u"plan-form-later"_s, rightToLeft);

        // The same scene switches from planning to calling at once: the day section must go and
        // the submit title must change, without the page being rebuilt.
        state->setProperty("later", false);
        spin(300ms);
        EXPECT_FALSE(needObject(scene, u"daySection"_s).property("visible").toBool());
        if (!rightToLeft) {
            EXPECT_EQ(state->property("submitTitle").toString(), u"Call with translation"_s);
        }
        picture(u"plan-form-now"_s, rightToLeft);
    }
}

// While the busy day loads, the strip's indicator draws in its 20 pt (the
// Basic style's own draws nothing under 24).
TEST_F(PlanningViewsTest, TheStripsIndicatorDrawsWhileTheDayLoads)
{
    connectCalendar(true);
    // Queued before the scene is shown, because the form asks for its day as it opens. Holding the
    // answer keeps the strip loading for as long as the picture takes.
    server.answerOnce("GET", "/me/calendar/busy", standin::Answer::json("{}").hold());
    QObject* scene = show(u"form"_s, false);
    ASSERT_TRUE(scene);
    ASSERT_TRUE(waitUntil([&] { return stage.shown(u"busyStripLoading"_s); }));
    const QQuickItem& indicator = stage.need(u"busyStripLoading"_s);
    const QImage frame = stage.picture(u"plan-form-strip-loading-en"_s, 400ms);
    // The item's rectangle is moved into scene coordinates so that it can be used to look up
    // pixels in the window's picture.
    const QRectF area = indicator.mapRectToScene(QRectF(0, 0, indicator.width(), indicator.height()));
    // The area's top-left pixel serves as the background colour. An indicator that exists but
    // paints nothing would leave the area uniform and fail here, though it counts as shown.
    EXPECT_GT(drawnPixels(frame, area, frame.pixelColor(area.topLeft().toPoint())), 8);
    // Lets the held request finish before the scene is torn down.
    server.releaseAll();
}

TEST_F(PlanningViewsTest, TheFormOffersTheCalendarAndChangesAGuestsCall)
{
    connectCalendar(false);
    for (const bool rightToLeft : { false, true }) {
        QObject* scene = show(u"form"_s, rightToLeft);
        ASSERT_TRUE(scene);
        EXPECT_EQ(form(scene)->property("busyShows").toString(), u"offer"_s);
        picture(u"plan-form-offer"_s, rightToLeft);

        // Room and start repeat Anna's upcoming call from SetUp, so the form opens on existing
        // values and hasChanges must begin as false. This show() also closes the offer scene, so
        // `scene` is no longer usable.
        QObject* change = show(
            u"change"_s, rightToLeft, { { u"editingRoom"_s, u"anna"_s }, { u"start"_s, at(2026, 12, 17, 16, 30) } });
        ASSERT_TRUE(change);
        QObject* state = form(change);
        ASSERT_TRUE(state);
        EXPECT_TRUE(state->property("editing").toBool());
        EXPECT_EQ(state->property("guestName").toString(), u"Anna"_s);
        EXPECT_FALSE(state->property("hasChanges").toBool());
        // The length is the only thing edited, so it alone must turn hasChanges to true.
        state->setProperty("minutes", 60);
        EXPECT_TRUE(state->property("hasChanges").toBool());
        picture(u"plan-form-change"_s, rightToLeft);
    }
}

TEST_F(PlanningViewsTest, TheSearchPanelWithBothSectionsAndTheChip)
{
    // The nickname search gives this person whatever is typed. Someone with another id than Lea
    // keeps the hit apart from the match among the known people.
    server.answer(
        "GET", "/people/find", standin::Answer::json(R"({"id":"u-other","nick":"lea_mo","name":"Léa Moreau"})"));
    for (const bool rightToLeft : { false, true }) {
        QObject* scene = show(u"form"_s, rightToLeft);
        ASSERT_TRUE(scene);
        QObject* state = form(scene);
        auto* input = qobject_cast<QQuickItem*>(findObject(scene, u"searchInput"_s));
        ASSERT_TRUE(input);
        // The input holds the focus as it would for someone typing, while the text itself is set
        // on the form's state instead of key by key.
        input->forceActiveFocus();
        state->setProperty("guestName", u"lea_m"_s);
        QObject* search = state->property("search").value<QObject*>();
        // Waits for the server's hit and not just for the local match, so that both sections are
        // in the picture.
        ASSERT_TRUE(waitUntil([&] { return search->property("showsFound").toBool(); }));
        EXPECT_TRUE(needObject(scene, u"searchPanel"_s).property("visible").toBool());
        picture(u"plan-search-panel"_s, rightToLeft);

        // A click on the row picks: the input keeps its focus while it is pressed.
        mouseClick(&stage.need(u"matchRow"_s));
        ASSERT_TRUE(waitUntil([&] { return needObject(scene, u"personChip"_s).property("visible").toBool(); }));
        EXPECT_EQ(state->property("person").toMap().value(u"name"_s).toString(), u"Lea Martin"_s);
        picture(u"plan-search-chip"_s, rightToLeft);

        // So does the nickname hit "In KIRUN": its name becomes the typed name.
        mouseClick(&stage.need(u"removePerson"_s));
        // The input has to be back in place of the chip before the next name is set.
        ASSERT_TRUE(waitUntil([&] { return stage.shown(u"searchInput"_s); }));
        state->setProperty("guestName", u"lea_mo"_s);
        ASSERT_TRUE(waitUntil([&] { return stage.shown(u"foundRow"_s); }));
        mouseClick(&stage.need(u"foundRow"_s));
        // The typed nickname lea_mo gives way to the display name of the account that was found.
        EXPECT_EQ(state->property("guestName").toString(), u"Léa Moreau"_s);
        EXPECT_FALSE(stage.shown(u"searchPanel"_s));

        // Typing past the 80 characters a name keeps shows no more than them.
        state->setProperty("guestName", QString(80, u'x'));
        input->forceActiveFocus();
        // End puts the caret behind the 80 characters, so the two keys that follow would make 82
        // if nothing stopped them.
        QTest::keyClick(input->window(), Qt::Key_End);
        QTest::keyClick(input->window(), 'y');
        QTest::keyClick(input->window(), 'z');
        EXPECT_EQ(input->property("text").toString().toStdString(), std::string(80, 'x'));
        // Both sides are checked: a limit in the field alone, or in the state alone, would let the
        // shown name and the kept name drift apart.
        EXPECT_EQ(state->property("guestName").toString().toStdString(), std::string(80, 'x'));
    }
}

TEST_F(PlanningViewsTest, ThePlanCallPanelPlansPostsTheNoteAndConfirms)
{
    // Held so that the sending state lasts long enough to be looked at; the confirmation cannot
    // appear before releaseAll() below.
    server.answer("POST", "/rooms",
        standin::Answer::json(R"({"room":"new","url":"https://kirun.app/c/new","starts_at":"2026-12-16T09:30:00Z"})")
            .hold());
    QObject* scene = show(u"sheet"_s, false, { { u"preset"_s, personToVariant(model->people().at(0)) } });
    ASSERT_TRUE(scene);
    // The panel is put into the window's modal layer, outside the scene's content, so it is looked
    // up from the root and its form through the layer's card.
    QObject* layer = findObject(root(), u"modalLayer"_s);
    ASSERT_TRUE(waitUntil([&] { return layer->property("card").value<QObject*>() != nullptr; }));
    QObject* sheet = layer->property("card").value<QObject*>();
    picture(u"plan-sheet"_s, false);
    ASSERT_TRUE(form(sheet));
    mouseClick(&stage.need(u"submitPlan"_s));

    // While the plan is on its way, the button's white spinner shows on ink.
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    QQuickItem& spinner = stage.need(u"compactOrPrimaryWorking"_s);
    ASSERT_TRUE(spinner.isVisible());
    const QImage sending = stage.picture(u"plan-sheet-sending-en"_s, 400ms);
    const QRectF area = spinner.mapRectToScene(QRectF(0, 0, spinner.width(), spinner.height()));
    // Samples the button's fill four pixels left of the spinner at mid height, so the count below
    // is of pixels that differ from the real background and not from an assumed colour.
    const QColor ink = sending.pixelColor(QPointF(area.left() - 4, area.center().y()).toPoint());
    EXPECT_GT(drawnPixels(sending, area, ink), 20);
    // Only after the picture, since the spinner ends once the answer is in.
    server.releaseAll();

    ASSERT_TRUE(waitUntil([&] { return !sheet->property("planned").isNull(); }));
    // The note is posted after the plan succeeds, so it needs a wait of its own. The history may
    // not exist at first, hence the null check, and exactly one note is expected, so posting twice
    // would fail.
    ASSERT_TRUE(waitUntil([&] { return history() && history()->notes(u"u-lea"_s).size() == 1; }));
    EXPECT_EQ(history()->notes(u"u-lea"_s).front().kind, u"scheduled"_s);
    // The confirmation is there and drawn, not a blank card.
    ASSERT_TRUE(waitUntil([&] { return stage.shown(u"scheduledTitle"_s); }));
    spin(400ms);
    const QQuickItem& title = stage.need(u"scheduledTitle"_s);
    EXPECT_EQ(textOf(&title), u"Call scheduled"_s);
    // A title can exist, carry the right text and still have no size; the width shows that it was
    // laid out.
    EXPECT_GT(title.width(), 0);
    // Checked here as well as in TearDown, so a complaint from planning is reported under this
    // step. Looking empties the list, so it is not reported twice.
    warnings.expectNone("planning in the sheet");
    picture(u"plan-sheet-confirmed"_s, false);
}

TEST_F(PlanningViewsTest, TheThreeConfirmations)
{
    // One row per confirmation: the picture's name, what the scene is given, and the English title
    // expected of it.
    struct Case
    {
        const char* name;
        QVariant link;
        QVariant person;
        const char* title;
    };
    Person bo = person(nullptr, "Bo");
    bo.lang = u"de"_s;
    // The third field of a link is the start. With a start the title is "Call scheduled"; without
    // one, as in the last row, the call is for now and the title is "Link is ready".
    const Case cases[] = {
        { "plan-scheduled-account",
            linkToVariant({ u"lea"_s, u"https://kirun.app/c/lea"_s, at(2026, 12, 18, 11), std::nullopt }),
            personToVariant(model->people().at(0)), "Call scheduled" },
        { "plan-scheduled-guest",
            linkToVariant({ u"anna"_s, u"https://kirun.app/c/anna"_s, at(2026, 12, 17, 16, 30), std::nullopt }),
            personToVariant(bo), "Call scheduled" },
        { "plan-scheduled-now", linkToVariant({ u"now"_s, u"https://kirun.app/c/now"_s, std::nullopt, std::nullopt }),
            QVariant(), "Link is ready" },
    };
    for (const bool rightToLeft : { false, true }) {
        for (const Case& c : cases) {
            QObject* scene = show(u"scheduled"_s, rightToLeft, { { u"link"_s, c.link }, { u"person"_s, c.person } });
            ASSERT_TRUE(scene);
            if (!rightToLeft) {
                EXPECT_EQ(textOf(findObject(scene, u"scheduledTitle"_s)), QString::fromLatin1(c.title));
            }
            picture(QString::fromLatin1(c.name), rightToLeft);
        }
    }
    // The planned call with Lea (New York) names their time; the device's clock reads otherwise.
    QObject* scene = show(u"scheduled"_s, false, { { u"link"_s, cases[0].link }, { u"person"_s, cases[0].person } });
    // The call is at 11:00 in Berlin, which is 10:00 UTC and 5:00 in New York. The gap before AM
    // is a narrow no-break space, so an ordinary space in the expected text would not match.
    EXPECT_EQ(textOf(findObject(scene, u"theirTime"_s)), u"their time 5:00\u202FAM, New York"_s);
}

TEST_F(PlanningViewsTest, SendInvitationOffersTheShareMenuWithTheInvitationAndTheLink)
{
    Person bo = person(nullptr, "Bo");
    bo.lang = u"de"_s;
    const QVariant link
        = linkToVariant({ u"anna"_s, u"https://kirun.app/c/anna"_s, at(2026, 12, 17, 16, 30), std::nullopt });
    // Opens a fresh confirmation, clicks its button and returns the text that sharing should hand
    // over: the invitation, an empty line and the link. An empty string means that the scene or
    // the menu never came.
    const auto openMenu = [&](bool rightToLeft) {
        QObject* scene
            = show(u"scheduled"_s, rightToLeft, { { u"link"_s, link }, { u"person"_s, personToVariant(bo) } });
        if (!scene)
            return QString();
        const QObject* lines = scene->property("lines").value<QObject*>();
        mouseClick(stage.item(u"sendInvitation"_s));
        return waitUntil([&] { return !stage.allVisible(u"shareEmail"_s).isEmpty(); })
            ? lines->property("invitation").toString() + u"\n\nhttps://kirun.app/c/anna"_s
            : QString();
    };
    for (const bool rightToLeft : { false, true }) {
        const QString shared = openMenu(rightToLeft);
        ASSERT_FALSE(shared.isEmpty());
        picture(u"plan-scheduled-share"_s, rightToLeft);
    }

    // "Copy": the invitation with the whole link, in place of the clipboard.
    QString shared = openMenu(false);
    // Also stops the test when openMenu came back empty; an empty text could otherwise match an
    // empty clipboard below.
    ASSERT_TRUE(shared.startsWith(u"Let's talk in KIRUN"_s)) << shared.toStdString();
    mouseClick(stage.allVisible(u"shareCopy"_s).value(0));
    EXPECT_TRUE(waitUntil([&] { return QGuiApplication::clipboard()->text() == shared; }))
        << QGuiApplication::clipboard()->text().toStdString();

    // "Email…": the same text as the body of a new e-mail.
    if (!QDBusConnection::sessionBus().isConnected())
        return;
    // Reached only with a session bus. Without one the test ends above and the e-mail part is not
    // checked.
    FakePortal portal;
    ASSERT_TRUE(portal.started());
    // The scene is built again because the menu was already used for "Copy", and the expected text
    // is read anew from that scene.
    shared = openMenu(false);
    mouseClick(stage.allVisible(u"shareEmail"_s).value(0));
    // Compares the whole list, so a second e-mail would fail as surely as a wrong body.
    EXPECT_TRUE(waitUntil([&] { return portal.email().bodies == QStringList { shared }; }))
        << portal.email().bodies.join(u'|').toStdString();
}

TEST_F(PlanningViewsTest, TheProposalCardInItsStates)
{
    for (const bool rightToLeft : { false, true }) {
        // Each state of the card comes from the answer queued just before its scene: null gives
        // the button, a proposal of one's own or of the other person gives the panel.
        server.answerOnce("GET", "/call-proposals", standin::Answer::json("null"));
        QObject* card = show(u"proposal"_s, rightToLeft, { { u"personId"_s, u"u-lea"_s } });
        ASSERT_TRUE(card);
        QObject* state = card->property("model").value<QObject*>();
        ASSERT_TRUE(waitUntil([&] { return state->property("shows").toString() == u"button"_s; }));
        QMetaObject::invokeMethod(state, "openForm");
        // The form's rows start on the reading side.
        ASSERT_TRUE(waitUntil([&] { return stage.shown(u"sendProposal"_s); }));
        // Lets the opened form come to rest, because the positions measured next are compared to
        // within one pixel.
        spin(200ms);
        const auto* cardItem = qobject_cast<QQuickItem*>(card);
        const QRectF box = cardItem->mapRectToScene(QRectF(0, 0, cardItem->width(), cardItem->height()));
        for (const char16_t* name : { u"sendProposal", u"proposalDate" }) {
            const QQuickItem& item = stage.need(name);
            // Inside this loop `at` is the item's rectangle in the scene and hides the at()
            // helper.
            const QRectF at = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
            // The rows sit 14 pixels in from the edge where reading starts: the right edge in
            // Arabic, the left in English.
            if (rightToLeft)
                EXPECT_NEAR(at.right(), box.right() - 14, 1) << QStringView(name).toString().toStdString();
            else
                EXPECT_NEAR(at.left(), box.left() + 14, 1) << QStringView(name).toString().toStdString();
        }
        picture(u"plan-proposal-form"_s, rightToLeft);

        server.answerOnce("GET", "/call-proposals",
            standin::Answer::json(R"({"id":"c2","mine":true,"starts_at":"2026-12-17T10:00:00Z","minutes":30})"));
        card = show(u"proposal"_s, rightToLeft, { { u"personId"_s, u"u-lea"_s } });
        // show() built a new card, so its model has to be fetched again; the earlier `state`
        // belonged to the closed scene.
        state = card->property("model").value<QObject*>();
        ASSERT_TRUE(waitUntil([&] { return state->property("shows").toString() == u"panel"_s; }));
        picture(u"plan-proposal-own"_s, rightToLeft);

        server.answerOnce("GET", "/call-proposals",
            standin::Answer::json(R"({"id":"c1","mine":false,"starts_at":"2026-12-17T10:00:00Z","minutes":45})"));
        // The path carries the id c1 from the proposal queued above. The refusal makes the card
        // show a problem, which is the state the last picture needs.
        server.answerOnce("POST", "/call-proposals/c1/accept", standin::Answer::error(409, u"proposal_past"_s));
        card = show(u"proposal"_s, rightToLeft, { { u"personId"_s, u"u-lea"_s } });
        state = card->property("model").value<QObject*>();
        ASSERT_TRUE(waitUntil([&] { return state->property("shows").toString() == u"panel"_s; }));
        QMetaObject::invokeMethod(state, "accept");
        ASSERT_TRUE(waitUntil([&] { return !state->property("problem").toString().isEmpty(); }));
        picture(u"plan-proposal-theirs"_s, rightToLeft);
    }
}

TEST_F(PlanningViewsTest, TheInviteesAnswerAndItsMark)
{
    for (const bool rightToLeft : { false, true }) {
        QObject* scene = show(u"reply"_s, rightToLeft);
        ASSERT_TRUE(scene);
        EXPECT_TRUE(needObject(scene, u"markComing"_s).property("visible").toBool());
        EXPECT_TRUE(needObject(scene, u"markCant"_s).property("visible").toBool());
        // The hidden mark matters as much as the two visible ones: an answer that is neither must
        // not look like a yes or a no.
        EXPECT_FALSE(needObject(scene, u"markOther"_s).property("visible").toBool());
        picture(u"plan-invitee"_s, rightToLeft);
    }
}

TEST_F(PlanningViewsTest, TheDatePickersWordTheirMonthAndDaysInTheInterfaceLanguage)
{
    // The system speaks English here; the interface another language. Both
    // pickers open on the form's month, December 2026.
    const QJsonObject months = intlReference().value(u"calendar").toObject();
    // The object names that differ between the two pickers, so that one loop can check both.
    struct Picker
    {
        const char* scene;
        const char* opener;
        const char* title;
        const char* grid;
    };
    const Picker pickers[] = { { "form", "otherDay", "planMonthTitle", "otherDayGrid" },
        { "proposal", "proposalDate", "proposalMonthTitle", "proposalDayGrid" } };
    // Where the shown month's day `day` sits across the window.
    const auto dayX = [this](const char* gridName, int day) -> std::optional<qreal> {
        // The grid's cells are the children of its content item. Days of the neighbouring months
        // have no opacity and are skipped; otherwise day 1 could be found twice, as 1 December and
        // as 1 January.
        const auto* cells = stage.need(QString::fromLatin1(gridName)).property("contentItem").value<QQuickItem*>();
        for (QQuickItem* cell : cells ? cells->childItems() : QList<QQuickItem*> {}) {
            if (cell->opacity() > 0 && textOf(cell) == QString::number(day))
                return cell->mapToScene(QPointF(cell->width() / 2, 0)).x();
        }
        return std::nullopt;
    };
    // The column of the shown month's day `day` in the grid's first week.
    const auto dayColumn = [this](const char* gridName, int day) {
        // Counts cells in the order they were created, not by position on screen, so mirroring
        // does not affect the result.
        const auto* cells = stage.need(QString::fromLatin1(gridName)).property("contentItem").value<QQuickItem*>();
        int index = 0;
        for (QQuickItem* cell : cells ? cells->childItems() : QList<QQuickItem*> {}) {
            if (cell->metaObject()->indexOfProperty("text") < 0) // the grid's repeater
                continue;
            if (cell->opacity() > 0 && textOf(cell) == QString::number(day))
                return index % 7;
            // Hidden cells before the 1st still count, since they take up columns. With weeks from
            // Sunday, a Tuesday the 1st has index 2; with weeks from Monday, 1. The remainder by 7
            // gives the same column even if a whole week of the previous month comes first.
            ++index;
        }
        // Lies outside the columns 0 to 6, so a day that is missing can never match the expected
        // one.
        return -1;
    };
    for (const char* language : { "ar", "de" }) {
        const QString id = QString::fromLatin1(language);
        const QString expected
            = asIcu72(id, months.value(id).toObject().value(u"yMMMM").toObject().value(u"2026-12-16").toString());
        // A missing key anywhere in the reference ends as an empty string, which would make the
        // title comparison below meaningless.
        ASSERT_FALSE(expected.isEmpty()) << language;
        for (const Picker& picker : pickers) {
            SCOPED_TRACE(std::string(language) + " " + picker.scene);
            server.answerOnce("GET", "/call-proposals", standin::Answer::json("null"));
            QObject* scene = show(QString::fromLatin1(picker.scene), language == std::string_view("ar"),
                { { u"personId"_s, u"u-lea"_s } }, id);
            ASSERT_TRUE(scene);
            // Only the proposal scene has a `model`. Its card first has to reach the button state
            // and open its form; the planning form already shows its picker's opener.
            if (QObject* state = scene->property("model").value<QObject*>()) {
                ASSERT_TRUE(waitUntil([&] { return state->property("shows").toString() == u"button"_s; }));
                QMetaObject::invokeMethod(state, "openForm");
            }
            ASSERT_TRUE(waitUntil([&] { return stage.item(QString::fromLatin1(picker.opener)) != nullptr; }));
            sendClicked(stage.item(QString::fromLatin1(picker.opener)));
            ASSERT_TRUE(waitUntil([&] { return stage.shown(QString::fromLatin1(picker.title)); }));
            EXPECT_EQ(stage.textOf(QString::fromLatin1(picker.title)).toStdString(), expected.toStdString());
            // The grid reads in the language's direction, though the popup
            // lives outside the mirrored form: Tuesday the 1st and Wednesday
            // the 2nd share a week in both languages.
            const auto first = dayX(picker.grid, 1);
            const auto second = dayX(picker.grid, 2);
            // Both days must have been found before the optionals are read.
            ASSERT_TRUE(first && second);
            if (language == std::string_view("ar"))
                EXPECT_LT(*second, *first);
            else
                EXPECT_GT(*second, *first);
            // Its weeks start on the language's first day, as the calls
            // calendar's do (Qt's default locale starts them on Sunday):
            // 1 December 2026 is a Tuesday, the third day counted from Sunday.
            EXPECT_EQ(dayColumn(picker.grid, 1), (3 - MonthPage::firstWeekday(id) + 7) % 7);
            if (picker.scene == std::string_view("form")) {
                // Its weekday row speaks the interface language too: the
                // week's short day names (1 January 2023 was a Sunday).
                QStringList shownDays;
                const auto* row = stage.need(u"planWeekDays"_s).property("contentItem").value<QQuickItem*>();
                for (QQuickItem* day : row->childItems()) {
                    if (day->metaObject()->indexOfProperty("text") >= 0) // not the row's repeater
                        shownDays.append(textOf(day));
                }
                QStringList referenceDays;
                for (int day = 1; day <= 7; ++day) {
                    // Runs from 2023-01-01 to 2023-01-07, Sunday to Saturday, so each weekday is
                    // taken from the reference once.
                    referenceDays.append(asIcu72(id,
                        months.value(id)
                            .toObject()
                            .value(u"EEE")
                            .toObject()
                            .value(u"2023-01-0%1"_s.arg(day))
                            .toString()));
                }
                // The row starts on the language's first weekday and the reference on Sunday, so
                // both are sorted. This checks which names appear, not their order; the order is
                // covered by the column check above.
                shownDays.sort();
                referenceDays.sort();
                EXPECT_EQ(shownDays.join(u' ').toStdString(), referenceDays.join(u' ').toStdString());
                EXPECT_FALSE(stage.picture(u"plan-date-popup-"_s + id, 400ms).isNull());
            }
        }
    }
}

TEST_F(PlanningViewsTest, PlanningProblemsFollowTheInterfaceLanguage)
{
    // The system speaks English here; the interface German.
    InterfaceLocale::instance().setLocaleID(u"de"_s);
    const QString started = plannerProblemMessage(PlannerProblem::started);
    // The German wording is not pinned down: it only has to differ from the English and not be
    // empty. Asking again after the switch back shows that the text follows the language at the
    // time of the call.
    EXPECT_NE(started, u"The call has already started \u2014 it can no longer be moved or cancelled."_s);
    EXPECT_FALSE(started.isEmpty());
    InterfaceLocale::instance().setLocaleID(u"en"_s);
    EXPECT_EQ(plannerProblemMessage(PlannerProblem::started),
        u"The call has already started \u2014 it can no longer be moved or cancelled."_s);
}

TEST_F(PlanningViewsTest, AConversationOffersTheProposalCardAndOpensThePlanCallPanel)
{
    // Everything the two loads and the conversation ask for is set up first. Lea has to be in this
    // list, because people().at(0) is later taken to be her.
    server.answer("GET", "/people",
        standin::Answer::json(R"([{"id":"u-lea","name":"Lea Martin","lang":"fr","calls":1,)"
                              R"("seconds":60,"first_at":"2026-12-01T10:00:00Z","last_at":"2026-12-10T10:00:00Z"}])"));
    server.answer("GET", "/notes/inbox", standin::Answer::json("[]"));
    server.answer("GET", "/people/archive", standin::Answer::json(R"({"items":[]})"));
    server.answer("GET", "/requests", standin::Answer::json("[]"));
    server.answer("GET", "/call-proposals", standin::Answer::json("null"));
    RequestsModel requests(*app);
    run(model->load());
    run(requests.load());
    // Goes to the stage directly, because this page is another QML file and takes the requests
    // model, which show() does not pass.
    ASSERT_TRUE(stage.show(Scene::sourceFile("tests/planning_views/qml/PlanningConversation.qml"),
        { { u"people"_s, QVariant::fromValue<QObject*>(model.get()) },
            { u"requests"_s, QVariant::fromValue<QObject*>(&requests) },
            { u"calls"_s, QVariant::fromValue<QObject*>(calls.get()) },
            { u"app"_s, QVariant::fromValue<QObject*>(app.get()) } },
        { 1000, 760 }));
    // The section is reached through the page: its `screen`, then that screen's `state`. Writing
    // to someone through it drives the conversation as the app would.
    auto* section = qvariant_cast<ConversationsSection*>(
        QQmlProperty::read(QQmlProperty::read(root(), u"screen"_s).value<QObject*>(), u"state"_s));
    ASSERT_TRUE(section);

    // A first contact: someone with an account who is not among the people.
    section->write(person("u-nina", "Nina Berg"));
    ASSERT_TRUE(waitUntil([&] {
        QObject* place = findObject(root(), u"proposalCardPlace"_s);
        return place && place->property("visible").toBool();
    }));
    EXPECT_TRUE(needObject(root(), u"proposeCall"_s).property("visible").toBool());
    // Opening a first contact must ask for the proposal exactly once.
    EXPECT_EQ(server.count("GET", "/call-proposals"), 1);
    picture(u"plan-conversation-proposal"_s, false);

    // One of the people: no card; "Schedule a call" opens the panel with them.
    section->write(model->people().at(0));
    ASSERT_TRUE(waitUntil([&] { return !needObject(root(), u"proposalCardPlace"_s).property("visible").toBool(); }));
    // The conversation shown now (the one before may not be gone yet).
    QObject* view = nullptr;
    // Two conversation views can exist while one replaces the other, so the view is picked by the
    // id of the person it shows and not by its object name alone.
    ASSERT_TRUE(waitUntil([&] {
        for (QObject* candidate : findAllItems(root(), u"personView"_s)) {
            QObject* chat = candidate->property("chat").value<QObject*>();
            if (chat && chat->property("personRecord").toMap().value(u"id"_s).toString() == u"u-lea"_s)
                view = candidate;
        }
        return view != nullptr;
    }));
    // The assertion also fails when the view has no such method, since invokeMethod then returns
    // false.
    ASSERT_TRUE(QMetaObject::invokeMethod(view, "scheduleCall"));
    QObject* layer = findObject(root(), u"modalLayer"_s);
    ASSERT_TRUE(waitUntil([&] { return findObject(layer, u"scheduleSheet"_s) != nullptr; }));
    // A visible chip means that the panel opened with Lea already chosen.
    ASSERT_TRUE(waitUntil([&] { return needObject(layer, u"personChip"_s).property("visible").toBool(); }));
    picture(u"plan-conversation-sheet"_s, false);
}

// West of UTC the pickers still open on today and choose the day clicked:
// Qt 6.4 hands the grids' days to JavaScript as midnight UTC, which is the
// evening before in New York.
TEST_F(PlanningViewsTest, TheDatePickersChooseTheDayClickedWestOfUtc)
{
    // Kept so that the process's zone can be put back at the end; the variable applies to the
    // whole process, not just to this test.
    const QByteArray zoneBefore = qgetenv("TZ");
    qputenv("TZ", "America/New_York");
    // Makes the C library read the changed variable; setting TZ alone need not affect local times
    // already in use.
    tzset();
    const QTimeZone newYork("America/New_York");
    // 10:00 on 17 December in New York is 15:00 UTC. Midnight UTC of the 17th is 19:00 on the 16th
    // there, so a day read in the wrong zone shows up as the 16th.
    FixedClock westClock { resolveWallTime(QDate(2026, 12, 17), QTime(10, 0), newYork), newYork };
    ScopedClock westScope { westClock };
    struct Picker
    {
        const char* scene;
        const char* opener;
        const char* grid;
    };
    // The cell of that day of the shown month.
    const auto cell = [this](const char* grid, int day) -> QQuickItem* {
        // Gives null while the grid is not there yet, so waitUntil can keep asking instead of
        // failing at the first look.
        const QQuickItem* shown = stage.item(QString::fromLatin1(grid));
        const auto* cells = shown ? shown->property("contentItem").value<QQuickItem*>() : nullptr;
        for (QQuickItem* candidate : cells ? cells->childItems() : QList<QQuickItem*> {}) {
            if (candidate->opacity() > 0 && textOf(candidate) == QString::number(day))
                return candidate;
        }
        return nullptr;
    };
    for (const Picker& picker :
        { Picker { "form", "otherDay", "otherDayGrid" }, Picker { "proposal", "proposalDate", "proposalDayGrid" } }) {
        SCOPED_TRACE(picker.scene);
        server.answerOnce("GET", "/call-proposals", standin::Answer::json("null"));
        QObject* scene = show(QString::fromLatin1(picker.scene), false, { { u"personId"_s, u"u-lea"_s } });
        ASSERT_TRUE(scene);
        // The page's engine reads dates in the zone set above.
        stage.engine().evaluate(u"Date.timeZoneUpdated()"_s);
        QObject* card = scene->property("model").value<QObject*>();
        if (card) {
            ASSERT_TRUE(waitUntil([&] { return card->property("shows").toString() == u"button"_s; }));
            QMetaObject::invokeMethod(card, "openForm");
        }
        ASSERT_TRUE(waitUntil([&] { return stage.shown(QString::fromLatin1(picker.opener)); }));
        spin(400ms); // the card's form settles in
        mouseClick(&stage.need(QString::fromLatin1(picker.opener)));
        ASSERT_TRUE(waitUntil([&] { return cell(picker.grid, 17) != nullptr; }));
        spin(300ms);
        // The limits are checked on the planning form only; the card goes straight to the click on
        // the 17th.
        if (!card) {
            EXPECT_TRUE(cell(picker.grid, 17)->property("open").toBool()) << "today is drawn closed";
            EXPECT_FALSE(cell(picker.grid, 16)->property("open").toBool()) << "yesterday is drawn open";
            // The 1st of a month, and the last of the 90 days (17 March).
            const auto page = [&](const char* button, int times) {
                for (int i = 0; i < times; ++i) {
                    // Each click gets time to take effect before the next, as the cells are looked
                    // up again by their day number.
                    mouseClick(&stage.need(QString::fromLatin1(button)));
                    spin(150ms);
                }
            };
            page("nextMonth", 1);
            ASSERT_TRUE(cell(picker.grid, 1));
            EXPECT_TRUE(cell(picker.grid, 1)->property("open").toBool()) << "1 January is drawn closed";
            // One page went from December to January, so two more lead to March 2027. The 90 days
            // are 14 to the end of December, 31, 28, and 17 in March.
            page("nextMonth", 2);
            ASSERT_TRUE(cell(picker.grid, 18));
            EXPECT_TRUE(cell(picker.grid, 1)->property("open").toBool()) << "1 March is drawn closed";
            EXPECT_TRUE(cell(picker.grid, 17)->property("open").toBool()) << "the 90th day is drawn closed";
            EXPECT_FALSE(cell(picker.grid, 18)->property("open").toBool()) << "the 91st day is drawn open";
            // A click on a day beyond the limit must leave the chosen day as it was, on 17
            // December.
            mouseClick(cell(picker.grid, 18));
            spin(200ms);
            EXPECT_EQ(form(scene)->property("day").toDateTime().toTimeZone(newYork).date(), QDate(2026, 12, 17));
            // Undoes the one and two pages forward, so that the 17th clicked below is December's
            // and not March's.
            page("previousMonth", 3);
        }
        mouseClick(cell(picker.grid, 17));
        spin(200ms);
        // The card keeps its choice in `at`, the form in `day`.
        const QDateTime chosen = card ? card->property("at").toDateTime() : form(scene)->property("day").toDateTime();
        // Read as a New York date, because the same moment could have another date in UTC.
        EXPECT_EQ(chosen.toTimeZone(newYork).date(), QDate(2026, 12, 17));
    }
    // The page goes while the New York zone still holds, before the process's zone changes back.
    stage.close();
    // qgetenv gives an empty value for an unset variable, and an empty TZ does not mean the same
    // as none, so it is removed instead of being set to nothing.
    if (zoneBefore.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", zoneBefore);
    tzset();
}

} // namespace
} // namespace kirun::test
