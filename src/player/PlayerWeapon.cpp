/*
 * Turns metronome ticks into shots. The CountTicks routine adds ticks to a backlog while the ship
 * may fire, and Update spends at most one of them a frame. Each spent tick fires the main gun and
 * advances fireCounter, the shared clock from which the side weapons work out whether their reload
 * is due. Both tick spacing and reload periods come from the magazine, which is rebuilt as soon as
 * the sector, the burst size or the music's tempo differs from what it was built from.
 */
#include "player/PlayerWeapon.h"

#include "audio/AudioManager.h"
#include "battle/BattleItemManager.h"
#include "core/UtilityTool.h"
#include "game/BattleManager.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "player/PlayerController.h"
#include "player/weapons/Metronome.h"
#include "player/weapons/WeaponButtons.h"

namespace outgrow {

REGISTER_COMPONENT(PlayerWeapon);
REGISTER_PROBES(PlayerWeapon::mySubWeaponTypes_Univ);

namespace {

constexpr float magazineFT = 2;
constexpr float volleyIntervalFT = 0.1f;

/// The preparation screen has the ship fire at its target.
bool MayFire()
{
    return PrepareBattle::IsPreparingBattle() || PlayerWeapon::CanUseWeapon();
}

/// The bolt with that many streaks, as far as they go.
BulletsTag BoltOf(int streaks)
{
    using enum BulletsTag;
    constexpr std::array bolts{Bolt, Bolt2_Double, Bolt3_Triple, Bolt4_Quadruple, Bolt5_Pentuple};
    // Clamped at both ends: 0 streaks still give Bolt, and 9 give Bolt5_Pentuple.
    return bolts[Clamp(streaks, 1, std::ssize(bolts)) - 1];
}

} // namespace

bool PlayerWeapon::CanUseWeapon()
{
    return BattleManager::IsInBattleNow() && PlayerController::Instance->IsAbleToFire();
}

bool PlayerWeapon::IsDefaultWeapon() const
{
    return GameController::pWeapon.Get() == this;
}

void PlayerWeapon::OnEnable()
{
    fireCounter = 0;
    RefreshBoltColor();
    MakeNewMagazine();
    // Ticks left from before would otherwise be fired off one a frame.
    dingDongs = 0;
    if (IsDefaultWeapon()) {
        // Taken once per enabling, so a later change of tempo leaves it alone. Copies never read
        // it, as SpawnInTurn spaces their shots by frames.
        volleyInterval = volleyIntervalFT * GameController::FadeTime();
        ResetManualWeapons();
    }
}

void PlayerWeapon::OnDisable()
{
    StopRoutines();
    if (IsDefaultWeapon() && buttons && GameController::gameState != GAME_STATE::Battle)
        buttons->EndAdditionalUI();
}

void PlayerWeapon::Update()
{
    if (!MayFire())
        return;
    // The shots do not follow the ship's bank.
    Owner().SetEulerAngles(Owner().EulerAngles() * Vec3(1, 1, 0));
    Fire();
    if (GameController::playerShotDamageLevel_InBattle != prevShotDamageLevel)
        RefreshBoltColor();
    if (IsDefaultWeapon())
        UpdateManualWeapons();
}

void PlayerWeapon::RefreshBoltColor()
{
    prevShotDamageLevel = GameController::playerShotDamageLevel_InBattle;
    currentBoltColor = UtilityTool::GetHueShited_BrightnessAssigned_BulletColor(prevShotDamageLevel, 0, 1);
}

void PlayerWeapon::MakeNewMagazine()
{
    currentSector = GameController::sectorIndex;
    magazineBpm = GameController::bgmBPM;
    burstBoltsNum = BurstBoltsNum();
    slotsInMagazineCapacity = SlotsInMagazineCapacity(burstBoltsNum);
    // The old metronome has to stop first, or two routines would feed the same backlog.
    met.Stop();
    // With a fade time of 1 second and 16 slots, a tick comes every 2 * 1 / 16 = 0.125 seconds.
    met = Run(CountTicks(magazineFT * GameController::FadeTime() / static_cast<float>(slotsInMagazineCapacity)));
}

Routine PlayerWeapon::CountTicks(float boltIntervalUnitSec)
{
    Metronome metronome(boltIntervalUnitSec);
    while (true) {
        // Taken even while firing is barred, so that those ticks are dropped and do not pile up
        // for later.
        const int ticks = metronome.TakeTicks(PlayerController::timeScaleMultiplier);
        // What is left of a slow tick would otherwise come out as a burst of fast ones.
        if (MayFire())
            dingDongs += PlayerController::Instance->hasJustChangedTimeScale ? std::min(ticks, 1) : ticks;
        co_await NextFrame();
    }
}

void PlayerWeapon::Fire()
{
    // Checked before the tick is spent, because the side weapons below measure their reload in
    // slots of the current magazine.
    if (GameController::sectorIndex != currentSector || BurstBoltsNum() != burstBoltsNum ||
        GameController::bgmBPM != magazineBpm)
        MakeNewMagazine();
    if (dingDongs <= 0)
        return;
    // One tick a frame: a backlog of three takes three frames to clear.
    --dingDongs;
    ++fireCounter;

    // The halving drops the remainder: one hellfire and gun level 5 give 1 + 1 + 2 = 4 streaks.
    SpawnBullet(Owner(), SubweaponType::None, BoltOf(1 + BattleItemManager::currentHellfireNum + MainGunLevel() / 2));
    for (const SubweaponType type : mySubWeaponTypes_Univ)
        FireSideWeapons(type);
}

void PlayerWeapon::FireSideWeapons(SUBWEAPON_TYPE mType)
{
    const SubweaponFacts& facts = SubweaponFacts::Of(mType);
    const int level = Level(facts.part);
    if (level < 1)
        return;
    // Comes before the reload check, so the hilts show from the first tick at which the slasher
    // has a level, ahead of its first shot.
    if (mType == SubweaponType::F_Slasher_A)
        ShowBladeHilts(true);
    if (!IsSubWeaponReloaded(facts, level))
        return;

    // Only a plain bolt grows streaks with the level. The side parts also fire as many shots as
    // their level, one after another.
    const BulletsTag bullet = facts.bullet == BulletsTag::Bolt ? BoltOf(level) : facts.bullet;
    const int shots = facts.part == WeaponPart::SideR || facts.part == WeaponPart::SideL ? level : 1;
    for (const Muzzle& muzzle : muzzles) {
        if (muzzle.muzzleType != mType)
            continue;
        if (facts.part != WeaponPart::Bomb) {
            for (int turn = 0; turn < shots; ++turn)
                Run(SpawnInTurn(turn, muzzle.goMuzzlePos, mType, bullet));
        } else if (!PlayerController::Instance->IsInPenalty()) {
            // A due bomb is not fired but put in stock, once for each matching muzzle. If the ship
            // is stunned at that tick, the bomb is lost, since the counter moves on.
            AddBomb();
            AudioManager::PlaySE("bgm_coinin_1");
        }
    }
}

bool PlayerWeapon::IsSubWeaponReloaded(const SubweaponFacts& facts, int level) const
{
    // The preparation screen fires the other weapons but must not fill the bomb stock.
    if (facts.part == WeaponPart::Bomb && GameController::gameState != GAME_STATE::Battle)
        return false;
    // Reload factor 1, 16 slots and level 3 give a period of 16 / 4 = 4 ticks. The right side then
    // fires when the counter leaves 3, the left side when it leaves 1. The floor of 1 keeps the
    // remainder below from dividing by zero.
    const int period = std::max(facts.reloadFactor * slotsInMagazineCapacity / (level + 1), 1);
    // The left side fires half-way through, so that the two sides take turns.
    const int dueTick = facts.part == WeaponPart::SideL ? period / 2 : period;
    return fireCounter % period == dueTick - 1;
}

Routine PlayerWeapon::SpawnInTurn(int turn, Ref<Object> muzzle, SUBWEAPON_TYPE mType, BulletsTag bullet)
{
    if (turn > 0 && IsDefaultWeapon())
        co_await Seconds(static_cast<float>(turn) * volleyInterval);
    else if (turn > 0)
        co_await Frames(turn);
    // Checked after the wait, so a shot that falls due during a pause is held back until the
    // battle goes on.
    co_await While([] { return GameController::hasBattlePaused; });
    SpawnBullet(*muzzle, mType, bullet);
}

void PlayerWeapon::ShowBladeHilts(bool isShown)
{
    for (const Ref<Object>& hilt : bladehilts)
        hilt->SetActive(isShown);
}

} // namespace outgrow
