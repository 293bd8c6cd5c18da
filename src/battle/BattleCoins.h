#pragma once

#include "battle/Scaling.h"

namespace outgrow {

/// The controller's coin-box lottery, the coin combo, and the conversion of a battle's coins into fund and rare coins.
class BattleCoins : public ControllerState {
public:
    FIELDS()

    enum class COINBOX_TYPE { Normal, Progress, Boss };

    // Coin boxes

    /// Draws the number of coins in a box.
    static int RND_GetBattlCoinNum(COINBOX_TYPE type);
    static void InitializeCoinBoxLotTimer();
    static void DrawCoinBoxLotPerUpdateInBattle();
    /// The chance that a zone's boss is a coin box.
    static float BossCoinBoxRate() { return Scaling::coinBoxRate / 4; }
    /// Schedules the box that each zone gives once, on the way through it.
    static void PRNG_SetProgressBonusCoinNum(int seed);
    /// The coins offered for a video: more, the longer no box has come.
    static int GetAdRewardCoinNum();
    static void ResetLotteryCount() { lotteryCount = 0; }
    /// Empties a boss's container.
    static void SpawnRareCoinInBattle(Object& spawner);
    /// Notes that the coin centre has been renewed in this zone.
    static void SaveCoinShopRenewalCondition();

    // Collecting

    /// Adds an item, cube or coin to the battle's score and to the combo.
    static void CreditPickUp(double score);
    static void InitializeCoinCombos();
    static void CountCoinCombos();
    /// The count; or, for a while after it has changed, the value of one coin.
    static std::string GetBattleCoinLabelText(const Label& label);

    // Conversion

    /// The fund that one battle coin is worth.
    static double PerkedBattleCoinValue();
    /// Pays the battle coins' fund and rare coins at once, and then flies them to their counters.
    static void AddBattleCoinsToFund()
    {
        PayBattleCoins();
        ShowPaidBattleCoins();
    }
    /// Pays them and saves, with nothing to see yet: the coins that fly only show what was paid.
    static void PayBattleCoins();
    static void ShowPaidBattleCoins();
    /// How many rare coins `n` battle coins win. Re-seeds the shared generator.
    static int LotRareCoinNumFrom(int n);
    static void Vfx_ThrowRareCoinsToVault(int n, Vec3 start);

    /// These show a counter that a battle otherwise hides.
    static void ShowRarecoinUI_InBattle(float seconds);
    static void UseSoulCoinUIInBattle(float seconds);

private:
    /// Paid, and not yet seen to fly.
    static inline int unshownFundCoins = 0;
    static inline int unshownRareCoins = 0;
    static inline float lotWait = 0;
    /// Draws since the last box.
    static inline int lotteryCount = 0;
    static inline int oldCombo = 0;
    static inline float comboLife = 0;
    static inline double prevBattleCoinValue = 0;
    static inline float coinValueDisplayingWait = 0;
    /// The fraction of a rare coin left by the last lottery, which is staked on the next.
    static inline float betCarryOver = 0;
};

} // namespace outgrow
