#pragma once

#include "engine/device/services/Services.h"
#include "platform/local/LocalAccount.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalNotifications.h"
#include "platform/local/LocalSavedGames.h"
#include "platform/local/LocalScoreBoards.h"
#include "platform/local/LocalShareSheet.h"
#include "platform/local/LocalVideos.h"

namespace engine {

/// Services for a machine with no store, advertiser or account behind it. They really work, keep what they are given
/// in a folder of their own, and send nothing anywhere.
class LocalServices : public Services {
public:
    LocalServices(const std::filesystem::path& folder, LocalShareSheet::Clipboard clipboard)
        : scoreBoards(folder, account), savedGames(folder), analytics(folder),
          shareSheet(folder / "screenshots", std::move(clipboard))
    {}

    Account& GetAccount() override { return account; }
    ScoreBoards& GetScoreBoards() override { return scoreBoards; }
    SavedGames& GetSavedGames() override { return savedGames; }
    Videos& GetVideos() override { return videos; }
    Notifications& GetNotifications() override { return notifications; }
    Analytics& GetAnalytics() override { return analytics; }
    ShareSheet& GetShareSheet() override { return shareSheet; }

    LocalAccount account;
    LocalScoreBoards scoreBoards;
    LocalSavedGames savedGames;
    LocalVideos videos;
    LocalNotifications notifications;
    LocalAnalytics analytics;
    LocalShareSheet shareSheet;
};

} // namespace engine
