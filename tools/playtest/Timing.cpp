/*
 * Times frames and sums them up as percentiles, with allocation counts and the memory figures that
 * Linux gives under /proc. `Measure` adds one entry a frame; `TakeReport` sorts and formats them,
 * then clears everything.
 */
#include "playtest/Timing.h"

#include "playtest/Allocations.h"

#include <chrono>
#include <fstream>

namespace playtest {
namespace {

/// A figure of the process's memory, which the system gives in KiB.
double MebibytesOf(std::string_view name)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // std::stod skips the blanks after the name and stops at the unit, so "VmRSS: 2048 kB"
        // gives 2.
        if (line.starts_with(name))
            return std::stod(line.substr(name.size())) / 1024;
    }
    return 0;
}

void ResetPeakMemory()
{
    // Writing 5 sets the kernel's peak, VmHWM, back to the present size.
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace

void Timing::Measure(const std::function<void()>& frame)
{
    const size_t allocationsBefore = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    frame();
    const std::chrono::duration<float, std::milli> spent = std::chrono::steady_clock::now() - start;
    // Counted before the push_back below, whose own allocation must not be charged to the frame.
    allocations += AllocationCount() - allocationsBefore;
    milliseconds.push_back(spent.count());
}

std::string Timing::TakeReport(size_t liveObjects)
{
    std::ranges::sort(milliseconds);
    const auto percentile = [&](size_t percent) {
        // With 200 frames, 95 picks index 199 * 95 / 100 = 189, and 100 picks the last, the
        // slowest.
        return milliseconds.empty() ? 0 : milliseconds[(milliseconds.size() - 1) * percent / 100];
    };
    const std::string report =
        fmt::format("frames={}\np50Ms={:.3f}\np95Ms={:.3f}\np99Ms={:.3f}\nmaxMs={:.3f}\nallocations={}\nobjects={}\n"
                    "memoryMiB={:.1f}\npeakMemoryMiB={:.1f}",
                    milliseconds.size(), percentile(50), percentile(95), percentile(99), percentile(100), allocations,
                    liveObjects, MebibytesOf("VmRSS:"), MebibytesOf("VmHWM:"));
    *this = {};
    ResetPeakMemory();
    return report;
}

} // namespace playtest
