/*
 * Turns mostly horizontal wheel deltas into one-day steps, keeping the running sum between calls.
 */
#include "KirunKit/calls/WheelPaging.h"

#include <cmath>

namespace kirun {

WheelPaging::Outcome WheelPaging::feed(double dx, double dy, bool ended)
{
    if (std::abs(dx) <= std::abs(dy))
        return {};
    Outcome outcome { true, 0 };
    m_sum += dx;
    if (std::abs(m_sum) > threshold) {
        outcome.shift = m_sum > 0 ? -1 : 1;
        // The excess is dropped: 50 then 30 gives one step back and a sum of 0, not 20.
        m_sum = 0;
    }
    if (ended)
        m_sum = 0;
    return outcome;
}

} // namespace kirun
