#pragma once

#include "engine/device/services/Account.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

enum class UserScope { Global, FriendsOnly };
enum class TimeScope { Today, Week, AllTime };

struct ScoreQuery {
    std::string boardId;
    int firstRank = 1;
    int count = 0;
    UserScope userScope = UserScope::Global;
    TimeScope timeScope = TimeScope::AllTime;
};

struct ScoreEntry {
    std::string userId;
    int rank = 0;
    int64_t value = 0;
};

struct ScorePage {
    /// Best first.
    std::vector<ScoreEntry> entries;
    /// The signed-in player's own entry, on this page or not.
    std::optional<ScoreEntry> playerEntry;
};

/// Rankings of the players' best scores; higher is better. A load that fails replies with nothing in it.
class ScoreBoards {
public:
    virtual ~ScoreBoards() = default;

    /// The scores never leave this machine.
    virtual bool IsLocal() const = 0;
    virtual void Report(const std::string& boardId, int64_t score, std::function<void(bool isSuccess)> reply) = 0;
    virtual void LoadScores(const ScoreQuery& query, std::function<void(ScorePage)> reply) = 0;
    virtual void LoadProfiles(const std::vector<std::string>& userIds,
                              std::function<void(std::vector<PlayerProfile>)> reply) = 0;
};

} // namespace engine
