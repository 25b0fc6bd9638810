#pragma once

namespace kirun {

// Horizontal trackpad paging of the four-day calendar: horizontal deltas add
// up, and once their sum passes 60 the page turns (back in time for a
// positive sum) and the sum starts again. Events that are not mostly
// horizontal pass on to the views untouched.
class WheelPaging
{
public:
    struct Outcome
    {
        bool consumed = false; // a horizontal event: no view scrolls with it
        int shift = 0; // -1, 0 or +1 days
    };

    // `ended`: the gesture's (or its momentum's) last event.
    Outcome feed(double dx, double dy, bool ended);
    double sum() const { return m_sum; }
    void reset() { m_sum = 0; }

    static constexpr double threshold = 60;

private:
    double m_sum = 0;
};

} // namespace kirun
