#include "KirunKit/calls/PopupPlace.h"

#include <algorithm>

namespace kirun::PopupPlace {

namespace {

// The start of a span of `length` moved in to lie between the margins;
// its start wins when the window is too small for it.
qreal inside(qreal start, qreal length, qreal room)
{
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
    const bool flips = !fits(after, popup.width(), window.width()) && fits(before, popup.width(), window.width());
    return { inside(flips ? before : after, popup.width(), window.width()),
        inside(anchor.top(), popup.height(), window.height()) };
}

QPointF under(
    const QRectF& anchor, const QSizeF& popup, const QSizeF& window, bool rightToLeft, bool alignEnd, qreal gap)
{
    const bool alignsRight = rightToLeft != alignEnd;
    const qreal x = alignsRight ? anchor.right() - popup.width() : anchor.left();
    const qreal below = anchor.bottom() + gap;
    const qreal above = anchor.top() - gap - popup.height();
    const bool flips = !fits(below, popup.height(), window.height()) && fits(above, popup.height(), window.height());
    return { inside(x, popup.width(), window.width()), inside(flips ? above : below, popup.height(), window.height()) };
}

} // namespace kirun::PopupPlace
