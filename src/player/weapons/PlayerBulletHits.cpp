/*
 * Settles what a player's shot does when it reaches an enemy. In battle, OnContactBegin works out
 * the damage, Strike or Explode deals it, and EndOrFlyOn decides whether the shot goes on. Explode
 * calls Strike for each enemy it finds, so the lost hit points, the damage text and the buster's
 * charge are handled in one place. Before a battle, Move_InPreparebattle goes by the distance to
 * the idle enemy instead of a contact, and passes the damage to IdleEnemy.
 */
#include "player/PlayerBullet.h"

#include "audio/AudioManager.h"
#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "economy/IdleEnemy.h"
#include "enemies/BattleEffects.h"
#include "enemies/Enemy.h"
#include "game/GameController.h"
#include "player/PlayerController.h"
#include "player/PlayerWeapon.h"
#include "player/weapons/PlayerStuckHarpoon.h"

namespace outgrow {

namespace {

struct Blast {
    float radiusInStageWidths;
    /// The share of the damage that reaches its edge.
    float falloff;
    // Colliders beyond this number are left out of the blast. Explode sizes its array by bigBlast,
    // so no other blast may have a higher limit.
    size_t mostColliders;
    float effectScale;
    std::string_view sound;
};

constexpr Blast smallBlast{0.15f, 0.5f, 4, 0.3f, "randomize_12"};
constexpr Blast bigBlast{0.45f, 0.2f, 48, 1.8f, "randomize_5"};

// Divides the damage. A shot needs 51.2 to hurt an adamant enemy, as 51.2 / 512 is just the least
// damage of 0.1.
constexpr double adamantArmor = 512;
/// Less than this glances off.
constexpr double leastDamage = 0.1;
/// An enemy of a smaller scale cannot stop a bolt.
constexpr float leastSolidScale = 0.1f;
/// How far a harpoon may stick askew about each axis, in degrees.
const Vec3 harpoonSkew{15, 10, 5};
constexpr float harpoonThudPitch = 0.5f;

} // namespace

double PlayerBullet::DamageMultiplier() const
{
    return isPlayerFighterBullet
               ? GameController::GetShotDamageMultiplier()
               : GameController::GetFriendWeaponShotDamageMultiplier(friendBullet_UpperLimitMetasector);
}

void PlayerBullet::OnContactBegin(Collider& other)
{
    if (!other.HasTag("Enemy") || !UtilityTool::IsBulletInCollisionBoundary(Owner().Position()))
        return;
    Enemy* enemy = other.Owner().GetInParents<Enemy>();
    if (!enemy)
        return;
    // Fired point-blank, it would otherwise strike with the damage of its last flight.
    Initialize();
    // Comes before the damage test, so a harpoon sticks even when its blow glances off.
    if (isHarpoon)
        SetHarpoonOn(other.Owner());

    const double size = isPlayerFighterBullet ? UtilityTool::GetSizeEffect() : 1;
    const double damage = currentDamage * size * DamageMultiplier() / (enemy->isAdamant ? adamantArmor : 1);
    if (damage < leastDamage) {
        AudioManager::PlaySE("se_breakout_2");
        PlayerController::Instance->SpawnFloatingDamageText(damage, 1, Owner().Position(), false,
                                                            isPlayerFighterBullet);
        // No hit points are taken and the buster gains no charge. EndOrFlyOn is not reached, so
        // this contact does not end the shot.
        return;
    }

    // A missile does not strike directly: the enemy it touched takes its share only as one of the
    // colliders that Explode finds.
    if (isBigMissile || isMiniMissile)
        Explode(damage, isBigMissile);
    else if (Strike(*enemy, damage, Owner().Position()) > 1)
        AudioManager::PlaySE("explosion_4");
    EndOrFlyOn(*enemy, other);
}

double PlayerBullet::Strike(Enemy& enemy, double damage, Vec3 place) const
{
    // Asked for at each call, so the enemies in one blast need not get the same multiplier.
    const double critical = UtilityTool::GetCriticalMultiplier();
    // Subtracted and not assigned, so that several strikes add up.
    enemy.differenceHitPoint -= damage * critical;
    enemy.getDamagePosition = place;
    PlayerController::Instance->SpawnFloatingDamageText(damage * critical, critical, place, false,
                                                        isPlayerFighterBullet);
    GameController::pWeapon->ChargeBuster(critical);
    return critical;
}

void PlayerBullet::EndOrFlyOn(const Enemy& enemy, const Collider& struck)
{
    const bool isLight = !isBigMissile && !isMiniMissile && !isHarpoon;
    // A light shot flies on through an object of scale 0.05, which is below the limit of 0.1. An
    // adamant enemy rules out both ways of cutting through.
    const bool cutsThrough = isPenetrating || (isLight && struck.Owner().WorldScale().x < leastSolidScale);
    if (cutsThrough && !enemy.isAdamant) {
        AudioManager::PlaySE("se_attacksword_3");
    } else if (isTrapBomb) {
        // End is not called here, so a trap bomb outlasts the hit.
        AudioManager::PlaySE("explosion_4");
    } else {
        AudioManager::PlaySE("hit");
        End();
    }
}

void PlayerBullet::Explode(double damage, bool isBigM) const
{
    const Blast& blast = isBigM ? bigBlast : smallBlast;
    constexpr StageBoundary stage = GameController::stageBoundary;
    const float radius = blast.radiusInStageWidths * (stage.right - stage.left);
    const Vec3 center = Owner().Position();

    std::array<Ref<Collider>, bigBlast.mostColliders> resultColliders;
    const int count = Physics::OverlapSphere(center, radius, std::span(resultColliders).first(blast.mostColliders));
    for (const Ref<Collider>& collider : std::span(resultColliders).first(count)) {
        Object& victim = collider->Owner();
        if (Enemy* enemy = collider->HasTag("Enemy") ? victim.Get<Enemy>() : nullptr) {
            // The share is 1 at the centre, about 0.45 half way out in a big blast (0.2 to the
            // power of 0.5) and 0.2 at the edge. A wide enemy can touch the sphere while its
            // position lies outside, and then gets less still.
            const float share = std::pow(blast.falloff, glm::distance(center, victim.Position()) / radius);
            Strike(*enemy, damage * share, victim.Position());
        } else if (isBigM && collider->HasTag("EnemyBullet")) {
            // Only the big blast clears enemy bullets.
            victim.SetActive(false);
        }
    }

    if (const auto effect = PrefabAtlas::Spawn<ParticleSystem>(VfxTag::vfxBigFastCross, center)) {
        effect->Owner().SetLocalScale(Owner().WorldScale() * blast.effectScale);
        effect->size = Owner().WorldScale().x * blast.effectScale;
    }
    AudioManager::PlaySE(blast.sound);
}

void PlayerBullet::SetHarpoonOn(Object& place) const
{
    const auto head = PrefabAtlas::Spawn<PlayerStuckHarpoon>(BulletsTag::Buster_Harpoon_OnEnemy, Owner().Position(),
                                                             Owner().Rotation());
    if (head) {
        head->Owner().SetLocalScale(Owner().WorldScale());
        head->Owner().SetParent(&place);
        Vec3 skew;
        for (int axis = 0; axis < Vec3::length(); ++axis)
            skew[axis] = Random::Float(-harpoonSkew[axis], harpoonSkew[axis]);
        head->Owner().Rotate(skew);
        // Gets currentDamage as it stands, without the size, multiplier and armor factors.
        GameController::pWeapon->AddStuckHarpoon(*head, currentDamage);
    }
    AudioManager::PlaySE_Pitch("se_attacksword_2", 0, harpoonThudPitch);
    AudioManager::PlaySE("se_attacksword_2");
}

void PlayerBullet::Move_InPreparebattle()
{
    const Ref<Object> target = IdleEnemy::Instance->targetObj;
    if (!target)
        return;
    // Only a homing shot that is still on the dummy target is redirected; one with another target
    // keeps it.
    if (homingAccel > 0 && targetEnemy == GameController::DummyTarget)
        targetEnemy = target;
    if (ShoudDieInPrepareBattle(*target)) {
        DamageInPrepareBattle();
        End();
    }
}

bool PlayerBullet::ShoudDieInPrepareBattle(const Object& target) const
{
    const Vec3 position = Owner().Position();
    // A target of scale 0.4 is hit from less than 1 unit away, and one of scale 3 from less than
    // 3.
    return CanChangeColor() && UtilityTool::IsInBoundary(position, 1) &&
           glm::distance(position, target.Position()) < std::max(1.0f, target.WorldScale().x);
}

void PlayerBullet::DamageInPrepareBattle() const
{
    const double critical = UtilityTool::GetCriticalMultiplier();
    const double damage = currentDamage * GameController::GetShotDamageMultiplier() * critical;
    // On false neither text nor effect appears, yet the caller still ends the shot.
    if (!IdleEnemy::Instance->GetDamage(damage))
        return;
    PlayerController::Instance->SpawnFloatingDamageText(damage, critical, Owner().Position(), false,
                                                        isPlayerFighterBullet);
    BattleEffects::Spawn(critical > 1 ? VfxTag::vfxExplosionYellowSquare : VfxTag::vfxSmallHit, Owner().Position(),
                         Owner().Rotation());
}

} // namespace outgrow
