/*
 * Flies an enemy's shot. Set-up levels it and gives it its velocity; from then on each update adds
 * forces, along its way or towards the ship, until a contact with the ship or a shield ends it.
 * `OnEnd` is where an explosive shot blows up, so a hit and a blast are separate steps.
 */
#include "enemies/guns/EnemyBullet.h"

#include "audio/AudioManager.h"
#include "enemies/BattleEffects.h"
#include "game/GameController.h"
#include "player/FloatingParasol.h"
#include "player/PlayerController.h"

namespace outgrow {

REGISTER_COMPONENT(EnemyBullet);

namespace {

constexpr float restingSpeed = 0.1f;
constexpr float turnDegreesPerSecond = 4 * radToDeg;
constexpr float explosionBodyScale = 2;

} // namespace

void EnemyBullet::OnInitialize()
{
    // A banking enemy would otherwise fire over the ship or under it.
    const Vec3 forward = Owner().Forward();
    Owner().SetRotation(LookRotation({forward.x, 0, forward.z}));
    // The rotation has to be levelled first, since the velocity is taken from `Forward`.
    rg->velocity = Owner().Forward() * (speed * speedAdjuster);
}

void EnemyBullet::OnUpdate()
{
    if (GameController::hasBattlePaused)
        return;
    if (accelation != 0)
        Accelerate();
    if (homingAccelation != 0)
        Home();
}

void EnemyBullet::Accelerate()
{
    // Taken before the push, so that a velocity which has turned round gives a negative dot
    // product below. That is under `restingSpeed` too, and a trap bomb stops instead of flying
    // back.
    const Vec3 heading = Normalized(rg->velocity);
    rg->AddForce(heading * accelation);
    // A long frame can brake it past the standstill.
    if (isTrapBomb && glm::dot(rg->velocity, heading) < restingSpeed)
        rg->velocity = {};
}

void EnemyBullet::Home()
{
    rg->AddForce(Normalized(PlayerController::Instance->Owner().Position() - Owner().Position()) * homingAccelation);
    // Near standstill the velocity gives no dependable direction, so the shot keeps its last
    // rotation.
    if (glm::length(rg->velocity) > restingSpeed)
        Owner().SetRotation(
            RotateTowards(Owner().Rotation(), LookRotation(rg->velocity), turnDegreesPerSecond * Time::Delta()));
}

void EnemyBullet::OnContactBegin(Collider& other)
{
    const Vec3 position = Owner().Position();
    if (other.HasTag("Player")) {
        // An invincible ship still uses up the shot, but loses no time and shows no hit effect.
        if (PlayerController& ship = *PlayerController::Instance; !ship.IsInvincible()) {
            ship.StartPenaltyTime(timeDamage, Normalized(Owner().Forward() + (other.Owner().Position() - position)));
            BattleEffects::Spawn(hitEff, position);
        }
        End();
    } else if (other.HasTag("AntiEnemyBullet")) {
        if (auto* shield = other.Owner().GetInParents<FloatingParasol>())
            shield->GetEnemyBullets(position);
        BattleEffects::Spawn(hitEff, position);
        End();
    }
}

void EnemyBullet::OnEnd()
{
    // Under an inactive root it ends without a blast.
    if (Object& root = Owner().Root(); isExplosive && root.IsActive()) {
        BattleEffects::Explode(hitEff, root, Owner().Position(), Owner().WorldScale().x, explosionBodyScale);
        AudioManager::PlaySE("se_zugan");
    }
}

} // namespace outgrow
