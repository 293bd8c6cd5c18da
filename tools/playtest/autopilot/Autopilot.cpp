/*
 * Drives one player, frame by frame, through a single set of fingers that the steering and the
 * menus share. Each update first ends a tap that is due and lets the logbook see whether a battle
 * has closed, which the menus are told at once. Then it either steers, or lifts the thumb and
 * leaves every thirtieth frame to the menus.
 */
#include "playtest/autopilot/Autopilot.h"

#include "engine/ui/ScreenSurvey.h"
#include "game/BattleResult.h"
#include "game/GameController.h"
#include "player/PlayerController.h"
#include "playtest/Line.h"
#include "playtest/autopilot/Logbook.h"

namespace playtest {
namespace {

using namespace outgrow;

constexpr int framesPerTurn = 30;
/// Longer than any battle, and than the wait for a launch or a portal.
constexpr int patience = 20 * 60 * 60;

[[noreturn]] void FailAsStuck()
{
    std::string controls;
    for (const ScreenSurvey::PressableControl& control : ScreenSurvey::Controls())
        controls += " " + control.object->name;
    Fail("the autopilot is stuck in {}, where it could press:{}", NameOf(GameController::gameState), controls);
}

/// The thumb stays down through a stun.
bool CanSteer()
{
    return GameController::battleSubstate == BATTLE_SUBSTATE::Playing &&
           (GameController::isPlayerControllable || PlayerController::Instance->IsInPenalty()) &&
           !GameController::hasBattlePaused && !BattleResult::Instance->IsPlaying();
}

} // namespace

void Autopilot::Update()
{
    fingers.Update();
    if (logbook.Update()) {
        menus.OnBattleEnded();
        lastBattleFrame = frame;
    }
    if (frame - lastBattleFrame > patience)
        FailAsStuck();

    const bool isTurn = ++frame % framesPerTurn == 0;
    if (CanSteer()) {
        // Prompts can open over a battle too. On a turn frame in which one was answered, the ship
        // is not steered.
        if (!isTurn || !menus.AnswerPrompt())
            flying.Update();
    } else {
        fingers.LiftThumb();
        if (isTurn)
            menus.TakeTurn();
    }
}

} // namespace playtest
