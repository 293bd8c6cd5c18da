#pragma once

#include "game/GameController.h"
#include "tests/support/EngineTest.h"

namespace outgrow {

/// Runs the whole game headless, for a player who is past the first battle and the tutorial, up to its main menu.
class GameTest : public EngineTest {
protected:
    GameTest()
    {
        Stats stats;
        stats.numberOfBattles = 1;
        Preferences::SetRecord(SaveKeys::STATS_KEY, stats);
        GameProgress progress;
        progress.tutorial = TutorialProgress::Finished;
        progress.hasShownGameInstruction = true;
        Preferences::SetRecord(SaveKeys::GAME_PROGRESS_KEY, progress);
        Launch();
    }

    /// Quits, and comes back to the main menu on what was saved.
    void Relaunch()
    {
        Restart();
        Launch();
    }

private:
    void Launch()
    {
        // Class-level state outlives a restart within one process.
        GameController::isWarmingUpApp = true;
        App().Launch("Scenes/Main");
        EXPECT_TRUE(RunUntil([] { return !GameController::isWarmingUpApp && GameController::CanControlMainMenu(); }));
    }
};

} // namespace outgrow
