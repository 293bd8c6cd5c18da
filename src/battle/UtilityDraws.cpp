/*
 * Draws critical hits and item appearances at random against the perks' rates, and turns the
 * ship's scale into a factor for size effects.
 */
#include "core/UtilityTool.h"

#include "core/FloatExtension.h"
#include "game/GameController.h"

namespace outgrow::UtilityTool {

double GetCriticalMultiplier()
{
    const float rate =
        GameController::GetPerkValue(PerkType::CriticalRate) + GameController::additionalCriticalRate_InBattle;
    // With a rate of 0.3, a draw of 0.3 or more is an ordinary hit, which leaves the damage as it
    // is.
    if (Random::Value() >= rate)
        return 1;
    return GameController::GetPerkValue(PerkType::MltplyCriticalDmg) *
           GameController::tempCriticalDamageMultiplier_InBattle;
}

bool IsStatusUpItem_Rnd()
{
    return Random::Value() < GameController::GetPerkValue(PerkType::ItemAppearingRate);
}

double GetSizeEffect()
{
    const float scale = GameController::realPlayerScaleMag;
    // A ship at its lowest scale gets no size effect at all, rather than a small one.
    return FloatExtension::Ne(scale, GameController::REAL_PLAYER_SCALE_MAG_LOW_LIM) ? scale : 0;
}

} // namespace outgrow::UtilityTool
