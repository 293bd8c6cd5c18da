#pragma once

#include "platform/headless/HeadlessSession.h"
#include "playtest/Allocations.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

namespace bench {

/// The process's resident memory, which the system gives in KiB.
inline double ResidentMebibytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// Milliseconds of processor time that this thread has had, which a busy machine inflates far less than the clock.
inline double ThreadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

inline double Percentile99(std::vector<double>& values)
{
    std::ranges::sort(values);
    return values[(values.size() - 1) * 99 / 100];
}

/// Runs `frame` once per iteration and reports the slowest frames beside the mean, for a budget set on those, and how
/// often frames still allocate once the pools have filled.
inline void MeasureEachFrame(benchmark::State& state, const std::function<void()>& frame)
{
    // Reserved, so that the measure allocates nothing itself.
    std::vector<double> milliseconds;
    std::vector<double> threadMilliseconds;
    milliseconds.reserve(state.max_iterations);
    threadMilliseconds.reserve(state.max_iterations);
    size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const size_t before = playtest::AllocationCount();
        const double threadStart = ThreadMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        frame();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        threadMilliseconds.push_back(ThreadMilliseconds() - threadStart);
        allocations += playtest::AllocationCount() - before;
    }
    state.counters["p99Ms"] = Percentile99(milliseconds);
    state.counters["p99ThreadMs"] = Percentile99(threadMilliseconds);
    state.counters["allocations"] = static_cast<double>(allocations);
}

/// Times whole frames once the pools have filled.
inline void MeasureFrames(benchmark::State& state, engine::HeadlessSession& session)
{
    constexpr float warmUpSeconds = 10;
    session.RunSeconds(warmUpSeconds);
    MeasureEachFrame(state, [&] { session.RunFrame(); });
}

} // namespace bench
