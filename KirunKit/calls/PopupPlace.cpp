/*
 * Places a popup next to its anchor by trying the preferred side first, then the other, and
 * finally pushing the result in from the window's edges. Both entry points share two helpers that
 * work on one axis at a time: one tests whether a span fits between the margins, the other clamps
 * it there.
 */
#include "KirunKit/calls/PopupPlace.h"

#include <algorithm>

namespace kirun::PopupPlace {

namespace {

// The start of a span of `length` moved in to lie between the margins;
// its start wins when the window is too small for it.
qreal inside(qreal start, qreal length, qreal room)
{
    // The outer max runs last, so the near margin wins. In a room of 800, a span of 200 starting
    // at 700 moves to 592; a span of 900 starts at 8 and runs over the far edge.
    return std::max(margin, std::min(start, room - margin - length));
}

bool fits(qreal start, qreal length, qreal room)
{
    return start >= margin && start + length <= room - margin;
}

} // namespace

QPointF beside(const QRectF& anchor, const QSizeF& popup, const QSizeF& window, bool rightToLeft, qreal gap)
{
    const qreal right = anchor.right() + gap;
    const qreal left = anchor.left() - gap - popup.width();
    const qreal after = rightToLeft ? left : right;
    const qreal before = rightToLeft ? right : left;
    // Flips only when the other side truly fits; if neither does, the reading-direction side is
    // kept and clamped, and may then cover the anchor.
    const bool flips = !fits(after, popup.width(), window.width()) && fits(before, popup.width(), window.width());
    return { inside(flips ? before : after, popup.width(), window.width()),
        inside(anchor.top(), popup.height(), window.height()) };
}

QRectF under(
    const QRectF& anchor, const QSizeF& popup, const QSizeF& window, bool rightToLeft, bool alignEnd, qreal gap)
{
    // Right edges line up when exactly one flag is set: alignEnd in a right-to-left layout means
    // left edges again.
    const bool alignsRight = rightToLeft != alignEnd;
    const qreal x = inside(alignsRight ? anchor.right() - popup.width() : anchor.left(), popup.width(), window.width());
    const qreal below = anchor.bottom() + gap;
    const qreal above = anchor.top() - gap - popup.height();
    if (fits(below, popup.height(), window.height()))
        return { x, below, popup.width(), popup.height() };
    if (fits(above, popup.height(), window.height()))
        return { x, above, popup.width(), popup.height() };
    const qreal roomBelow = window.height() - margin - below;
    const qreal roomAbove = anchor.top() - gap - margin;
    // A tie goes below. The height is cut to the free room, never under zero.
    if (roomBelow >= roomAbove)
        return { x, below, popup.width(), std::max<qreal>(0, roomBelow) };
    return { x, margin, popup.width(), std::max<qreal>(0, roomAbove) };
}

} // namespace kirun::PopupPlace
