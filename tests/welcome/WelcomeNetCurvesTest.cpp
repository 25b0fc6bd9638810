// The welcome illustration's motion, at the moments that matter.
#include "KirunKit/welcome/WelcomeNetCurves.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace kirun;

namespace {

constexpr double near = 1e-9;

TEST(WelcomeNetCurves, TheClockCountsFrom2001)
{
    EXPECT_EQ(WelcomeNet::clockAt(QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc())), 0);
    EXPECT_EQ(WelcomeNet::clockAt(QDateTime::fromSecsSinceEpoch(978307200 + 90, QTimeZone::utc())), 90);
}

TEST(WelcomeNetCurves, TalksAndBubblesRiseStayAndFadeOnTime)
{
    const struct
    {
        double elapsed;
        double talk;
        double bubbleOpacity;
        double grow;
    } moments[] = {
        { 0, 0, 0, 0 }, { 0.36, 0, 0, 0 }, // a bubble starts to show
        { 0.585, 0.043, 0.5, 0.5 }, // half way through the bubble's fade-in
        { 0.54, 0, 0.352, 0.352 }, { 0.72, 0.5, 0.896, 0.896 }, // half way through the talk's fade-in
        { 0.81, 0.84375, 1, 1 }, { 0.9, 1, 1, 1 }, { 2.34, 1, 1, 1 }, // p = 0.26: the grow switches to 1 without a jump
        { 2.565, 0.972, 0.5, 1 }, // half way through the bubble's fade-out
        { 2.52, 1, 0.648, 1 }, { 2.745, 0.5, 0.028, 1 }, // half way through the talk's fade-out
        { 2.97, 0, 0, 1 }, { 9.72, 0.5, 0.896, 0.896 }, // the next loop
        { -0.5, 0, 0, 1 }, // wraps to 8.5 s
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.elapsed);
        EXPECT_NEAR(WelcomeNet::talkOpacity(m.elapsed), m.talk, 1e-3);
        const WelcomeNet::BubbleFade fade = WelcomeNet::bubbleFade(m.elapsed);
        EXPECT_NEAR(fade.opacity, m.bubbleOpacity, 1e-3);
        EXPECT_NEAR(fade.grow, m.grow, 1e-3);
    }
    EXPECT_NEAR(WelcomeNet::loopPhase(-0.5), 8.5 / 9, near);
    // Just before p = 0.26 the fade-in is already complete.
    EXPECT_NEAR(WelcomeNet::bubbleFade(2.34 - 1e-9).grow, 1, 1e-6);
}

TEST(WelcomeNetCurves, TheHubPulsesAndItsBarsSwing)
{
    const WelcomeNet::Pulse start = WelcomeNet::pulse(0, 0);
    EXPECT_NEAR(start.scale, 1, near);
    EXPECT_NEAR(start.opacity, 0.7, near);
    const WelcomeNet::Pulse second = WelcomeNet::pulse(0, 1.7); // half a period behind
    EXPECT_NEAR(second.scale, 1.35, near);
    EXPECT_NEAR(second.opacity, 0.35, near);
    EXPECT_NEAR(WelcomeNet::pulse(1.7, 0).scale, 1.35, near);

    EXPECT_NEAR(WelcomeNet::barScale(0, 0.9, 0, false), 0.4, near);
    EXPECT_NEAR(WelcomeNet::barScale(0.45, 0.9, 0, false), 1.0, near);
    EXPECT_NEAR(WelcomeNet::barScale(-0.3, 1.2, -0.3, false), 0.4, near);
    EXPECT_EQ(WelcomeNet::barScale(0.45, 0.9, 0, true), 0.8);

    const WelcomeNet::HubGeometry hub = WelcomeNet::hubGeometry(WelcomeNet::hubSize);
    EXPECT_NEAR(hub.core, 109.568, near);
    EXPECT_NEAR(hub.markWidth, 84.224, near);
    EXPECT_NEAR(hub.barWidth, 3.456, near);
    EXPECT_NEAR(hub.barSpacing, 2.56, near);
    const double heights[] = { 9.088, 16, 22.912, 16, 9.088 };
    for (size_t i = 0; i < WelcomeNet::bars.size(); ++i)
        EXPECT_NEAR(WelcomeNet::bars[i].height * WelcomeNet::hubSize, heights[i], near);
}

TEST(WelcomeNetCurves, TheStillFrameShowsOnlyTheFirstTalk)
{
    const double talks[] = { 1, 0, 0 };
    for (size_t i = 0; i < WelcomeNet::talks.size(); ++i)
        EXPECT_EQ(WelcomeNet::stillTalkOpacity(WelcomeNet::talks[i]), talks[i]);
    const double bubbles[] = { 1, 1, 0, 0, 0, 0 };
    for (size_t i = 0; i < WelcomeNet::bubbles.size(); ++i) {
        EXPECT_EQ(WelcomeNet::stillBubbleFade(WelcomeNet::bubbles[i]).opacity, bubbles[i]);
        EXPECT_EQ(WelcomeNet::stillBubbleFade(WelcomeNet::bubbles[i]).grow, 1);
    }
    EXPECT_EQ(std::u16string_view(WelcomeNet::bubbles[3].text), u"你好！");
}

} // namespace
