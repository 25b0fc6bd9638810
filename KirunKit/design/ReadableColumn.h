#pragma once

#include <algorithm>

namespace kirun::design {

// Widest scrolled column that still reads comfortably (560 plus the usual
// 16-point gutters on both sides).
inline constexpr double readableColumnWidth = 560 + 32;

// Side margin that narrows a scroll view's content to a centred readable
// column once the view is wider than that column; the scroll bar keeps the
// full width.
inline double readableColumnMargin(double width)
{
    return std::max(0.0, (width - readableColumnWidth) / 2);
}

} // namespace kirun::design
