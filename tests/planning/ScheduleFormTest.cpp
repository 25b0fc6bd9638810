#include "KirunKit/planning/PlanRules.h"
#include "KirunKit/planning/PlanVariants.h"
#include "KirunKit/planning/ScheduleFormModel.h"
#include "KirunKit/scheduling/PlannerProblem.h"
#include "KirunKit/scheduling/PlannerProblemText.h"
#include "PlanningFixture.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

// The fixed id marks a person with an account, while guest() passes none. That difference decides
// whether a request carries invitee_id or invitee_name.
Person withAccount(const char* name = "Lea", const char* tz = nullptr)
{
    Person p = person("7d1c2a3b-1111-4000-8000-000000000001", name);
    if (tz)
        p.tz = QString::fromLatin1(tz);
    return p;
}

Person guest(const char* name = "Anna")
{
    return person(nullptr, name);
}

TEST(InitialForm, OpensOnTheDefaultStartOrAStartAheadKeptAsGiven)
{
    struct Row
    {
        const char* now;
        const char* start; // none: nullptr
        bool dayOnly;
        const char* opens; // day and time in Berlin
    };
    // The default start fits an hour ahead, moved up to the next full or half hour with the
    // seconds dropped: 10:10 gives 11:10 and then 11:30, 23:40 gives 00:40 and then 01:00 on the
    // next day. In the last row 01:00 of the day handed over has already passed, so the whole
    // default start, next day included, replaces it.
    const Row rows[] = {
        { "2025-03-10T10:00:30", nullptr, false, "2025-03-10 11:00" },
        { "2025-03-10T10:10:00", nullptr, false, "2025-03-10 11:30" },
        { "2025-03-10T10:45:00", nullptr, false, "2025-03-10 12:00" },
        { "2025-03-10T23:40:00", nullptr, false, "2025-03-11 01:00" },
        // A start that has passed, or is now, gives way to the default.
        { "2025-03-10T10:00:30", "2025-03-10T09:00:00", false, "2025-03-10 11:00" },
        { "2025-03-10T10:00:00", "2025-03-10T10:00:00", false, "2025-03-10 11:00" },
        { "2025-03-10T10:00:30", "2025-03-11T14:15:00", false, "2025-03-11 14:15" },
        // A start at midnight is a time: it is kept.
        { "2025-03-10T10:00:30", "2025-03-11T00:00:00", false, "2025-03-11 00:00" },
        // Only a day handed over as a day takes the default start's clock.
        { "2025-03-10T10:00:30", "2025-03-11T00:00:00", true, "2025-03-11 11:00" },
        { "2025-03-10T10:00:30", "2025-03-11T14:15:00", true, "2025-03-11 11:00" },
        { "2025-03-10T10:00:30", "2025-03-10T00:00:00", true, "2025-03-10 11:00" },
        { "2025-03-10T23:40:00", "2025-03-10T00:00:00", true, "2025-03-11 01:00" },
    };
    const Person lea = withAccount();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.now) + " " + (row.start ? row.start : "-") + (row.dayOnly ? " day" : ""));
        std::optional<PlanStart> start;
        if (row.start)
            start = PlanStart { inBerlin(row.start), row.dayOnly };
        const ScheduleForm form = PlanRules::initialForm(lea, start, inBerlin(row.now), berlin);
        ASSERT_TRUE(form.start());
        EXPECT_EQ(berlinText(*form.start()), QString::fromLatin1(row.opens));
        // The form's day is midnight of the day the start falls on, not of today: at 23:40 on the
        // 10th it is the 11th.
        EXPECT_EQ(form.day, QDateTime(form.start()->toTimeZone(berlin).date(), QTime(0, 0), berlin));
        EXPECT_EQ(form.when, ScheduleForm::When::later);
        EXPECT_EQ(form.person, lea);
        EXPECT_EQ(form.zone, berlin);
        EXPECT_TRUE(form.guestName.isEmpty());
        EXPECT_EQ(form.minutes, 45);
    }
}

TEST(InitialForm, ACallBeingChangedBringsItsLengthAndGuestName)
{
    struct Row
    {
        std::optional<qint64> minutes;
        std::optional<UpcomingCall::Other> other;
        int shows;
        const char* guestName;
    };
    const UpcomingCall::Other anna { std::nullopt, u"Anna"_s };
    const UpcomingCall::Other lea { u"lea-id"_s, u"Lea"_s };
    // A call without a length shows 30 minutes; 20 is a length the form does not offer, so the
    // default of 45 stays. The name is taken over for an other without an id, such as Anna; Lea
    // has an id and leaves it empty.
    const Row rows[] = {
        { std::nullopt, anna, 30, "Anna" },
        { 20, lea, 45, "" },
        { 60, std::nullopt, 60, "" },
        { 90, anna, 90, "Anna" },
    };
    for (const Row& row : rows) {
        UpcomingCall call;
        call.minutes = row.minutes;
        call.other = row.other;
        ScheduleForm form;
        PlanRules::fitToCall(form, call);
        EXPECT_EQ(form.minutes, row.shows);
        EXPECT_EQ(form.guestName, QString::fromLatin1(row.guestName));
    }
}

TEST(PersonDetails, LanguageAndWhetherTheyHaveTheApp)
{
    // A plain TEST has no fixture to set the language, so it does so itself before comparing
    // English texts.
    InterfaceLocale::instance().setLocaleID(u"en"_s);
    Person lea = withAccount();
    lea.lang = u"de"_s;
    EXPECT_EQ(PlanRules::personDetails(lea), u"DE · in KIRUN"_s);
    EXPECT_EQ(PlanRules::personDetails(guest()), u"without KIRUN"_s);
}

class ScheduleFormTest : public PlanningTest
{
protected:
    // A form of the schedule sheet: the people, the preset, calls now
    // handed to the holder.
    std::unique_ptr<ScheduleFormModel> makeForm(const std::optional<Person>& preset = std::nullopt)
    {
        // Comes back unopened, so that a test can still set the start, the hand-over or the draft
        // reports and attach its spies before open().
        auto form = std::make_unique<ScheduleFormModel>();
        form->setApp(app.get());
        form->setCalls(calls.get());
        form->setBusy(busy.get());
        form->setPeople(model.get());
        form->setPreset(personVariant(preset));
        return form;
    }
    // The change panel of a listed call.
    std::unique_ptr<ScheduleFormModel> changeForm(const QString& room)
    {
        auto form = std::make_unique<ScheduleFormModel>();
        form->setCalls(calls.get());
        form->setEditingRoom(room);
        // The start is copied from the loaded list, so listCalls() has to run first; for a room
        // that is not listed the form would open without an initial start.
        for (const UpcomingCall& call : calls->upcoming()) {
            if (call.room == room)
                form->setInitialStart(call.startsAt);
        }
        form->setReportsDraft(true);
        form->open();
        return form;
    }
    void answerCreate()
    {
        // Standing answers, unlike those of answerOnce(): a loop can create one room per row
        // without queuing them again.
        server.answer("POST", "/rooms", standin::Answer::json(R"({"room":"r1","url":"https://kirun.example/r/r1"})"));
        server.answer("GET", "/calls/upcoming", standin::Answer::json("[]"));
    }
};

TEST_F(ScheduleFormTest, RequestsOfANewPlanCarryTheInviteeAsChosen)
{
    answerCreate();
    const QDateTime start = inBerlin("2025-03-10T11:00:00");
    struct Row
    {
        bool later;
        std::optional<Person> person;
        QString typed;
        QJsonObject body;
    };
    const QString stamp = u"2025-03-10T10:00:00Z"_s;
    const QString longName(100, u'x');
    // A call now sends neither start nor length, a later one sends both. An account goes out as
    // its id without the name. A name is trimmed and cut to 80 characters, so 100 become 80, and a
    // blank one is left out, which makes that body empty.
    const Row rows[] = {
        { false, guest("Bo"), {}, { { u"invitee_name"_s, u"Bo"_s } } },
        { false, std::nullopt, u"  Mia \n"_s, { { u"invitee_name"_s, u"Mia"_s } } },
        { false, std::nullopt, longName, { { u"invitee_name"_s, QString(80, u'x') } } },
        { false, std::nullopt, u"   "_s, {} },
        { false, withAccount(), {}, { { u"invitee_id"_s, u"7d1c2a3b-1111-4000-8000-000000000001"_s } } },
        { true, withAccount(), {},
            { { u"starts_at"_s, stamp }, { u"invitee_id"_s, u"7d1c2a3b-1111-4000-8000-000000000001"_s },
                { u"minutes"_s, 45 } } },
        { true, guest("Bo"), {}, { { u"starts_at"_s, stamp }, { u"invitee_name"_s, u"Bo"_s }, { u"minutes"_s, 45 } } },
        { true, std::nullopt, u" Mia "_s,
            { { u"starts_at"_s, stamp }, { u"invitee_name"_s, u"Mia"_s }, { u"minutes"_s, 45 } } },
    };
    for (const Row& row : rows) {
        server.clearRequests();
        auto form = makeForm(row.person);
        form->setInitialStart(start);
        form->open();
        // Rows with a person type an empty text, which leaves the preset person chosen.
        form->setGuestName(row.typed);
        form->setLater(row.later);
        QSignalSpy done(form.get(), &ScheduleFormModel::done);
        QSignalSpy now(form.get(), &ScheduleFormModel::nowAsked);
        form->submit();
        EXPECT_TRUE(form->sending());
        ASSERT_TRUE(waitUntil([&] { return !form->sending(); }));
        ASSERT_EQ(done.size(), 1);
        EXPECT_EQ(linkFromVariant(done.at(0).at(0))->room, u"r1"_s);
        // done hands back the chosen person; a typed name alone gives none.
        EXPECT_EQ(personFromVariant(done.at(0).at(1)), row.person);
        // Even the calls now are made here, because this form was not told to hand them over.
        EXPECT_EQ(now.size(), 0);
        ASSERT_EQ(bodies("POST", "/rooms").size(), 1);
        EXPECT_EQ(bodies("POST", "/rooms").at(0), row.body);
    }
}

TEST_F(ScheduleFormTest, ACallNowWithAnAccountGoesToTheHolderUnsentAndALinkIsMadeForAnyoneElse)
{
    answerCreate();
    struct Row
    {
        std::optional<Person> person;
        QString typed;
        bool handedOver;
        const char* title;
        QString invitee;
    };
    const Row rows[] = {
        { withAccount(), {}, true, "Call with translation", {} },
        // "Create link" makes one, with the typed name: there is nobody for
        // the holder to call.
        { std::nullopt, u"Mia"_s, false, "Create link", u"Mia"_s },
        // A guest of the conversations gets a link made here.
        { guest("Bo"), {}, false, "Create link", u"Bo"_s },
    };
    for (const Row& row : rows) {
        server.clearRequests();
        auto form = makeForm(row.person);
        form->setHandsOverNow(true);
        form->open();
        EXPECT_EQ(form->submitTitle(), u"Schedule"_s);
        form->setGuestName(row.typed);
        form->setLater(false);
        EXPECT_EQ(form->submitTitle(), QString::fromLatin1(row.title));
        QSignalSpy now(form.get(), &ScheduleFormModel::nowAsked);
        form->submit();
        if (row.handedOver) {
            EXPECT_FALSE(form->sending());
            ASSERT_EQ(now.size(), 1);
            EXPECT_EQ(personFromVariant(now.at(0).at(0)), row.person);
            spin(std::chrono::milliseconds(100));
            EXPECT_EQ(server.count("POST", "/rooms"), 0);
        } else {
            EXPECT_EQ(now.size(), 0);
            ASSERT_TRUE(waitUntil([&] { return !form->sending(); }));
            // One body holding one key: a call now has no start or length to send.
            const QList<QJsonObject> sent { { { u"invitee_name"_s, row.invitee } } };
            EXPECT_EQ(bodies("POST", "/rooms"), sent);
        }
    }
}

TEST_F(ScheduleFormTest, AStartIsValidAfterNowAndUpTo90DaysAhead)
{
    answerCreate();
    // Set to a whole minute because chooseTime() takes no seconds. With the fixture's 10:00:30,
    // the row 60 s ahead would be entered as 10:01:00, just 30 s ahead, and the limits would not
    // be met exactly.
    clock.set(inBerlin("2025-03-10T10:00:00"));
    struct Row
    {
        qint64 ahead;
        bool valid;
    };
    // 7,776,000 s are 90 days of 86,400 s; a minute more is refused, as is a start equal to now.
    // Counted across the change to summer time, the limit is entered as 8 June, 11:00 rather than
    // 10:00.
    const Row rows[] = { { 0, false }, { 60, true }, { 7'776'000, true }, { 7'776'060, false } };
    for (const Row& row : rows) {
        server.clearRequests();
        auto form = makeForm();
        form->open();
        const QDateTime at = clock.now().addSecs(row.ahead).toTimeZone(berlin);
        form->chooseDate(at.date());
        form->chooseTime(at.time().hour(), at.time().minute());
        EXPECT_EQ(form->valid(), row.valid) << row.ahead;
        form->submit();
        EXPECT_EQ(form->sending(), row.valid);
        waitUntil([&] { return !form->sending(); });
        EXPECT_EQ(server.count("POST", "/rooms"), row.valid ? 1 : 0);
    }
}

TEST_F(ScheduleFormTest, TheDraftIsReportedForDayTimeLengthAndModeOnly)
{
    auto form = makeForm();
    form->setReportsDraft(true);
    QSignalSpy drafts(form.get(), &ScheduleFormModel::drafted);
    form->open();
    ASSERT_EQ(drafts.size(), 1);
    const QDateTime first = drafts.at(0).at(0).toDateTime();
    EXPECT_EQ(berlinText(first), u"2025-03-10 11:00"_s);

    form->choosePerson(withAccount());
    form->setGuestName(u"Mia"_s);
    // A draft holds a start and a length, so choosing an invitee reports nothing.
    EXPECT_EQ(drafts.size(), 1);
    form->setMinutes(60);
    ASSERT_EQ(drafts.size(), 2);
    EXPECT_EQ(drafts.at(1).at(0).toDateTime(), first);
    EXPECT_EQ(drafts.at(1).at(1).toInt(), 60);
    form->chooseTime(14, 15);
    form->chooseDate(QDate(2025, 3, 12));
    // Time and day are two changes and report twice, taking the count from two to four; the draft
    // in between is the 10th at 14:15.
    ASSERT_EQ(drafts.size(), 4);
    EXPECT_EQ(berlinText(drafts.at(3).at(0).toDateTime()), u"2025-03-12 14:15"_s);
    form->setLater(false);
    ASSERT_EQ(drafts.size(), 5);
    // A call now has no start, which the draft tells by an invalid date-time. The day and time
    // stay in the form and come back when later is chosen again.
    EXPECT_FALSE(drafts.at(4).at(0).toDateTime().isValid());
    form->setLater(true);
    ASSERT_EQ(drafts.size(), 6);
    EXPECT_EQ(berlinText(drafts.at(5).at(0).toDateTime()), u"2025-03-12 14:15"_s);
    // Choosing what is already chosen changes nothing.
    form->chooseDate(QDate(2025, 3, 12));
    form->setMinutes(60);
    EXPECT_EQ(drafts.size(), 6);
}

TEST_F(ScheduleFormTest, EachDayLoadsOnceAndAgainAfterTheCalendarEmptied)
{
    // The server would say connected from the beginning, but the form asks for a day's busy times
    // once refresh() has read that state.
    server.answer("GET", "/me/calendar",
        standin::Answer::json(R"({"available":true,"connected":true,"client_id":"web","scope":"cal"})"));
    server.answer("GET", "/me/calendar/busy", standin::Answer::json(R"({"day":"x","tz":"y","busy":[]})"));
    auto form = makeForm();
    form->open();
    EXPECT_TRUE(form->busyShows().isEmpty()); // the calendar's state is not read yet
    spin(std::chrono::milliseconds(50));
    EXPECT_EQ(server.count("GET", "/me/calendar/busy"), 0); // not connected: nothing asked

    // Connecting while the form is open loads its day at once.
    run(busy->refresh());
    EXPECT_EQ(form->busyShows(), u"strip"_s);
    ASSERT_TRUE(waitUntil([&] { return server.count("GET", "/me/calendar/busy") == 1; }));
    form->chooseDate(QDate(2025, 3, 12));
    ASSERT_TRUE(waitUntil([&] { return server.count("GET", "/me/calendar/busy") == 2; }));
    // The 10th was loaded when the calendar connected, so going back to it is served from the
    // cache; a new length or time stays within the same day and asks nothing.
    form->chooseDate(QDate(2025, 3, 10));
    form->setMinutes(90);
    form->chooseTime(15, 0);
    spin(std::chrono::milliseconds(100));
    EXPECT_EQ(server.count("GET", "/me/calendar/busy"), 2);
    // A refresh empties the cache: the shown day is asked again.
    run(busy->refresh());
    ASSERT_TRUE(waitUntil([&] { return server.count("GET", "/me/calendar/busy") == 3; }));
    // A call now loads nothing.
    form->setLater(false);
    form->chooseDate(QDate(2025, 3, 14));
    spin(std::chrono::milliseconds(100));
    EXPECT_EQ(server.count("GET", "/me/calendar/busy"), 3);
}

TEST_F(ScheduleFormTest, ZoneCaptionAndZoneLineReadTheFormsZoneAndTheirs)
{
    // The day before summer time starts: on 30 March the clock jumps from 2:00 to 3:00, so 1:30
    // and 3:30 of that day have different offsets. The caption follows the chosen time, not the
    // current one.
    clock.set(inBerlin("2025-03-29T10:00:00"));
    auto form = makeForm();
    form->open();
    form->chooseDate(QDate(2025, 3, 30));
    form->chooseTime(1, 30);
    EXPECT_EQ(form->zoneCaption(), u"Berlin, UTC+1"_s);
    form->chooseTime(3, 30);
    EXPECT_EQ(form->zoneCaption(), u"Berlin, UTC+2"_s);

    // The form keeps the zone it was made in, whatever the device does later.
    clock.setZone(QTimeZone("Asia/Tokyo"));
    EXPECT_EQ(form->zoneID(), u"Europe/Berlin"_s);
    EXPECT_EQ(form->timeLabel(), u"3:30\u202FAM"_s);

    // No person, a person without a zone: the fixed sentence.
    EXPECT_FALSE(form->theirClockKnown());
    form->choosePerson(withAccount("Lea"));
    EXPECT_FALSE(form->theirClockKnown());
}

TEST_F(ScheduleFormTest, TheZoneLineGivesTheirClockAndCity)
{
    const QTimeZone london("Europe/London");
    clock.setZone(london);
    // In January both zones are on winter time: London is at UTC+0, so 17:00 there is 18:00 in
    // Berlin. Clock and zone are set before the form is made, since a form keeps the zone it was
    // made in.
    clock.set(QDateTime(QDate(2025, 1, 10), QTime(9, 0), london));
    auto form = makeForm(withAccount("Lea", "Europe/Berlin"));
    form->open();
    form->chooseTime(17, 0);
    ASSERT_TRUE(form->theirClockKnown());
    EXPECT_EQ(form->theirName(), u"Lea"_s);
    EXPECT_EQ(form->theirClock(), u"6:00\u202FPM, Berlin"_s);
    // Else the zone of the first planned call with them.
    listCalls("["
        + plannedCall("a", "2025-01-11T10:00:00Z", R"(,"other":{"id":"x","name":"X","tz":"Asia/Tokyo","has_app":true})")
        + ","
        + plannedCall("b", "2025-01-12T10:00:00Z",
            R"(,"other":{"id":"7d1c2a3b-1111-4000-8000-000000000001","name":"Lea","tz":"America/New_York","has_app":true})")
        + "]");
    // This Lea carries no zone, so the planned calls are searched for her id. The first is with X
    // in Tokyo and is passed over; hers gives New York, five hours behind London, where 17:00
    // becomes 12:00.
    form->choosePerson(withAccount("Lea"));
    EXPECT_EQ(form->theirClock(), u"12:00\u202FPM, New York"_s);
}

TEST_F(ScheduleFormTest, ChangingACallSendsOnlyWhatChangedAndKeepsMidnight)
{
    server.answer("PATCH", "/rooms/guest", standin::Answer::json(R"({"room":"guest","url":"u"})"));
    server.answer("PATCH", "/rooms/lea", standin::Answer::json(R"({"room":"lea","url":"u"})"));
    // The call lea starts at 23:00 UTC on the 11th, which is midnight in Berlin on the 12th; guest
    // gives no length, and short has one that the form does not offer.
    const QByteArray list = "["
        + plannedCall("guest", "2025-03-11T13:00:00Z", R"(,"other":{"name":"Anna","has_app":false})") + ","
        + plannedCall(
            "lea", "2025-03-11T23:00:00Z", R"(,"minutes":60,"other":{"id":"lea-id","name":"Lea","has_app":true})")
        + "," + plannedCall("short", "2025-03-11T13:00:00Z", R"(,"minutes":20)") + "]";
    listCalls(list);

    // A call at midnight opens at midnight, unchanged.
    auto atMidnight = changeForm(u"lea"_s);
    EXPECT_EQ(berlinText(*atMidnight->form().start()), u"2025-03-12 00:00"_s);
    EXPECT_EQ(atMidnight->minutes(), 60);
    EXPECT_FALSE(atMidnight->hasChanges());
    // A length the form does not offer is changed already.
    EXPECT_TRUE(changeForm(u"short"_s)->hasChanges());

    auto form = changeForm(u"guest"_s);
    EXPECT_EQ(form->minutes(), 30); // none given
    EXPECT_EQ(form->guestName(), u"Anna"_s);
    EXPECT_FALSE(form->hasChanges());
    form->setGuestName(u"Anna "_s); // the same name once trimmed
    EXPECT_FALSE(form->hasChanges());
    form->chooseTime(15, 0);
    EXPECT_TRUE(form->hasChanges());
    // The call's 13:00 UTC is 14:00 in Berlin. Going back to it undoes the change, since the form
    // is compared with the call and not with the edits made.
    form->chooseTime(14, 0);
    EXPECT_FALSE(form->hasChanges());

    struct Row
    {
        const char* typed;
        QJsonValue sent; // undefined: no key
    };
    const Row rows[] = { { "Ann", u"Ann"_s }, { "", u""_s } };
    for (const Row& row : rows) {
        server.clearRequests();
        form->setGuestName(QString::fromUtf8(row.typed));
        QSignalSpy saved(form.get(), &ScheduleFormModel::saved);
        form->submit();
        ASSERT_TRUE(waitUntil([&] { return !form->sending(); }));
        EXPECT_EQ(saved.size(), 1);
        const QList<QJsonObject> sent = bodies("PATCH", "/rooms/guest");
        ASSERT_EQ(sent.size(), 1);
        // Start and length go along though just the name was edited; 30 is the length the form
        // shows for this call. A cleared name goes out as an empty text and keeps its key.
        EXPECT_EQ(sent.at(0),
            (QJsonObject { { u"starts_at"_s, u"2025-03-11T13:00:00Z"_s }, { u"minutes"_s, 30 },
                { u"invitee_name"_s, row.sent } }));
    }
    // A call with an account person never sends a name.
    server.clearRequests();
    // Typed to show that it is dropped: for this call the body holds start and length alone.
    atMidnight->setGuestName(u"Someone"_s);
    atMidnight->setMinutes(45);
    atMidnight->submit();
    ASSERT_TRUE(waitUntil([&] { return !atMidnight->sending(); }));
    const QList<QJsonObject> sent { { { u"starts_at"_s, u"2025-03-11T23:00:00Z"_s }, { u"minutes"_s, 45 } } };
    EXPECT_EQ(bodies("PATCH", "/rooms/lea"), sent);
}

TEST_F(ScheduleFormTest, FailuresShowThePlanningProblemsText)
{
    listCalls("[" + plannedCall("r1", "2025-03-11T13:00:00Z") + "]");
    struct Row
    {
        int status;
        const char* code;
        PlannerProblem problem;
    };
    // The unknown code boom becomes other. Each row is tried on three requests, a new plan, a
    // cancellation and a move, which must all end in the same text.
    const Row rows[] = {
        { 422, "starts_at_out_of_range", PlannerProblem::outOfRange },
        { 409, "started", PlannerProblem::started },
        { 403, "not_host", PlannerProblem::notHost },
        { 404, "not_found", PlannerProblem::gone },
        { 500, "boom", PlannerProblem::other },
    };
    for (const Row& row : rows) {
        server.answerOnce("POST", "/rooms", standin::Answer::error(row.status, QString::fromLatin1(row.code)));
        auto form = makeForm();
        form->open();
        QSignalSpy done(form.get(), &ScheduleFormModel::done);
        form->submit();
        ASSERT_TRUE(waitUntil([&] { return !form->sending(); }));
        EXPECT_EQ(form->error(), plannerProblemMessage(row.problem)) << row.code;
        EXPECT_EQ(done.size(), 0);

        server.answerOnce(
            "POST", "/rooms/r1/cancel", standin::Answer::error(row.status, QString::fromLatin1(row.code)));
        auto change = changeForm(u"r1"_s);
        change->cancelCall();
        EXPECT_TRUE(change->sending());
        ASSERT_TRUE(waitUntil([&] { return !change->sending(); }));
        EXPECT_EQ(change->error(), plannerProblemMessage(row.problem)) << row.code;

        // A refused move stays open with the problem; it never reads as saved.
        server.answerOnce("PATCH", "/rooms/r1", standin::Answer::error(row.status, QString::fromLatin1(row.code)));
        auto move = changeForm(u"r1"_s);
        // The call has no length and opens at 30, so 45 gives the move something to change.
        move->setMinutes(45);
        QSignalSpy saved(move.get(), &ScheduleFormModel::saved);
        move->submit();
        EXPECT_TRUE(move->sending());
        ASSERT_TRUE(waitUntil([&] { return !move->sending(); }));
        EXPECT_EQ(move->error(), plannerProblemMessage(row.problem)) << row.code;
        EXPECT_EQ(saved.size(), 0) << row.code;
    }
    // The next request clears the line.
    answerCreate();
    auto form = makeForm();
    form->open();
    // Queued once over the standing answer of answerCreate(), so the first submit fails and the
    // second one meets the standing answer.
    server.answerOnce("POST", "/rooms", standin::Answer::error(409, u"started"_s).hold());
    form->submit();
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    server.releaseAll();
    ASSERT_TRUE(waitUntil([&] { return !form->sending(); }));
    EXPECT_FALSE(form->error().isEmpty());
    form->submit();
    // Read before the second answer is waited for: submit() itself clears the line. The wait after
    // it lets the request end while the form still exists.
    EXPECT_TRUE(form->error().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return !form->sending(); }));
}

TEST(PlannerProblemText, SevenTextsExactly)
{
    InterfaceLocale::instance().setLocaleID(u"en"_s);
    // The failure test above compares with plannerProblemMessage() itself and would not notice a
    // changed wording, so the exact texts are held here. The problems cancelled and offline have
    // no row there and are covered by this table alone.
    const std::pair<PlannerProblem, QString> rows[] = {
        { PlannerProblem::started, u"The call has already started \u2014 it can no longer be moved or cancelled."_s },
        { PlannerProblem::cancelled, u"The call is already cancelled."_s },
        { PlannerProblem::outOfRange, u"Pick a time in the future, no more than 90 days ahead."_s },
        { PlannerProblem::gone, u"This call is no longer there."_s },
        { PlannerProblem::notHost, u"Only the person who planned the call can change it."_s },
        { PlannerProblem::offline, u"No connection. Check the internet and try again."_s },
        { PlannerProblem::other, u"Something went wrong. Please try again."_s },
    };
    for (const auto& [problem, text] : rows)
        EXPECT_EQ(plannerProblemMessage(problem), text);
}

} // namespace
} // namespace kirun::test
