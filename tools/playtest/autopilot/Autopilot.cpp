#include "playtest/autopilot/Autopilot.h"

#include "game/BattleResult.h"
#include "game/GameController.h"
#include "player/PlayerController.h"
#include "playtest/autopilot/Logbook.h"

namespace playtest {
namespace {

using namespace outgrow;

constexpr int framesPerTurn = 30;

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
    if (logbook.Update())
        menus.OnBattleEnded();

    const bool isTurn = ++frame % framesPerTurn == 0;
    if (CanSteer()) {
        if (!isTurn || !menus.AnswerPrompt())
            flying.Update();
    } else {
        fingers.LiftThumb();
        if (isTurn)
            menus.TakeTurn();
    }
}

} // namespace playtest
