#pragma once

#include "engine/device/services/ScoreBoards.h"
#include "results/ranking/BoardScore.h"

namespace outgrow {

/// One line of a board. It stays hidden until the player's name has arrived.
class RankingList : public Component {
    COMPONENT(RankingList, Component, rankLabel, scoreLabel, userNameLabel, ownMark)

    void SetScore(Board board, const ScoreEntry& entry, bool isOwn);
    /// Shows the line, if its player is among these.
    void Complete(const std::map<std::string, std::string>& userNames);

private:
    Ref<Label> rankLabel, scoreLabel, userNameLabel;
    /// Picks out the line of the player who is looking.
    Ref<Object> ownMark;
    std::string userId;
};

} // namespace outgrow
