/*
 * Keeps a shared count of live effects, raised on enable and lowered on disable, and switches an
 * effect's object off from Update once it has no more use.
 */
#include "core/components/ParticleAutoKill.h"

#include "game/BattleResult.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"

namespace outgrow {

REGISTER_COMPONENT(ParticleAutoKill);

void ParticleAutoKill::OnDisable()
{
    --currentInstanceNum;
    Owner().SetActive(false);
}

void ParticleAutoKill::Update()
{
    // Effects survive while a battle is being prepared, although the state is still the main menu.
    const bool isInMenu =
        GameController::gameState == GameController::GAME_STATE::MainMenu && !PrepareBattle::IsPreparingBattle();
    if (!pS->IsAlive() || isInMenu || BattleResult::Instance->isShowingResult)
        Owner().SetActive(false);
}

} // namespace outgrow
