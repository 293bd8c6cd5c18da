#pragma once

#include "engine/device/DateTime.h"
#include "engine/device/services/Notifications.h"

#include <vector>

namespace engine {

/// Holds reminders until they are due. The platform collects and shows them while the game is in the background.
class LocalNotifications : public Notifications {
public:
    struct Reminder {
        DateTime due;
        std::string title;
        std::string message;
    };

    void OpenSettings() override;
    void Schedule(int delaySeconds, const std::string& title, const std::string& message) override;
    void CancelAll() override { scheduled.clear(); }

    std::vector<Reminder> TakeDue();

    std::vector<Reminder> scheduled;
};

} // namespace engine
