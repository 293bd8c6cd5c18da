/*
 * Adds the flight of the player's projectiles to the life that BaseBullet runs. OnInitialize fixes
 * damage, colour, speed and velocity once the base has restored speed, scale and lifetime.
 * OnUpdate then accelerates, homes, eases the size or tends the trap bomb, as the projectile's
 * settings ask. OnEnd gives back a bomb or a charge, or bursts a mini missile, if time ran out.
 */
#include "player/PlayerBullet.h"

#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "player/PlayerController.h"
#include "player/PlayerWeapon.h"

namespace outgrow {

REGISTER_COMPONENT(PlayerBullet);

namespace {

constexpr float chaseMargin = -1;
/// The world scales between which the large projectiles are eased, the faster ones the sooner.
constexpr float smallestScale = 1;
constexpr float largestScale = 3;
constexpr float resizePerSpeed = 0.01f;
constexpr float trapBombRestSpeed = 0.1f;
constexpr float trapBombClosingSeconds = 1;

} // namespace

bool PlayerBullet::IsWorthChasing(Ref<Object> target)
{
    // Null is ruled out first, so a target that was never set may be passed.
    return target && target->IsActive() && UtilityTool::IsInBoundary(target->Position(), chaseMargin);
}

void PlayerBullet::ShowUpAsMocke()
{
    if (bodyRenderer)
        bodyRenderer->SetEnabled(true);
    // Without updates the flight never starts by itself, which is why the renderer hidden by
    // OnEnable is shown above.
    SetEnabled(false);
}

void PlayerBullet::OnInitialize()
{
    // Kept apart from givingDamage, which survives into the next use and would otherwise be
    // multiplied again.
    currentDamage = givingDamage * GameController::univProgress.totalSoulEffect_Univ;
    if (isPlayerFighterBullet && bodyRenderer && CanChangeColor())
        SetPlayerBulletGlowColor(*bodyRenderer);
    // Starting from launchSpeed keeps the multiplier from piling up: 20 at a multiplier of 1.5
    // gives 30 on every flight. The velocity below is built from the result.
    if (isPlayerFighterBullet && isScalableSpeed && !isPenetrating)
        speed = launchSpeed * PlayerController::Instance->bulletSpeedMulitpier;
    rg->velocity = Owner().Forward() * speed;
    isAfterTrapBombVfx = false;
}

bool PlayerBullet::CanChangeColor() const
{
    using enum BulletsTag;
    constexpr std::array tags{Bolt,        Bolt2_Double, Bolt3_Triple, Bolt4_Quadruple, Bolt5_Pentuple,
                              PlayerBlade, HomingBolt,   ShurikenBolt, PlayerPenetrator};
    return std::ranges::find(tags, bulletTag) != tags.end();
}

void PlayerBullet::SetPlayerBulletGlowColor(Renderer& meRend) const
{
    const int level = GameController::playerShotDamageLevel_InBattle;
    const Color color = adjustHue > 0 ? UtilityTool::GetHueShited_BrightnessAssigned_BulletColor(level, adjustHue, 1)
                                      : PlayerWeapon::currentBoltColor;
    // The colour goes into the shared material, so it shows on whatever else uses that material
    // too.
    Material& material = meRend.SharedMaterial();
    material.tintColor = material.glowColor = material.glowTexColor = color;
}

void PlayerBullet::OnUpdate()
{
    if (accel != 0)
        Accelerate();
    if (homingAccel > 0)
        HomingMove();
    if ((isBigMissile || isPenetrating || isHarpoon) && !isPropGiantMissile)
        ClampSize();
    if (isTrapBomb)
        UpdateTrapBomb();
    if (PrepareBattle::IsPreparingBattle())
        Move_InPreparebattle();
}

void PlayerBullet::Accelerate()
{
    rg->velocity += Normalized(rg->velocity) * accel * Time::Delta();
    // Further braking would soon carry the velocity past zero and send the bomb backwards, so
    // below 0.1 it is stopped.
    if (isTrapBomb && glm::length(rg->velocity) < trapBombRestSpeed)
        rg->velocity = {};
}

void PlayerBullet::HomingMove()
{
    if (!IsWorthChasing(targetEnemy))
        targetEnemy = GameController::pWeapon->GetTargetEnemy();
    // The dummy means that there is no enemy to chase, and the projectile flies straight on.
    if (targetEnemy == GameController::DummyTarget)
        return;
    const Vec3 pull = (targetEnemy->Position() - Owner().Position()) * homingAccel;
    // The pull grows with distance: 3 units away at a homingAccel of 8, it adds 24 units per
    // second each second. Accelerate has already run, so during a chase this limit also caps what
    // accel added.
    rg->velocity = ClampLength(rg->velocity + pull * Time::Delta(), speed);
    Owner().SetRotation(LookRotation(rg->velocity));
}

void PlayerBullet::ClampSize()
{
    const float scale = Owner().WorldScale().y;
    // At speed 20 the factor is 1.2 a frame, so a scale of 0.5 goes through 0.6, 0.72 and 0.86 to
    // 1.04 and then stays.
    if (scale < smallestScale)
        Owner().SetLocalScale(Owner().LocalScale() * (1 + speed * resizePerSpeed));
    else if (scale > largestScale)
        Owner().SetLocalScale(Owner().LocalScale() * (1 - speed * resizePerSpeed));
}

void PlayerBullet::UpdateTrapBomb()
{
    // Brings the world scale along x back to 1, however the parents are scaled.
    Owner().SetLocalScale(Owner().LocalScale() / Owner().WorldScale().x);
    // The flag is exchanged only within the last second, so the effect appears once a flight;
    // OnInitialize sets it back.
    if (lifetime < trapBombClosingSeconds && !std::exchange(isAfterTrapBombVfx, true))
        PrefabAtlas::Spawn(VfxTag::vfxPlasmaBall, Owner().Position());
    // BaseBullet::Update subtracts the frame's time right after this, which takes the lifetime
    // below zero and ends the bomb as timed out.
    if (GameController::isBossInDestruction && GameController::IsGoalMetasector())
        lifetime = 0;
}

void PlayerBullet::OnEnd()
{
    // A projectile ended by a hit or by EndAll with time left gives nothing back.
    const bool hasTimedOut = lifetime < 0;
    if (hasTimedOut && isBigMissile && !isPropGiantMissile)
        PlayerWeapon::AddBomb();
    if (hasTimedOut && isHarpoon)
        GameController::pWeapon->busterWeaponChargeCount = PlayerWeapon::busterWeaponChargeMax;
    if (hasTimedOut && isMiniMissile)
        Explode(currentDamage * DamageMultiplier() * UtilityTool::GetSizeEffect(), false);
    // Settings outlast a use in the pool, so the next shot could otherwise inherit the
    // penetration.
    isPenetrating = false;
    rg->Stop();
}

} // namespace outgrow
