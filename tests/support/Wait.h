#pragma once

#include <QCoro/QCoroTask>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

namespace kirun::test {

// Runs the event loop until the condition holds or the time is up; returns
// the condition's last value. For waiting on real I/O, never as a timing check.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Runs the event loop for a while (e.g. to show that something does not happen).
void spin(std::chrono::milliseconds duration);

namespace detail {
// QCoro::waitFor loses an exception and then waits forever: catch it here,
// and hand it back with the result (nothing outside the coroutine is
// written to while it is suspended).
template<typename T> struct Captured
{
    std::optional<T> value;
    std::exception_ptr error;
};
template<typename T> QCoro::Task<Captured<T>> capture(QCoro::Task<T> task)
{
    Captured<T> captured;
    try {
        captured.value.emplace(co_await std::move(task));
    } catch (const std::exception&) {
        captured.error = std::current_exception();
    }
    co_return captured;
}
inline QCoro::Task<Captured<bool>> captureVoid(QCoro::Task<> task)
{
    Captured<bool> captured;
    try {
        co_await std::move(task);
        captured.value = true;
    } catch (const std::exception&) {
        captured.error = std::current_exception();
    }
    co_return captured;
}
} // namespace detail

// A task that runs `work` and ends with its result (or its exception). A
// stand-in routine that captures does its own part in its lambda and hands
// back one of these: a capturing lambda must not be a coroutine itself, its
// captures may be gone before it resumes.
template<typename T> QCoro::Task<T> taskOf(std::function<T()> work)
{
    co_return work();
}
inline QCoro::Task<> taskOf(std::function<void()> work)
{
    work();
    co_return;
}

// Runs a coroutine to completion on the event loop and returns its result;
// an exception the coroutine throws is rethrown here.
template<typename T> T run(QCoro::Task<T>&& task)
{
    if constexpr (std::is_void_v<T>) {
        const detail::Captured<bool> captured = QCoro::waitFor(detail::captureVoid(std::move(task)));
        if (captured.error)
            std::rethrow_exception(captured.error);
    } else {
        detail::Captured<T> captured = QCoro::waitFor(detail::capture<T>(std::move(task)));
        if (captured.error)
            std::rethrow_exception(captured.error);
        return std::move(*captured.value);
    }
}

} // namespace kirun::test
