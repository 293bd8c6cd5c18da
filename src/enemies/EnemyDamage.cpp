/*
 * Turns what happened to an enemy during a frame into damage, effects, pay and death. Hits,
 * healing and self-destruction all go through one pending sum, which is taken once per update and
 * ends in either a shown hit or a death. Contact with the ship starts a ramming routine or, for
 * explosive enemies, a blast that ends in self-destruction through the same sum.
 */
#include "audio/AudioManager.h"
#include "core/FloatExtension.h"
#include "core/UtilityTool.h"
#include "core/components/ParticleAutoKill.h"
#include "enemies/BattleEffects.h"
#include "enemies/Enemy.h"
#include "engine/render/Magnifier.h"
#include "game/DpsCounter.h"
#include "game/GameController.h"
#include "player/PlayerController.h"
#include "player/PlayerWeapon.h"

namespace outgrow {
namespace {

constexpr double lowHitPointShare = 0.5;
/// A coin box can only be hurt this far inside the stage, so that its coins stay within reach.
constexpr float coinBoxInset = 1;

constexpr float rammingPauseFT = 0.125f;
constexpr float explosionScale = 1.4f;
constexpr float explosionBodyScale = 2.8f;

/// Ordinary enemies smaller than these show only some of their effects.
constexpr float fullDeathEffectScale = 0.16f;
constexpr float fullHitEffectScale = 0.32f;
constexpr float smallestBurst = 0.4f;
constexpr float largestBurst = 3;
/// A boss is hit all the time, and would be white all the time.
constexpr float hitFlash = 0.75f;
constexpr float bossHitFlash = 0.22f;

constexpr float highPitch = 1.4142f;
constexpr int smallHitSEUpperLimNumPerFrame = 4;

void PlaySmallHitSE()
{
    static int frame = -1;
    static int smallHitSECount = 0;
    if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount())
        smallHitSECount = 0;
    // The old count is compared, so the first five calls in a frame just play. From the sixth on
    // the sound is stopped before it starts again, which keeps the copies from piling up.
    if (smallHitSECount++ > smallHitSEUpperLimNumPerFrame)
        AudioManager::StopSE("explosion_3");
    AudioManager::PlaySE("explosion_3");
}

void PlayBeingHitSE(VfxTag vfx)
{
    if (vfx == VfxTag::None || vfx == VfxTag::vfxExplosionOrangeSmall)
        AudioManager::PlaySE("se_zugan");
    else if (vfx == VfxTag::vfxExplosionFlower)
        AudioManager::PlaySE_Pitch("se_zugan", 0, highPitch);
    else if (vfx == VfxTag::vfxSmallHit)
        PlaySmallHitSE();
}

bool IsShip(const Collider& collider)
{
    return collider.HasTag("Player") || collider.HasTag("PlayerBody");
}

} // namespace

void Enemy::DestroySelf()
{
    if (isDead)
        return;
    isSelfDestruct = true;
    getDamagePosition = Owner().Position();
    // Asks for at least the remaining hit points: with 30 left, a pending -10 or a healing of 20
    // becomes -30, while a pending -50 stays.
    differenceHitPoint = std::min(differenceHitPoint, -currentHitPoint);
}

void Enemy::TakePendingDamage()
{
    const double change = std::exchange(differenceHitPoint, 0);
    if (FloatExtension::Ne(change, 0)) {
        if (isCoinBox && !IsBoss() && !UtilityTool::IsInBoundary(Owner().Position(), -coinBoxInset)) {
            // Out here the whole change is dropped, and the wish to self-destruct with it, so that
            // a later kill by the player still counts as one.
            isSelfDestruct = false;
            return;
        }
        // Only hit points that were really there are counted: a hit of 50 on 30 left submits 30.
        // Healing, or a hit on a wreck below zero, comes out negative and is left out.
        if (const double dealt = std::min(currentHitPoint, -change); dealt >= 0)
            DpsCounter::Submit(dealt);
        currentHitPoint += change;
        isGetDamageHarder = true;
        if (!isDead && currentHitPoint <= 0) {
            Die();
        } else if (!isDead && change < 0) {
            // Only a hit that the enemy survives is paid here; the killing one is settled with the
            // death.
            ShowHit();
            PayForHit(-change);
        }
    }
    isLowHitPoint = currentHitPoint < lowHitPointShare * launchHitPoint;
    // A boss too small to linger has left already, and taken its bar along.
    if (IsBoss() && IsLive())
        DrawBossBar();
}

void Enemy::ShowHit()
{
    look.Flash(IsBoss() ? bossHitFlash : hitFlash);
    if (IsHitVfxNeeded(false)) {
        const VfxTag effect = damagedEff == VfxTag::None ? VfxTag::vfxSmallHit : damagedEff;
        BattleEffects::Spawn(effect, getDamagePosition, Owner().Rotation());
        // Gets the template's own tag rather than the replacement chosen above, so an enemy
        // without one shows the small hit but sounds like `None`.
        PlayBeingHitSE(damagedEff);
    }
    if (IsBoss())
        AudioManager::RestartSE("Explosion_03");
}

void Enemy::Die()
{
    // Set first, since it makes further calls to DestroySelf return early and keeps later damage
    // from killing the enemy twice.
    isDead = true;
    if (!isCombinedPartOfBody && !isSelfDestruct) {
        ++GameController::stats.enemiesYouDestroyed;
        ++GameController::stats.enemiesDestroyed_Univ;
    }
    ShowDeath();
    if (IsBoss())
        FallAsBoss();
    PayForDeath();
    ++GameController::pWeapon->busterWeaponChargeCount;
    // Must stay last: for a speck the routine may deactivate the enemy before Run returns.
    Run(End());
}

void Enemy::ShowDeath()
{
    const Object& body = Owner();
    // Where and as large as it was seen: a boss drawn larger than it is bursts, and leaves its stumps, at that size.
    const Magnifier::Sight sight = Magnifier::SightOf(body);
    const Vec3 seenAt = sight.Of(body.Position());
    const float size = Clamp(WorldScale() * sight.factor, smallestBurst, largestBurst);
    if (IsHitVfxNeeded(true)) {
        const VfxTag effect = deathEff == VfxTag::None ? VfxTag::vfxExplosionYellowSquare : deathEff;
        BattleEffects::Spawn(effect, seenAt, body.Rotation(), size);
        PlayBeingHitSE(deathEff);
    }
    if (isBossWeapon)
        BattleEffects::Spawn(VfxTag::vfxLowHitPoint, seenAt, body.Rotation(), size, body.Parent());
    if (myRank == RANK::MidBoss && !isCombinedPartOfBody)
        AudioManager::PlaySE_Pitch("randomize_5", 0, highPitch);
}

bool Enemy::IsHitVfxNeeded(bool isForDeath) const
{
    if (myRank != RANK::Normal)
        return true;
    // Too many live particles suppress an ordinary enemy's hits, but never its death.
    if (!isForDeath && ParticleAutoKill::currentInstanceNum > ParticleAutoKill::maxInstanceNum)
        return false;
    const float fullScale = isForDeath ? fullDeathEffectScale : fullHitEffectScale;
    // Below full scale the effect is shown in proportion to size: at a scale of 0.08 a hit has a
    // chance of 0.08 / 0.32 = 0.25, and a death 0.08 / 0.16 = 0.5.
    return WorldScale() >= fullScale || Random::Value() < WorldScale() / fullScale;
}

void Enemy::OnContactBegin(Collider& other)
{
    // The flag keeps a second collider of the ship from setting off the same bomb again.
    if (isExplosive && !isExploding && IsShip(other))
        Explode();
    else
        OnContactStay(other);
}

void Enemy::OnContactStay(Collider& other)
{
    if (!isCollidingWithPlayer && IsShip(other) && !PlayerController::Instance->IsInvincible())
        Run(BodyCollide(other.HasTag("Player")));
}

// One ramming at a time. The random pause spreads out enemies that touch the ship together, and
// the flag is held through a second pause, so that lasting contact hurts at intervals and not in
// every frame. A flower dies of it and costs no time; touching only the ship's body leaves just
// the aura.
Routine Enemy::BodyCollide(bool isWithPlayerCore)
{
    isCollidingWithPlayer = true;
    co_await Seconds(Random::Float(0, rammingPauseFT * GameController::FadeTime()));

    PlayerController::Instance->CreateAura(*this, isFlower);
    if (isFlower) {
        DestroySelf();
    } else if (isWithPlayerCore) {
        const Vec3 toShip = PlayerController::Instance->Owner().Position() - Owner().Position();
        PlayerController::Instance->StartPenaltyTime(baseRammingTimeDamage, Normalized(Owner().Forward() + toShip));
    }

    co_await Seconds(rammingPauseFT * GameController::FadeTime());
    isCollidingWithPlayer = false;
}

void Enemy::Explode()
{
    isExploding = true;
    // The blast hangs under the root and not under the enemy, so it outlives the wreck. Its size
    // follows the root's scale: 1.4 at a scale of 1, and 0.7 at 0.5.
    Object& root = Owner().Root();
    BattleEffects::Explode(VfxTag::vfxEnemyExplosiveBomb, root, Owner().Position(),
                           explosionScale * root.LocalScale().x, explosionBodyScale);
    AudioManager::PlaySE("Explosion_02");
    if (isDeadlyBomb)
        GameController::rawTime_ExternalExtender -= GameController::initBattleDuration;
    DestroySelf();
}

} // namespace outgrow
