#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace kirun {

// Calls a function at a fixed interval for as long as it exists. The voice
// recorder and player take a maker of these so tests can tick by hand.
class Ticker
{
public:
    virtual ~Ticker() = default;
};

using TickerMaker
    = std::function<std::unique_ptr<Ticker>(std::chrono::milliseconds interval, std::function<void()> tick)>;

// The real ticker, on the main thread's event loop.
std::unique_ptr<Ticker> makeTimerTicker(std::chrono::milliseconds interval, std::function<void()> tick);

} // namespace kirun
