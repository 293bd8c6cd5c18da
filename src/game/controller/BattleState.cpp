/*
 * Keeps the fire-rate level within limits that are themselves variables, and registers the
 * battle's shared values as probes.
 */
#include "game/controller/BattleState.h"

namespace outgrow {

void BattleState::SetPlayerFireRateLevel(int level)
{
    // With limits of 1 and 5, a request for 7 stores 5 and one for 0 stores 1. Moving a limit
    // later does not touch the stored level until this is called again.
    playerFireRateLevel_InBattle = Clamp(level, playerFireRateLevelLowerLim, playerFireRateLevelUpperLim);
}

REGISTER_PROBES(BattleState::canPauseBattle, BattleState::hasBattlePaused, BattleState::isPlayerControllable,
                BattleState::isBossMap, BattleState::isBossInDestruction, BattleState::isNewSectorRequested,
                BattleState::workingEnemyNum, BattleState::initBattleDuration, BattleState::elapsedRealBattleTime,
                BattleState::rawTime_ExternalExtender, BattleState::timeFlowMultiplyer, BattleState::currentScore,
                BattleState::battleCoinNum, BattleState::scheduledBattleCoinNum, BattleState::playerSizeLevel_InBattle,
                BattleState::playerShotDamageLevel_InBattle, BattleState::playerWeaponGradeLevel_InBattle,
                BattleState::playerFireRateLevel_InBattle, BattleState::realPlayerScaleMag,
                BattleState::playerScaleMagOnDraw);

} // namespace outgrow
