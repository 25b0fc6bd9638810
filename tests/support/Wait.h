#pragma once

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>

namespace kirun::test {

// Runs the event loop until the condition holds or the time is up; returns
// the condition's last value. For waiting on real I/O, never as a timing check.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Runs the event loop for a while (e.g. to show that something does not happen).
void spin(std::chrono::milliseconds duration);

// Runs a coroutine to completion on the event loop and returns its result.
template<typename T> T run(QCoro::Task<T>&& task)
{
    return QCoro::waitFor(std::move(task));
}

} // namespace kirun::test
