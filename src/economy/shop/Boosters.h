#pragma once

#include "economy/ShopItem.h"

namespace outgrow {

/// The boosters that raise the fund, the damage or the time of one battle. Each kind has a default booster and an
/// extra one of twice the effect; one at a time waits for the next battle.
class Boosters {
public:
    static constexpr float extraMultiplier = 2;

    /// A booster of the kind acts in the coming or the current battle, whose end switches it off.
    static inline bool isItemScoreMultiplierOn = false;
    static inline bool isItemDamageMultiplierOn = false;
    static inline bool isItemTimerSlowerOn = false;
    static inline bool isUsingExtraItem = false;
    /// What each default booster adds until the next renewal: 0.25 is a quarter more.
    static inline float oneshotAdditionalScoreRatio_Univ = 0;
    static inline float oneshotAdditionalDamageRatio_Univ = 0;
    static inline float oneshotAdditionalTimeRatio_Univ = 0;

    /// What the bought booster adds: its kind's ratio, or more if it is the extra one.
    static float BoosterRatio(float ratio) { return isUsingExtraItem ? ratio * extraMultiplier : ratio; }
    static float EffectOf(ShopItem booster);
    static bool IsExtra(ShopItem booster);
    static bool IsAnyOneShotItemActive();
    static bool IsUsingNow(ShopItem oneshotItem);

    /// Draws the three ratios, from the universe's number and its count of renewals.
    static void PRNG_Value_ConsumableBattleItems();
    /// Switches on the kind that is waiting for a battle.
    static void UpdateOneShotItemsSaveData();
    /// Spends the waiting booster on this battle, and says so.
    static void ActivateOneshots_BeforeBattle();
    static void DisplayPowUpItemText(float mltplrValue, bool isScore, bool isDamage, bool isTime);
    static std::string PercentString(float src);
};

} // namespace outgrow
