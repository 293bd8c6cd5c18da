/*
 * Earns the fund and spends it on power-up levels. Income and payments alike go through `AddFund`,
 * which then sets the label counting towards the fund less `fundInFlight`, the part whose coins
 * have not arrived. `BuyPowLevel` pays for one level after another and saves once at the end, and
 * `PowUpAll` calls it for single levels in turn. The demo's functions change levels without paying
 * and copy them into the battle.
 */
#include "economy/PowerUpShop.h"

#include "audio/AudioManager.h"
#include "battle/CoinVfx.h"
#include "battle/DemoBattle.h"
#include "core/components/VfxCube.h"
#include "game/GameController.h"
#include "player/PlayerWeapon.h"

namespace outgrow {

REGISTER_OPERATION(GameController, SizeUpPlayer);
REGISTER_OPERATION(GameController, PowerUpBullet);
REGISTER_OPERATION(GameController, UpGradeWeapon);
REGISTER_OPERATION(GameController, TimeExtend);

namespace {

constexpr auto purchaseSound = "Pickup_04";
constexpr int mostFundSprites = 4;
/// Buying all gives each power-up this many turns.
constexpr int buyAllRounds = 25;
constexpr int bombGrade = 3;
constexpr int demoExtraTimeLevels = 50;

/// A higher echo of the purchase sound, which tells of more than one level.
void PlayPurchaseEcho(float pitch)
{
    AudioManager::PlaySE_Pitch(purchaseSound, GameController::FadeTime() / pitch, pitch);
}

// Reads the demo's instance, so it may be called only while the demo plays. The weapon gains no
// grade there, and time gets 50 levels on top of its zone's worth.
int LevelsForDemo(POW_TYPE type, int neededLv)
{
    switch (type) {
    case POW_TYPE::BPower: return DemoBattle::Instance->shotPowLevel;
    case POW_TYPE::WeaponG: return 0;
    case POW_TYPE::TimeExtend: return neededLv + demoExtraTimeLevels;
    default: return neededLv;
    }
}

} // namespace

void PowerUpShop::AddFund(double amount)
{
    // Payments come in as negative amounts and must not lower the totals of what was earned.
    if (amount > 0) {
        for (double* earned : {&stats.fundYouEarned, &stats.fundEarned_Univ})
            *earned = std::min(*earned + amount, FUND_UPPER_LIMIT);
    }
    Fund_Univ += amount;
    CountFundOnLabel();
}

void PowerUpShop::AddFundShownOnArrival(double amount)
{
    // Raised before `AddFund`, which sets the label's target. With a fund of 100 and 30 on the
    // way, the target stays at 130 - 30 = 100 until coins arrive.
    fundInFlight += std::max(amount, 0.0);
    AddFund(amount);
}

void PowerUpShop::ShowArrivedFund(double amount, bool isLast)
{
    // The last coin clears the rest outright, so no rounding remainder keeps the label below the
    // fund.
    fundInFlight = isLast ? 0 : std::max(fundInFlight - amount, 0.0);
    CountFundOnLabel();
}

void PowerUpShop::ShowFundAtOnce()
{
    // Stopped first, or the running count would go on overwriting the value set below.
    fundTw.Kill();
    fundInFlight = 0;
    displayingFund = Fund_Univ;
}

void PowerUpShop::CountFundOnLabel()
{
    // Finishes the previous count, so that two never drive the same field and the new one starts
    // from the old target.
    fundTw.Complete();
    // Spending can leave less than what is still in flight: a fund of 10 with 30 on the way would
    // aim at -20, so the label stops at 0.
    fundTw = Tweens::Field(Instance, displayingFund, std::max(Fund_Univ - fundInFlight, 0.0), FadeTime());
}

void PowerUpShop::Vfx_UsingFund(double quantity, Vec3 from, Vec3 to, bool isRandomNum)
{
    const int count = isRandomNum ? Random::Int(1, mostFundSprites + 1) : 1;
    // A payment of 90 shown by three sprites colours each for 30.
    VfxCube::colorScore = quantity / count;
    CoinVfx::Show(CoinVfx::COIN::Fund, count, from, to);
}

bool PowerUpShop::BuyPowLevel(int addingLv, POW_TYPE pType, bool isSingleButton)
{
    if (addingLv < 1)
        return false;

    PowerUP& power = myPow_Unv[pType];
    int bought = 0;
    // Asked anew for each level, since every purchase shrinks the fund and moves the price along
    // its curve.
    for (; bought < addingLv && power.CanBuy(); ++bought) {
        // Read before the level goes up, because the price depends on the level.
        const double price = power.GetPrice();
        AddFund(-price);
        ++power.level;
        Vfx_UsingFund(price, FundDisplayerWorldPos(), pUpObj[pType].powIconImage->GetRect().WorldCenter(), true);
        // Checked at every grade, so a purchase of several at once cannot skip over the bomb.
        if (pType == POW_TYPE::WeaponG && IsBombPurchased(power.level))
            pWeapon->ReleaseBomb();
    }
    // In the frame of the payment, so that no quit or kill can give the fund back and keep the tutorial's step.
    if (bought > 0)
        GameController::SaveFund();

    // `PowUpAll` passes false and plays its sounds once at the end, instead of one for each level.
    if (isSingleButton) {
        AudioManager::RestartSE(purchaseSound);
        if (addingLv > 1)
            PlayPurchaseEcho(2);
    }
    return bought > 0;
}

void PowerUpShop::PowUpAll()
{
    if (isWarmingUpApp)
        return;

    bool hasBought = false;
    for (int round = 0; round < buyAllRounds; ++round) {
        // One level of each per round keeps the first power-up from using up the whole fund. `|=`
        // always evaluates its right side; with `||`, the buying would end after the first
        // success.
        for (const POW_TYPE type : allPowTypes)
            hasBought |= IsPowAvailable(type) && BuyPowLevel(1, type, false);
    }
    if (hasBought) {
        AudioManager::PlaySE(purchaseSound);
        PlayPurchaseEcho(2);
        PlayPurchaseEcho(4);
    }
}

bool PowerUpShop::IsPowAvailable(POW_TYPE type)
{
    switch (type) {
    case POW_TYPE::Size: return gameProgress.tutorial > TutorialProgress::LvUpped1;
    case POW_TYPE::BPower: return gameProgress.tutorial > TutorialProgress::LvUpped0;
    case POW_TYPE::WeaponG: return gameProgress.tutorial > TutorialProgress::GetBonus2_0;
    // Time, the one type left, is available from the start.
    default: return true;
    }
}

bool PowerUpShop::CanPurchaseAnyPowupLevel()
{
    // Looks at prices alone, so it can be true for a power-up that `IsPowAvailable` still holds
    // back.
    return std::ranges::any_of(myPow_Unv, &PowerUP::CanBuy);
}

bool PowerUpShop::IsBombPurchased(int lv)
{
    // Grades repeat in cycles, so the bomb comes back at the same place in each one.
    return lv % PlayerWeapon::weaponGradeCycle == bombGrade;
}

void PowerUpShop::PowToNextMetaSector()
{
    for (const POW_TYPE type : allPowTypes) {
        PowerUP& power = myPow_Unv[type];
        power.level += DemoBattle::IsPlaying() ? LevelsForDemo(type, power.neededLv) : power.neededLv;
    }
    TakeBoughtLevelsIntoBattle();
}

void PowerUpShop::ResetLevel_Univ()
{
    for (PowerUP& power : myPow_Unv)
        power.level = 0;
    // Before the saves, so that neither can catch the battle's levels out of step with the bought
    // ones.
    TakeBoughtLevelsIntoBattle();
    GameController::Save();
    GameController::SaveOnGenerate();
}

// To be called after any change of level that should count in the running battle. The time level
// has no copy here.
void PowerUpShop::TakeBoughtLevelsIntoBattle()
{
    playerSizeLevel_InBattle = myPow_Unv[POW_TYPE::Size].level;
    playerShotDamageLevel_InBattle = myPow_Unv[POW_TYPE::BPower].level;
    playerWeaponGradeLevel_InBattle = myPow_Unv[POW_TYPE::WeaponG].level;
}

} // namespace outgrow
