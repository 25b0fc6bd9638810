/*
 * Checks popup placement against rectangles worked out by hand. Beside a column only a position is
 * returned and the popup keeps its size; under a button a whole rectangle is returned, because the
 * height may have to shrink. The tests pass a gap of 6 to the anchor, and the expected values keep
 * 8 to the window's edges.
 */
#include "KirunKit/calls/PopupPlace.h"

#include <gtest/gtest.h>

namespace kirun::test {
namespace {

// The four-day calendar's popover (400 × 620) beside a column (180 wide) in
// the smallest window (900 × 640) and the default one (1180 × 800).
TEST(PopupPlace, BesideAColumnOnTheSideWithRoomAndInsideTheWindow)
{
    struct Case
    {
        const char* name;
        QRectF column;
        QSizeF popup;
        QSizeF window;
        bool rightToLeft;
        QPointF expected;
    };
    // After the first column means 160 + 180 + 6 = 346. After the last it would be 886, too far
    // right for a width of 400, so it flips to 700 - 6 - 400 = 294. The evening slot is pushed up
    // to 640 - 8 - 500 = 132.
    const Case cases[] = {
        { "first column: after it", { 160, 100, 180, 48 }, { 400, 500 }, { 900, 640 }, false, { 346, 100 } },
        { "last column: flipped before it", { 700, 100, 180, 48 }, { 400, 500 }, { 900, 640 }, false, { 294, 100 } },
        { "right to left, first column on the right: after it is left of it", { 700, 100, 180, 48 }, { 400, 500 },
            { 900, 640 }, true, { 294, 100 } },
        { "right to left, last column on the left: flipped right of it", { 20, 100, 180, 48 }, { 400, 500 },
            { 900, 640 }, true, { 206, 100 } },
        { "an evening slot: pushed up to end 8 above the bottom", { 160, 560, 180, 48 }, { 400, 500 }, { 900, 640 },
            false, { 346, 132 } },
        { "taller than the window: its top 8 below the top", { 160, 300, 180, 48 }, { 400, 700 }, { 900, 640 }, false,
            { 346, 8 } },
        { "no room on either side: kept inside, from the leading edge", { 200, 100, 180, 48 }, { 700, 300 },
            { 900, 640 }, false, { 192, 100 } },
        { "default window, last column, slot scrolled above the top: flipped, down to the margin",
            { 900, -30, 220, 48 }, { 400, 600 }, { 1180, 800 }, false, { 494, 8 } },
    };
    for (const Case& c : cases) {
        const QPointF at = PopupPlace::beside(c.column, c.popup, c.window, c.rightToLeft, 6);
        EXPECT_EQ(at, c.expected) << c.name << ": " << at.x() << "," << at.y();
        const QRectF placed(at, c.popup);
        // A popup larger than the window less its margins cannot lie inside them, so the 700-high
        // case is left out of this check.
        if (c.popup.height() <= c.window.height() - 16 && c.popup.width() <= c.window.width() - 16) {
            EXPECT_TRUE(QRectF(8, 8, c.window.width() - 16, c.window.height() - 16).contains(placed)) << c.name;
        }
    }
}

// The time grid (300 × 320) and the date pickers under their buttons.
TEST(PopupPlace, UnderAButtonOrOverItWhereOnlyThereIsRoom)
{
    struct Case
    {
        const char* name;
        QRectF button;
        bool rightToLeft;
        bool alignEnd;
        QRectF expected;
    };
    const QSizeF popup { 300, 320 };
    const QSizeF window { 900, 640 };
    // Below the first button starts at 100 + 34 + 6 = 140. With the button at 300 there are 292
    // below and 286 above, so the popup goes below, cut to 292. At 320 it is 272 below and 306
    // above, so it goes above, from 8 and 306 high.
    const Case cases[] = {
        { "room below", { 100, 100, 120, 34 }, false, false, { 100, 140, 300, 320 } },
        { "no room below: over it", { 100, 500, 120, 34 }, false, false, { 100, 174, 300, 320 } },
        { "trailing edges lined up", { 400, 100, 44, 46 }, false, true, { 144, 152, 300, 320 } },
        { "right to left: the leading edge is the right one", { 400, 100, 120, 34 }, true, false,
            { 220, 140, 300, 320 } },
        { "right to left, trailing edges: the left ones", { 400, 100, 44, 46 }, true, true, { 400, 152, 300, 320 } },
        { "near the right edge: moved in", { 800, 100, 80, 34 }, false, false, { 592, 140, 300, 320 } },
        { "no room either way, more below: below, shortened to it", { 100, 300, 120, 34 }, false, false,
            { 100, 340, 300, 292 } },
        { "no room either way, more above: above, shortened to it", { 100, 320, 120, 34 }, false, false,
            { 100, 8, 300, 306 } },
    };
    for (const Case& c : cases) {
        // Each case passes the same popup size, so a smaller expected height comes from the
        // placement alone.
        const QRectF at = PopupPlace::under(c.button, popup, window, c.rightToLeft, c.alignEnd, 6);
        EXPECT_EQ(at, c.expected) << c.name << ": " << at.x() << "," << at.y() << " " << at.width() << "x"
                                  << at.height();
    }
}

} // namespace
} // namespace kirun::test
