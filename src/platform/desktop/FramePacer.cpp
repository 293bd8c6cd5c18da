#include "platform/desktop/FramePacer.h"

#include <thread>

namespace engine {

float FramePacer::AwaitFrame()
{
    std::this_thread::sleep_until(due);
    const Clock::time_point start = Clock::now();
    // A frame that is a little late is made up for by the next; a stall is not repaid with a burst of short frames.
    due = std::max(due + period, start + period / 2);
    return std::chrono::duration<float>(start - std::exchange(lastStart, start)).count();
}

} // namespace engine
