#pragma once

#include "platform/headless/HeadlessSession.h"
#include "playtest/Allocations.h"

#include <benchmark/benchmark.h>

namespace bench {

/// Times whole frames once the pools have filled, and reports how often they still allocate.
inline void MeasureFrames(benchmark::State& state, engine::HeadlessSession& session)
{
    constexpr float warmUpSeconds = 10;
    session.RunSeconds(warmUpSeconds);

    size_t allocations = 0;
    for ([[maybe_unused]] auto frame : state) {
        const size_t before = playtest::AllocationCount();
        session.RunFrame();
        allocations += playtest::AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}

} // namespace bench
