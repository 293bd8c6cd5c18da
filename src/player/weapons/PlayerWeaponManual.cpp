/*
 * Fires the weapons the player sets off by hand: bombs, the buster weapon and tap bolts, the last
 * also in automatic bursts. Each has a countdown that UpdateManualWeapons lowers; a shot needs it
 * below zero and then sets it anew. Bombs and the buster weapon leave from the bomb's muzzles, tap
 * bolts from the owner, both through SpawnBullet. ResetManualWeapons sets the stock, charge and
 * harpoon limit that the rest reads.
 */
#include "player/PlayerWeapon.h"

#include "audio/AudioManager.h"
#include "battle/BusterWeaponStock.h"
#include "game/BattleManager.h"
#include "game/GameController.h"
#include "player/PlayerBullet.h"
#include "player/PlayerController.h"
#include "player/weapons/PlayerStuckHarpoon.h"
#include "player/weapons/WeaponButtons.h"

namespace outgrow {

REGISTER_OPERATION(PlayerWeapon, ShootBomb);
REGISTER_OPERATION(PlayerWeapon, ShootBusterWeapon);
REGISTER_OPERATION(PlayerWeapon, PressAutoShot);

namespace {

// Both intervals are multiplied by startFadeTime: when that is 2, taps are 0.2 apart and automatic
// shots 0.5.
constexpr float tapIntervalFT = 0.1f;
constexpr float autoShotIntervalFT = 0.25f;
constexpr int buttonRefreshFrames = 10;
constexpr int buttonRefreshPhase = 5;

int BusterStock(int busterIndex)
{
    return GameController::gameProgress.busterWeaponStocks.at(busterIndex);
}

SubweaponType BombKind()
{
    return PlayerWeapon::mySubWeaponTypes_Univ[static_cast<size_t>(WeaponPart::Bomb)];
}

} // namespace

void PlayerWeapon::ResetManualWeapons()
{
    // Integer division: a maximum of 5 starts with 2 bombs.
    bombStockNum = MaxBombStock() / 2;
    // Taken over here, so that the next update sees no change of level and adds no bomb.
    prevBombLevel = BombLevel();
    busterWeaponChargeCount = 0;
    harpoonsOnWhale.clear();
    harpoonLimit = BusterStock(static_cast<int>(BusterWeaponStock::NAME::Harpoon1));
    isAutoShot = false;
    buttons->InitializeAdditionalUI();
}

void PlayerWeapon::UpdateManualWeapons()
{
    if (Time::FrameCount() % buttonRefreshFrames == buttonRefreshPhase)
        buttons->DisplayAdditionalUI(false);
    if (BombLevel() != prevBombLevel) {
        prevBombLevel = BombLevel();
        AddBomb();
    }
    bombWait -= Time::Delta();
    busterWeaponWait -= Time::Delta();
    if (GameController::battleSubstate == BATTLE_SUBSTATE::Playing)
        UpdateTapTimers();
}

bool PlayerWeapon::CanShootManually()
{
    return !PlayerController::Instance->IsInPenalty() && !GameController::hasBattlePaused;
}

// Picks the muzzles by the fitted bomb, whatever `type` is, so the harpoon leaves from the bomb's
// muzzles too.
void PlayerWeapon::FireFromBombMuzzles(SUBWEAPON_TYPE type)
{
    for (const Muzzle& muzzle : muzzles) {
        if (muzzle.muzzleType == BombKind())
            SpawnBullet(*muzzle.goMuzzlePos, type, GetBulletFrom(type));
    }
}

void PlayerWeapon::ShootBomb()
{
    if (!CanShootManually() || bombStockNum <= 0 || bombWait >= 0)
        return;
    bombWait = GameController::FadeTime();
    // The cap also trims a stock above the maximum: 6 bombs under a maximum of 3 become 3, not 5.
    bombStockNum = std::min(bombStockNum - 1, MaxBombStock());
    ReleaseBomb();
}

void PlayerWeapon::ReleaseBomb()
{
    FireFromBombMuzzles(BombKind());
}

void PlayerWeapon::ShootBusterWeapon()
{
    const bool isReady = busterWeaponChargeCount >= busterWeaponChargeMax && busterWeaponWait < 0;
    if (!CanShootManually() || !isReady || BusterStock(GameController::gameProgress.currentBusterWeaponIndex) <= 0)
        return;
    busterWeaponChargeCount = 0;
    busterWeaponWait = GameController::FadeTime();
    FireFromBombMuzzles(SubweaponType::Buster_Harpoon);
}

// A new harpoon makes the stuck ones strike again, then pushes out the oldest if there are too
// many. With a limit of 3, the fourth removes the first. One removal is enough, as a call adds
// just one.
void PlayerWeapon::AddStuckHarpoon(PlayerStuckHarpoon& harpoon, double damage)
{
    harpoonsOnWhale.emplace_back(harpoon);
    if (harpoonLimit > 0)
        ExecuteHarpoonHeads();
    harpoon.damage = damage;
    if (std::ssize(harpoonsOnWhale) <= harpoonLimit)
        return;
    // The oldest may already be gone; its entry is erased all the same.
    if (const Ref<PlayerStuckHarpoon> oldest = harpoonsOnWhale.front())
        Destroy(oldest->Owner());
    harpoonsOnWhale.erase(harpoonsOnWhale.begin());
}

void PlayerWeapon::ExecuteHarpoonHeads()
{
    for (const Ref<PlayerStuckHarpoon>& harpoon : harpoonsOnWhale) {
        if (harpoon && harpoon->IsLive())
            harpoon->DamageWhale();
    }
}

void PlayerWeapon::UpdateTapTimers()
{
    tapWait -= Time::RealDelta();
    addingTapBoltWait -= Time::Delta();
    if (addingTapBoltWait < 0) {
        // Set, not added to, so a long frame gives back one bolt at most.
        addingTapBoltWait = startFadeTime;
        tapBoltNum = std::min(tapBoltNum + 1, tapBoltMaxNum);
    }
}

bool PlayerWeapon::TapFire()
{
    if (tapWait >= 0 || tapBoltNum <= 0)
        return false;
    SpawnBullet(Owner(), SubweaponType::None, BulletsTag::Bolt);
    --tapBoltNum;
    if (!isAutoShot)
        ++GameController::stats.tapFireCount;
    tapWait = tapIntervalFT * startFadeTime;
    return true;
}

void PlayerWeapon::PressAutoShot()
{
    Run(AutoShot());
    AudioManager::PlaySE("randomize_13");
}

// Fires until the bolts run out, the battle ends or the boss is breaking up. Four shots go out per
// startFadeTime while UpdateTapTimers gives back one bolt, so a burst drains the store by about
// three in that time.
Routine PlayerWeapon::AutoShot()
{
    isAutoShot = true;
    while (tapBoltNum > 0 && BattleManager::IsInBattleNow() && !GameController::isBossInDestruction) {
        TapFire();
        PlayerController::SpawnTouchVfx(buttons->AutoShotPosition());
        co_await Seconds(autoShotIntervalFT * startFadeTime);
    }
    isAutoShot = false;
}

void PlayerWeapon::UnlockTapStorm()
{
    GameController::gameProgress.hasTapStormUnlocked = true;
    GameController::SaveGameProgress();
    // A full store meets the count that DisplayAutoShotUI asks for before it shows the button.
    tapBoltNum = tapBoltMaxNum;
}

} // namespace outgrow
