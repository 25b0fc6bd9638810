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
// QCoro::waitFor loses an exception and then waits forever: catch it here.
template<typename T> QCoro::Task<std::optional<T>> capture(QCoro::Task<T> task, std::exception_ptr& error)
{
    try {
        co_return co_await std::move(task);
    } catch (const std::exception&) {
        error = std::current_exception();
    }
    co_return std::nullopt;
}
inline QCoro::Task<bool> captureVoid(QCoro::Task<> task, std::exception_ptr& error)
{
    try {
        co_await std::move(task);
    } catch (const std::exception&) {
        error = std::current_exception();
    }
    co_return true;
}
} // namespace detail

// Runs a coroutine to completion on the event loop and returns its result;
// an exception the coroutine throws is rethrown here.
template<typename T> T run(QCoro::Task<T>&& task)
{
    std::exception_ptr error;
    if constexpr (std::is_void_v<T>) {
        QCoro::waitFor(detail::captureVoid(std::move(task), error));
        if (error)
            std::rethrow_exception(error);
    } else {
        std::optional<T> result = QCoro::waitFor(detail::capture<T>(std::move(task), error));
        if (error)
            std::rethrow_exception(error);
        return std::move(*result);
    }
}

} // namespace kirun::test
