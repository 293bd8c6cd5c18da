#pragma once

#include "game/controller/ControllerState.h"

namespace outgrow {

/// The controller's coin-box lottery, the coin combo, and the conversion of a battle's coins.
class BattleCoins : public ControllerState {
public:
    FIELDS()

    enum class COINBOX_TYPE { Normal, Progress, Boss };

    // TODO(battle): the lottery, the combo and the conversion.
    static void InitializeCoinBoxLotTimer() {}
    static void DrawCoinBoxLotPerUpdateInBattle() {}
    static void InitializeCoinCombos() {}
    static void CountCoinCombos() {}
    static std::string GetBattleCoinLabelText(const Label& /*label*/) { return {}; }
    static void AddBattleCoinsToFund() {}
    static int RND_GetBattlCoinNum(COINBOX_TYPE /*type*/) { return 0; }
    static float BossCoinBoxRate() { return 0; }
    static void SpawnRareCoinInBattle(Object& /*spawner*/) {}
    static void UseSoulCoinUIInBattle(float /*seconds*/) {}
    static double PerkedBattleCoinValue() { return 0; }
    static void PRNG_SetProgressBonusCoinNum(int /*seed*/) {}
};

} // namespace outgrow
