#include "KirunKit/scheduling/BusyCalendar.h"
#include "KirunKit/scheduling/CallsModel.h"
#include "KirunKit/shell/AppHomeModels.h"
#include "SchedulingFixture.h"

namespace kirun::test {
namespace {

using Kind = HomeModels::Kind;

// The signed-in window makes one calls model and one busy calendar; it
// refreshes the calendar at start (the calls section loads the calls when it
// is shown) and reloads both each time it comes to the front.
TEST_F(SignedInTest, TheWindowsCallsAndCalendarLoadWithTheSession)
{
    server.answer("GET", "/calls/upcoming", standin::Answer::json("[" + callJson("r1", "2025-03-05T22:30:00Z") + "]"));
    server.answer("GET", "/me/calendar", standin::Answer::json(R"({"available":true,"connected":true})"));
    AppHomeModels models(*session);
    HomeSession home(models, {});
    run(home.start());
    auto* calls = qobject_cast<CallsModel*>(home.calls());
    auto* busy = qobject_cast<BusyCalendar*>(home.busy());
    ASSERT_TRUE(calls);
    ASSERT_TRUE(busy);
    EXPECT_FALSE(home.people());
    ASSERT_TRUE(waitUntil([&] { return busy->connected(); }));

    home.activated();
    ASSERT_TRUE(waitUntil([&] { return calls->loaded() && server.count("GET", "/me/calendar") == 2; }));
    EXPECT_EQ(calls->count(), 1);
    // The second refresh's answer arrives before the window goes.
    ASSERT_TRUE(waitUntil([&] { return busy->available() && busy->connected(); }));
    spin(std::chrono::milliseconds(300));
}

} // namespace
} // namespace kirun::test
