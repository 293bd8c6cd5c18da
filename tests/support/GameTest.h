#pragma once

#include "engine/ui/ScreenSurvey.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "story/Caption.h"
#include "story/CoverScreen.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SeasonedPlayer.h"

namespace outgrow {

/// Runs the whole game, for a player who is past the demo battle and every tutorial. Store whatever else the test needs
/// before `Boot`.
class UnbootedGameTest : public EngineTest {
protected:
    UnbootedGameTest() { StoreSeasonedPlayer(); }

    /// Launches the game, and goes on to the idle menu.
    void Boot()
    {
        // Class-level state outlives a restart within one process.
        GameController::isWarmingUpApp = true;
        App().Launch("Scenes/Main");
        PlayUntil([] { return GameController::CanControlMainMenu(); });
    }

    /// Quits, and comes back to the main menu on what was saved.
    void Relaunch()
    {
        Restart();
        Boot();
    }

    /// From the menu to the moment the ship obeys the player.
    void LaunchBattle()
    {
        for (int presses = PrepareBattle::IsPreparingBattle() ? 1 : 2; presses > 0; --presses) {
            RunSeconds(1);
            Press("MainMenu/Start");
        }
        PlayUntil([] { return GameController::isPlayerControllable; });
    }

    /// Breaks the battle off without a result, and goes on to the menu.
    void LeaveBattle()
    {
        GameController::BreakBattle(false);
        PlayUntil([] { return GameController::battleSubstate == BATTLE_SUBSTATE::None; });
    }

    /// Taps the control of that name, which a finger must be able to reach.
    void Press(std::string_view name)
    {
        const auto control = ScreenSurvey::FindControl(name);
        ASSERT_TRUE(control) << name << " cannot be pressed";
        Tap(control->point);
    }

    /// Runs until the condition holds, tapping away any cover or message.
    void PlayUntil(const std::function<bool()>& condition)
    {
        for (int second = 0; second < 60; ++second) {
            if (RunUntil(condition, framesPerSecond))
                return;
            if (ScreenSurvey::FindControl("Caption/OK"))
                Press("Caption/OK");
            else if (CoverScreen::Instance->IsShowing())
                Tap(Vec2(device.ScreenSize()) / 2.0f);
        }
        FAIL() << "the game did not get there within a minute";
    }
};

/// The same, already at the main menu.
class GameTest : public UnbootedGameTest {
protected:
    GameTest() { Boot(); }
};

} // namespace outgrow
