#pragma once

#include "KirunKit/setup/MonotonicClock.h"

#include <QPointer>

#include <vector>

namespace kirun::test {

// A monotonic clock that only moves when the test moves it.
class FakeClock final : public MonotonicClock
{
public:
    std::unique_ptr<QObject> after(std::chrono::milliseconds delay, std::function<void()> fire) override
    {
        auto handle = std::make_unique<QObject>();
        m_waits.push_back({ handle.get(), m_now + delay, std::move(fire) });
        return handle;
    }

    // Moves the clock on and fires every wait that is due and still wanted,
    // in the order they were made.
    void advance(std::chrono::milliseconds step)
    {
        m_now += step;
        std::vector<Wait> due;
        std::erase_if(m_waits, [&](Wait& wait) {
            if (!wait.handle)
                return true;
            if (wait.deadline > m_now)
                return false;
            due.push_back(std::move(wait));
            return true;
        });
        for (Wait& wait : due) {
            if (wait.handle)
                wait.fire();
        }
    }

    // Waits still wanted.
    qsizetype waiting() const
    {
        return std::count_if(m_waits.begin(), m_waits.end(), [](const Wait& wait) { return !wait.handle.isNull(); });
    }

private:
    struct Wait
    {
        QPointer<QObject> handle;
        std::chrono::milliseconds deadline;
        std::function<void()> fire;
    };
    std::chrono::milliseconds m_now { 0 };
    std::vector<Wait> m_waits;
};

} // namespace kirun::test
