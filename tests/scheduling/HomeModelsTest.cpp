#include "KirunKit/app/AppModel.h"
#include "KirunKit/events/AppNotifier.h"
#include "KirunKit/scheduling/BusyCalendar.h"
#include "KirunKit/scheduling/CallsModel.h"
#include "KirunKit/shell/HomeSession.h"
#include "SchedulingFixture.h"

namespace kirun::test {
namespace {

using namespace Qt::StringLiterals;
using Start = SectionModelEntry::Start;

// The signed-in window makes one calls model and one busy calendar, loads
// both at start without holding up the realtime line, reloads both each time
// it comes to the front, and reloads the calls when they changed elsewhere.
TEST_F(SignedInTest, TheWindowsCallsAndCalendarLoadWithTheSession)
{
    server.answer("GET", "/calls/upcoming", standin::Answer::json("[" + callJson("r1", "2025-03-05T22:30:00Z") + "]"));
    server.answer("GET", "/me/calendar", standin::Answer::json(R"({"available":true,"connected":true})"));
    AppModel app(*session);
    HomeSession home(app,
        { sectionModel<CallsModel>(u"calls"_s, Start::alongside),
            sectionModel<BusyCalendar>(u"busy"_s, Start::alongside) },
        HomeSession::Seams { [] {}, [] {}, [](int) {} });
    run(home.start());
    auto* calls = qobject_cast<CallsModel*>(home.model(u"calls"_s));
    auto* busy = qobject_cast<BusyCalendar*>(home.model(u"busy"_s));
    ASSERT_TRUE(calls);
    ASSERT_TRUE(busy);
    ASSERT_TRUE(waitUntil([&] { return calls->loaded() && busy->connected(); }));
    EXPECT_EQ(calls->count(), 1);

    home.activated();
    ASSERT_TRUE(waitUntil(
        [&] { return server.count("GET", "/calls/upcoming") == 2 && server.count("GET", "/me/calendar") == 2; }));
    AppNotifier::instance().post(AppNotification::kirunCallsChanged);
    ASSERT_TRUE(waitUntil([&] { return server.count("GET", "/calls/upcoming") == 3; }));
    EXPECT_EQ(server.count("GET", "/me/calendar"), 2);
    // The last answers arrive before the window goes.
    ASSERT_TRUE(waitUntil([&] { return busy->available() && busy->connected(); }));
    spin(std::chrono::milliseconds(300));
}

} // namespace
} // namespace kirun::test
