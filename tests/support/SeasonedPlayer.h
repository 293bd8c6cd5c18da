#pragma once

#include "game/GameController.h"

namespace outgrow {

/// Stores the progress of a player who is past the demo battle, every tutorial and every story, so that a launch goes
/// straight to the idle menu. Tests and benchmarks start from it.
inline void StoreSeasonedPlayer()
{
    GameProgress progress{.tutorial = TutorialProgress::Finished, .hasShownGameInstruction = true};
    progress.hasFinishedTutorial_BookMark = progress.hasFinishedTutorial_SoulCoin = true;
    progress.battleTutorialsData.fill({.hasShown = true});
    progress.isStoriesTold.fill(true);
    Preferences::SetRecord(SaveKeys::GAME_PROGRESS_KEY, progress);
    Preferences::SetRecord(SaveKeys::STATS_KEY, Stats{.numberOfBattles = 1});
}

} // namespace outgrow
