// The design system's number rules: the type scale, the readable column, the
// light backdrop's glow and the voice portrait names.
#include "KirunKit/design/LightGlow.h"
#include "KirunKit/design/ReadableColumn.h"
#include "KirunKit/design/TypeScale.h"
#include "KirunKit/design/VoiceImage.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using namespace kirun::design;

// Between the outer thresholds the weight decides as well as the size: 13 falls to 12 in regular
// but rises to 14 in semibold, and 15 gives 14 in medium but 17 in semibold. The rows at 599, 601
// and 650 rule out a plain "at least semibold" comparison.
TEST(TypeScale, SnapsEveryRequestedSizeOntoSixSizes)
{
    namespace W = FontWeight;
    struct Case
    {
        double size;
        int weight;
        double expected;
    };
    const Case cases[] = {
        { 13, W::regular, 12 },
        { 13, W::semibold, 14 },
        { 13, W::black, 14 },
        { 16, W::medium, 14 },
        { 16, W::bold, 17 },
        { 15, W::heavy, 17 },
        { 11.5, W::regular, 12 }, // a threshold belongs to the row above it
        { 11.4, W::bold, 11 },
        { 8, W::regular, 11 },
        { 26.4, W::bold, 22 },
        { 26.5, W::regular, 28 },
        { 60, W::bold, 28 },
        { 12.5, W::semibold, 14 },
        { 12.5, W::light, 12 },
        { 16.5, W::thin, 17 },
        { 20.5, W::ultraLight, 22 },
        // Weight group boundary: only the four standard heavy weights round up.
        { 13, 599, 12 },
        { 13, 650, 12 },
        { 13, 601, 12 },
        { 15, W::medium, 14 },
        { 15, W::semibold, 17 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(manropeSize(c.size, c.weight), c.expected) << c.size << " @ " << c.weight;
    // 12 and 14 are on the scale already, so no standard weight may push them to a neighbouring
    // size.
    for (int weight :
        { W::thin, W::ultraLight, W::light, W::regular, W::medium, W::semibold, W::bold, W::heavy, W::black }) {
        EXPECT_EQ(manropeSize(14, weight), 14) << weight;
        EXPECT_EQ(manropeSize(12, weight), 12) << weight;
    }
}

TEST(ReadableColumn, NarrowsWideViewsToACentredColumn)
{
    // The column is 592 wide at most and the rest is split evenly: margin = (width - 592) / 2,
    // never below zero. For 1180 that is 588 / 2 = 294; 593 shows that half units are kept, not
    // rounded.
    const std::pair<double, double> cases[]
        = { { 0, 0 }, { 400, 0 }, { 592, 0 }, { 593, 0.5 }, { 600, 4 }, { 800, 104 }, { 1180, 294 } };
    for (const auto& [width, margin] : cases)
        EXPECT_DOUBLE_EQ(readableColumnMargin(width), margin) << width;
}

TEST(LightGlow, CentreGlidesThroughFourPointsAndBack)
{
    struct Case
    {
        double t;
        QPointF centre;
    };
    // The path takes 40 seconds out and 40 back, so t = 80 and t = 800 are at the start again, and
    // t = 60 gives the same point as t = 20. The negative time guards against a remainder that
    // keeps its sign, which would fall outside the path.
    const Case cases[] = {
        { 0, { 0.05, 0.45 } }, { 80, { 0.05, 0.45 } }, { 800, { 0.05, 0.45 } }, { 40, { 0.4, 0.8 } },
        { 20, { 0.675, 0.375 } }, // p = 0.5, u = 1.5: halfway between entries 1 and 2
        { 60, { 0.675, 0.375 } }, // on the way back
        { -20, { 0.675, 0.375 } }, // before 2001 the wave continues backwards
    };
    for (const Case& c : cases) {
        const QPointF at = LightGlow::centre(c.t);
        EXPECT_NEAR(at.x(), c.centre.x(), 1e-9) << c.t;
        EXPECT_NEAR(at.y(), c.centre.y(), 1e-9) << c.t;
    }
}

TEST(LightGlow, ColourBlendsCyanOrangePinkInThirtySixSeconds)
{
    struct Case
    {
        double t;
        double red, green, blue;
    };
    // Three legs of 12 seconds each lead from one colour to the next and back to the first.
    // Halfway along a leg each channel is the mean of its two ends: at t = 6 red is (139 + 255) /
    // 2 = 197. At t = 30 blue is (216 + 251) / 2 = 233.5, so channels must stay fractional.
    const Case cases[] = {
        { 0, 139, 232, 251 },
        { 6, 197, 207, 183 },
        { 42, 197, 207, 183 },
        { 12, 255, 182, 115 },
        { 24, 255, 196, 216 },
        { 30, 197, 214, 233.5 },
        { 36, 139, 232, 251 },
    };
    for (const Case& c : cases) {
        const LightGlow::Colour colour = LightGlow::colour(c.t);
        EXPECT_NEAR(colour.red, c.red, 1e-9) << c.t;
        EXPECT_NEAR(colour.green, c.green, 1e-9) << c.t;
        EXPECT_NEAR(colour.blue, c.blue, 1e-9) << c.t;
    }
    // The resting centre is a point of its own: it differs from the moving centre at t = 0, which
    // has x = 0.05.
    EXPECT_EQ(LightGlow::stillCentre(), QPointF(0.1, 0.45));
}

TEST(LightGlow, CountsTimeFromTheStartOf2001InUtc)
{
    const QDateTime epoch(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    EXPECT_EQ(LightGlow::secondsSinceReference(epoch), 0);
    // 978307200 is the Unix time of the same midnight, so 20 seconds later must read 20.
    EXPECT_EQ(LightGlow::secondsSinceReference(QDateTime::fromSecsSinceEpoch(978307200 + 20, QTimeZone::utc())), 20);
    // The same moment written in another zone is the same time.
    const QDateTime berlin(QDate(2001, 1, 1), QTime(1, 0, 40), QTimeZone("Europe/Berlin"));
    // Berlin is one hour ahead of UTC in January, so 01:00:40 there is 00:00:40 in UTC. Counting
    // from the local clock would give 3640.
    EXPECT_EQ(LightGlow::secondsSinceReference(berlin), 40);
    // Forty seconds is the far end of the path, which ties the clock to the glide: the centre must
    // be at its turning point.
    const QPointF there = LightGlow::centre(LightGlow::secondsSinceReference(berlin));
    EXPECT_NEAR(there.x(), 0.4, 1e-9);
    EXPECT_NEAR(there.y(), 0.8, 1e-9);
}

TEST(VoiceImage, NamesThePortraitOfEachVoice)
{
    // Five ids have portraits of their own. Others become "Voice" plus the id with its first
    // letter in upper case and the rest untouched, so the space in "ash " survives. "éclat" needs
    // Unicode upper-casing rather than a change to the first byte, and an empty id has no first
    // letter to take.
    const std::pair<const char*, const char*> cases[] = {
        { "marin", "PersonC" },
        { "coral", "PersonD" },
        { "sage", "PersonE" },
        { "cedar", "PersonA" },
        { "ash", "PersonB" },
        { "shimmer", "VoiceShimmer" },
        { "alloy", "VoiceAlloy" },
        { "Marin", "VoiceMarin" }, // exact, case-sensitive match
        { "ash ", "VoiceAsh " },
        { "éclat", "VoiceÉclat" },
        { "", "Voice" },
    };
    for (const auto& [id, picture] : cases)
        EXPECT_EQ(voiceImageName(QString::fromUtf8(id)), QString::fromUtf8(picture)) << id;
}

} // namespace
