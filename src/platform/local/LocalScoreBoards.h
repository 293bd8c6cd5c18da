#pragma once

#include "engine/device/services/ScoreBoards.h"
#include "platform/local/ServiceLine.h"

#include <filesystem>

namespace engine {

// TODO(daily): a stand-in that keeps nothing.
class LocalScoreBoards : public ScoreBoards {
public:
    LocalScoreBoards(const std::filesystem::path& /*folder*/, const Account& /*account*/) {}

    void Report(const std::string&, int64_t, std::function<void(bool)> reply) override { line.Send(reply); }
    void LoadScores(const ScoreQuery&, std::function<void(ScorePage)>) override {}
    void LoadProfiles(const std::vector<std::string>&, std::function<void(std::vector<PlayerProfile>)>) override {}

    ServiceLine line;
};

} // namespace engine
