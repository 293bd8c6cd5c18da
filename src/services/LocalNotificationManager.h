#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Reminds the player of the daily runs while the game is in the background, once they have been asked about it.
class LocalNotificationManager : public Behaviour {
    COMPONENT(LocalNotificationManager, Behaviour)

    void OnApplicationPause(bool isPaused) override;

    static void AskForPermission();

private:
    static void RegisterNotifications();
    static int SecondsBeforeDailyRunStarts(int dayAfter);
};

} // namespace outgrow
