#pragma once

#include "engine/device/DateTime.h"
#include "engine/device/services/ScoreBoards.h"
#include "platform/local/ServiceLine.h"

#include <filesystem>

struct sqlite3;

namespace engine {

/// Score boards in an SQLite file. Every score is kept with its date, and a page ranks each profile's best within the
/// span asked for; of equal scores the earlier wins. Nobody has friends here, and no rivals are made up.
class LocalScoreBoards : public ScoreBoards {
public:
    LocalScoreBoards(const std::filesystem::path& folder, const Account& account)
        : path(folder / "scores.db"), account(account)
    {}

    bool IsLocal() const override { return true; }
    void Report(const std::string& boardId, int64_t score, std::function<void(bool)> reply) override;
    void LoadScores(const ScoreQuery& query, std::function<void(ScorePage)> reply) override;
    void LoadProfiles(const std::vector<std::string>& userIds,
                      std::function<void(std::vector<PlayerProfile>)> reply) override;

    /// Enters anyone's score at once. False if it could not be written.
    bool Add(const std::string& boardId, const PlayerProfile& player, int64_t score, DateTime date);

    ServiceLine line;

private:
    ScorePage ReadPage(const ScoreQuery& query);
    /// Opens the file for one transaction. A damaged file is set aside, so that the next attempt starts afresh.
    bool Transact(const std::function<void(sqlite3*)>& work);

    std::filesystem::path path;
    const Account& account;
};

} // namespace engine
