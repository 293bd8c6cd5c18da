#pragma once

#include "app/StartUp.h"
#include "engine/ui/ScreenSurvey.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "platform/headless/HeadlessSession.h"
#include "services/PlatformSetUp.h"
#include "story/CoverScreen.h"
#include "tests/support/SeasonedPlayer.h"

#include <stdexcept>

namespace bench {

/// The whole game, for a player past the demo battle and every tutorial, flown into a battle by real taps.
class GameBattle : public engine::HeadlessSession {
public:
    GameBattle()
    {
        using namespace outgrow;
        StoreSeasonedPlayer();
        // Class-level state outlives the last session in this process.
        GameController::isWarmingUpApp = true;
        App().Launch(mainScene);
        // The driven frame rate says nothing about the machine, so it must not move the graphics level.
        PlatformSetUp::Instance->adjustsItself = false;
        PlayUntil([] { return GameController::CanControlMainMenu(); });
    }

    /// From the menu to the moment the ship obeys the player.
    void Launch()
    {
        for (int presses = outgrow::PrepareBattle::IsPreparingBattle() ? 1 : 2; presses > 0; --presses) {
            RunSeconds(1);
            Press("MainMenu/Start");
        }
        PlayUntil([] { return outgrow::GameController::isPlayerControllable; });
    }

private:
    void Press(std::string_view name)
    {
        const auto control = engine::ScreenSurvey::FindControl(name);
        if (!control)
            throw std::runtime_error(fmt::format("{} cannot be pressed", name));
        Tap(control->point);
    }

    /// Taps away any cover or message on the way.
    void PlayUntil(const std::function<bool()>& condition)
    {
        constexpr int maxSeconds = 60;
        for (int second = 0; second < maxSeconds; ++second) {
            if (RunUntil(condition, framesPerSecond))
                return;
            if (engine::ScreenSurvey::FindControl("Caption/OK"))
                Press("Caption/OK");
            else if (outgrow::CoverScreen::Instance->IsShowing())
                Tap(glm::vec2(device.ScreenSize()) / 2.0f);
        }
        throw std::runtime_error("the game did not get there within a minute");
    }
};

} // namespace bench
