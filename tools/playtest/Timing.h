#pragma once

#include <functional>
#include <string>
#include <vector>

namespace playtest {

/// What the frames have cost since the last report.
class Timing {
public:
    void Measure(const std::function<void()>& frame);
    /// One NAME=VALUE a line. Starts the measuring afresh.
    std::string TakeReport(size_t liveObjects);

private:
    std::vector<float> milliseconds;
    size_t allocations = 0;
};

} // namespace playtest
