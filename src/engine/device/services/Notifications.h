#pragma once

#include <string>

namespace engine {

/// Reminders that the system shows while the game is in the background.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Takes the player to where the system lets them allow or silence the game's reminders.
    virtual void OpenSettings() = 0;
    virtual void Schedule(int delaySeconds, const std::string& title, const std::string& message) = 0;
    virtual void CancelAll() = 0;
};

} // namespace engine
