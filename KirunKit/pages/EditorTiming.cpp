/*
 * Provides the real-clock wait behind Sleep, cut to whole milliseconds: 0.45 seconds waits 450.
 */
#include "KirunKit/pages/EditorTiming.h"

#include <QCoro/QCoroTimer>

#include <chrono>

namespace kirun::pages {

namespace {

QCoro::Task<> sleepFor(double seconds)
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(qint64(seconds * 1000)));
}

} // namespace

Sleep realSleep()
{
    return sleepFor;
}

} // namespace kirun::pages
