/*
 * Keeps reminders by the UTC time at which they fall due, and hands each out once.
 */
#include "platform/local/LocalNotifications.h"

#include "platform/local/Notice.h"

#include "engine/text/Words.h"

namespace engine {

void LocalNotifications::OpenSettings()
{
    ShowNotice(Words::Get("lcl_Reminders"));
}

void LocalNotifications::Schedule(int delaySeconds, const std::string& title, const std::string& message)
{
    scheduled.push_back({DateTime::UtcNow().AddSeconds(delaySeconds), title, message});
}

std::vector<LocalNotifications::Reminder> LocalNotifications::TakeDue()
{
    // The time is taken once for both passes. Otherwise a reminder falling due between the copy
    // and the erase would be dropped without being returned.
    const auto isDue = [now = DateTime::UtcNow()](const Reminder& reminder) { return reminder.due <= now; };
    std::vector<Reminder> due;
    std::ranges::copy_if(scheduled, std::back_inserter(due), isDue);
    std::erase_if(scheduled, isDue);
    return due;
}

} // namespace engine
