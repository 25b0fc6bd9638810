#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace kirun {

// Where a popup opens by the item it belongs to, so that it lies wholly
// inside the window wherever there is room: Qt Quick's popups open where
// they are put, partly or wholly outside the window. Every rectangle and
// point is in window coordinates; the answer is the popup's top left.
namespace PopupPlace {

// Kept this far from the window's edges.
inline constexpr qreal margin = 8;

// Beside `anchor`, `gap` away: after it in the reading direction (right, or
// left when `rightToLeft`), before it where only that side has room, level
// with its top; then moved in to lie inside the window, the top first when
// the popup is taller than the window.
QPointF beside(const QRectF& anchor, const QSizeF& popup, const QSizeF& window, bool rightToLeft, qreal gap);

// Under `anchor`, `gap` away, or over it where only there is room; its
// leading edge lines up with the anchor's (its trailing edge with
// `alignEnd`), moved in to lie inside the window. Where neither side has
// room, on the roomier side and shortened to it (a popup that scrolls takes
// that height; one that does not keeps its own and is moved in).
QRectF under(
    const QRectF& anchor, const QSizeF& popup, const QSizeF& window, bool rightToLeft, bool alignEnd, qreal gap);

} // namespace PopupPlace

} // namespace kirun
