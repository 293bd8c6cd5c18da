#pragma once

#include "engine/device/services/Services.h"
#include "platform/local/LocalAccount.h"
#include "platform/local/LocalScoreBoards.h"

#include <stdexcept>

namespace engine {

/// Services for a machine with no store, advertiser or account behind it. They really work, keep what they are given
/// in a folder of their own, and send nothing anywhere.
class LocalServices : public Services {
public:
    explicit LocalServices(const std::filesystem::path& folder) : scoreBoards(folder, account) {}

    Account& GetAccount() override { return account; }
    ScoreBoards& GetScoreBoards() override { return scoreBoards; }
    // TODO(services): the other local services.
    SavedGames& GetSavedGames() override { throw std::logic_error("no saved games yet"); }
    Videos& GetVideos() override { throw std::logic_error("no videos yet"); }
    Notifications& GetNotifications() override { throw std::logic_error("no notifications yet"); }
    Analytics& GetAnalytics() override { throw std::logic_error("no analytics yet"); }
    ShareSheet& GetShareSheet() override { throw std::logic_error("no share sheet yet"); }

    LocalAccount account;
    LocalScoreBoards scoreBoards;
};

} // namespace engine
