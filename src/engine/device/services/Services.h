#pragma once

#include "engine/device/services/Account.h"
#include "engine/device/services/Analytics.h"
#include "engine/device/services/Notifications.h"
#include "engine/device/services/SavedGames.h"
#include "engine/device/services/ScoreBoards.h"
#include "engine/device/services/ShareSheet.h"
#include "engine/device/services/Videos.h"

namespace engine {

/// What the device's platform offers beyond its hardware. There is one set at a time, reached through `Current`.
/// Every reply comes at the start of a later frame, or never if the service hangs; whoever asked may be gone by then.
class Services {
public:
    Services();
    virtual ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static Services& Current();

    virtual Account& GetAccount() = 0;
    virtual ScoreBoards& GetScoreBoards() = 0;
    virtual SavedGames& GetSavedGames() = 0;
    virtual Videos& GetVideos() = 0;
    virtual Notifications& GetNotifications() = 0;
    virtual Analytics& GetAnalytics() = 0;
    virtual ShareSheet& GetShareSheet() = 0;
};

} // namespace engine
