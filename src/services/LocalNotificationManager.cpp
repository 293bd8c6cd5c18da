/*
 * Schedules reminders whenever the game is paused and clears them when it returns. Nothing happens
 * until AskForPermission has set the saved flag, which records that the player was asked, not what
 * they answered.
 */
#include "services/LocalNotificationManager.h"

#include "core/UtilityTool.h"
#include "engine/device/services/Services.h"
#include "game/GameController.h"
#include "results/DailyPlay.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(LocalNotificationManager);

namespace {

/// Ever rarer, for a player who stays away.
constexpr std::array newDayReminders{0, 1, 4, 9};
constexpr int lastCallSeconds = 3600;

} // namespace

void LocalNotificationManager::OnApplicationPause(bool isPaused)
{
    if (!GameController::gameProgress.hasAskedLocalNotification)
        return;
    // Cancelling in both directions keeps a second pause from piling new reminders on old ones.
    Services::Current().GetNotifications().CancelAll();
    if (isPaused)
        RegisterNotifications();
}

void LocalNotificationManager::AskForPermission()
{
    GameController::gameProgress.hasAskedLocalNotification = true;
    GameController::SaveGameProgress();
    Services::Current().GetNotifications().OpenSettings();
}

void LocalNotificationManager::RegisterNotifications()
{
    Notifications& notifications = Services::Current().GetNotifications();
    for (const int dayAfter : newDayReminders) {
        notifications.Schedule(SecondsBeforeDailyRunStarts(dayAfter), "NEW DAY",
                               LanguageManager::Get(WORD_KEY::drLocalNotify_NewDay));
    }

    const int secondsLeft = SecondsBeforeDailyRunStarts(0);
    // The last call is only for a player who has not yet tried for an entry in the current run.
    const bool isRunOpen = DailyPlay::IsCompetition() && !DailyPlay::HasTriedLeaderboardEntryForCurrentRun();
    // With 7200 seconds left it is due in 3600; with an hour or less there is no time for it.
    if (isRunOpen && secondsLeft > lastCallSeconds) {
        notifications.Schedule(secondsLeft - lastCallSeconds, "1 HOUR LEFT",
                               LanguageManager::Get(WORD_KEY::drLocalNotify_EndIn1Hour));
    }
}

int LocalNotificationManager::SecondsBeforeDailyRunStarts(int dayAfter)
{
    // The sign is flipped because a later day is a negative argument there; 0 is the end of the
    // current day.
    return ToInt((UtilityTool::GetDailyRunEndDateTime(-dayAfter) - DateTime::UtcNow()).TotalSeconds());
}

} // namespace outgrow
