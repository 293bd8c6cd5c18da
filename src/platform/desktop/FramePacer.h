#pragma once

#include <chrono>

namespace engine {

/// Holds the loop to 60 frames a second whatever the display's rate, and measures each frame.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one began.
    float AwaitFrame();
    /// Forgets the time since the last frame, as after a pause.
    void Restart() { *this = {}; }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds period{1'000'000'000 / 60};

    Clock::time_point due = Clock::now();
    Clock::time_point lastStart = due - period;
};

} // namespace engine
