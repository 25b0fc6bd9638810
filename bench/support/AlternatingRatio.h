#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace kirun::bench {

// Times a baseline and the measured work in turn within each iteration, so
// that load on the machine weighs on both alike, and reports measured time
// over baseline time as the counter `name`. Returns the measured work's own
// seconds over all iterations.
template<typename Baseline, typename Measured>
double alternatingRatio(benchmark::State& state, const char* name, Baseline&& baseline, Measured&& measured)
{
    using Clock = std::chrono::steady_clock;
    double baselineSeconds = 0;
    double measuredSeconds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        baseline();
        baselineSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        start = Clock::now();
        measured();
        measuredSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters[name] = measuredSeconds / baselineSeconds;
    return measuredSeconds;
}

} // namespace kirun::bench
