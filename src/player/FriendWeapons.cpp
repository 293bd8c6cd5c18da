/*
 * Adapts the enemies' gun to an ally: it gets its targets from the ship's weapon, turns the gun or
 * an arm towards them, and fits out a player's projectile for each shot. The guns table supplies
 * the reference subweapon, base damage, sound and last damage zone by item. HandOverFieldsToBullet
 * lets the ship's weapon set the projectile up first, and then puts the ally's own scale,
 * ownership and damage on top. A gun enabled in the coin centre is on show: its breaks are
 * cancelled and its shots are moved to its own layer.
 */
#include "player/FriendWeapons.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "core/components/CharacterDescription.h"
#include "economy/UpgradeItem.h"
#include "game/GameController.h"
#include "player/PlayerBullet.h"
#include "player/PlayerWeapon.h"

namespace outgrow {

REGISTER_COMPONENT(FriendWeapons);

namespace {

using enum ShopItem;

constexpr FriendWeapons::FriendWeaponDesc guns[] = {
    {FriendWeapon_Msec0_HandGun, SubweaponType::None, 1, "explosion_9", 0},
    {FriendWeapon_Msec0_Rifle, SubweaponType::F_AccelatingBolt_A, 6, "se_rifle_1", 0},
    {FriendWeapon_Msec0_AntiM_Rifle, SubweaponType::F_AccelatingBolt_A, 32, "singleShot", 0},
    {FriendWeapon_Msec1_Minigun, SubweaponType::F_AccelatingBolt_A, 4, "Explosion_02", 1},
    {FriendWeapon_RocketLauncher, SubweaponType::S_HomingBomb_R, 64, "explosion_1", 2},
    {FriendWeapon_Msec2_AA_Missile, SubweaponType::S_HomingR, 140, "missil_1", 2},
    {FriendWeapon_RailGun, SubweaponType::F_AccelatingBolt_A, 15, "singleShot", 4},
    {F_W_Msec5_GiantRocket, SubweaponType::F_AccelatingBolt_A, 4, "laser_shot_8", 5},
    {FW_ZoneId7_SpaceBattleShip, SubweaponType::None, 4, "laser_shot_11", 7},
    {FW_ZoneId8_SpaceDreadnought, SubweaponType::None, 6, "laser_shot_12", 8},
    {FW_ZoneId10_HeroRobot, SubweaponType::F_Slasher_A, 16, "se_attacksword_1", 10},
    {FW_ZoneId10_HeroRobot_vortexGun, SubweaponType::B_VoidBomb, 32, "se_zushyunzusyun", 11},
};

constexpr float missileScale = 2;
constexpr float missileAccel = 8;
constexpr float rocketScale = 4;
constexpr float homingAccel = 8;
constexpr float slugWidth = 2;
constexpr float slugLength = 4;
constexpr float slugAccel = 64;
constexpr float slugEchoPitch = 0.5f;

/// An unturned arm points sideways.
constexpr float rightArmHeading = 90;
constexpr float leftArmHeading = -90;
constexpr float leastSquaredRange = 0.001f;

void Resize(PlayerBullet& bullet, Vec3 scale)
{
    bullet.Owner().SetLocalScale(scale);
    // BaseBullet::Initialize sets the object back to currentInitScale at the start of the flight,
    // so a scale written to the object alone would be lost.
    bullet.initScale = bullet.currentInitScale = scale;
}

bool IsInCoinCenter()
{
    return GameController::gameState == GAME_STATE::CoinCenter;
}

} // namespace

constinit const std::span<const FriendWeapons::FriendWeaponDesc> FriendWeapons::weaponDescriptions = guns;

void FriendWeapons::OnEnable()
{
    EnemyWeapons::OnEnable();
    // Not in Start: the pool may hand the coin centre a gun that has fought before.
    isDemonstratingInCoinCenter = IsInCoinCenter();
}

void FriendWeapons::Start()
{
    targetT = GameController::pWeapon->GetTargetEnemy();
}

void FriendWeapons::OnUpdate()
{
    EnemyWeapons::OnUpdate();
    // This follows the base update, so a break left set there does not last into the next frame.
    // Both tests are needed: the first flag is set at enabling and stays set if the game state
    // changes afterwards.
    if (isDemonstratingInCoinCenter && IsInCoinCenter())
        isAtBreak = false;
}

void FriendWeapons::OnInitialize()
{
    // Guns on show and built-in guns keep the local transform they were given; the reset is for a
    // gun that is held.
    if (isDemonstratingInCoinCenter || isEmbededWeapon)
        return;
    UtilityTool::ResetTransformLocal(Owner());
    SetInitLocalRotation({});
}

const FriendWeapons::FriendWeaponDesc& FriendWeapons::Description() const
{
    const FriendWeaponDesc* gun = std::ranges::find(guns, myWeaponType, &FriendWeaponDesc::weaponName);
    return gun == std::end(guns) ? guns[0] : *gun;
}

void FriendWeapons::Move_Target()
{
    // Outside battle the gun aims at the dummy and nothing is turned.
    if (GameController::gameState != GAME_STATE::Battle) {
        targetT = GameController::DummyTarget;
        return;
    }
    // A target is kept for as long as it is worth chasing, so the gun does not jump between
    // enemies from frame to frame.
    if (!PlayerBullet::IsWorthChasing(targetT))
        targetT = GameController::pWeapon->GetTargetEnemy();

    switch (yieldingWeapon) {
    case WEAPON_YIELD::LookTarget: EnemyWeapons::Move_Target(); break;
    case WEAPON_YIELD::RightArm: RotateYieldingPart(*owner->rightArmT, rightArmHeading); break;
    case WEAPON_YIELD::LeftArm: RotateYieldingPart(*owner->leftArmT, leftArmHeading); break;
    case WEAPON_YIELD::FixedOnChest: break;
    }
}

void FriendWeapons::RotateYieldingPart(Object& arm, float headingDegrees) const
{
    const Vec3 way = targetT->Position() - arm.Position();
    // Nearer than about 0.03 units, the root of this limit, the direction says too little to aim
    // by, and the arm keeps its rotation.
    if (glm::dot(way, way) < leastSquaredRange)
        return;
    // The heading is multiplied from the left, so it turns the finished look rotation about the
    // world's vertical axis.
    const Quat wanted = Euler(0, headingDegrees, 0) * LookRotation(way);
    arm.SetRotation(RotateTowards(arm.Rotation(), wanted, anglePerFT * GameController::FadeTime() * Time::Delta()));
}

Quat FriendWeapons::AdjustBulletRotation(Quat rotation)
{
    // Only the turn about the vertical axis is kept, so a shot from a tilted gun or arm still
    // flies level.
    return Euler(0, ToEuler(rotation).y, 0);
}

void FriendWeapons::PlaySE()
{
    AudioManager::RestartSE(Description().seName);
}

double FriendWeapons::ItemLevel_DamageMultiplier() const
{
    return 1 + UpgradeItem::ItemLevelEffect(myWeaponType) / 100.0;
}

void FriendWeapons::HandOverFieldsToBullet(Object& projectile)
{
    const FriendWeaponDesc& gun = Description();
    PlayerBullet& bullet = projectile.Require<PlayerBullet>();
    // This runs before the assignments below, so nothing it writes to the bullet can replace the
    // ally's own scale, ownership and damage.
    GameController::pWeapon->ModifyBulletAndGetSeName(bullet, gun.referenceSubweapon);
    // The ship's shots are enlarged to make up for a small ship, and these do not hang from it.
    Resize(bullet, bullet.currentInitScale / (PlayerWeapon::BulletWorldScaleMag() * Owner().Root().LocalScale().x));
    // With this false, PlayerBullet::OnInitialize skips both the recolouring by the ship's shot
    // level and the ship's bullet speed multiplier.
    bullet.isPlayerFighterBullet = false;
    // A rifle with base damage 6 and an item effect of 50 percent gives 6 * 1.5 = 9. PlayerBullet
    // multiplies the soul effect in when the flight starts.
    bullet.givingDamage = gun.baseDamage * ItemLevel_DamageMultiplier();
    bullet.friendBullet_UpperLimitMetasector = gun.upperLimMetasectorIndex;
    // It multiplies the scale the bullet has by now, so it has to follow the resize above.
    AdjustHeavyShot(bullet);
    // On show it must be seen over the dialog. It is destroyed with the exhibit, so the pool never hands it to a
    // battle.
    if (isDemonstratingInCoinCenter)
        UtilityTool::SetLayerRecursively(projectile, Owner().layer);
}

void FriendWeapons::AdjustHeavyShot(PlayerBullet& bullet) const
{
    const Vec3 scale = bullet.Owner().LocalScale();
    switch (myWeaponType) {
    case FriendWeapon_Msec2_AA_Missile:
        Resize(bullet, scale * missileScale);
        bullet.accel = missileAccel;
        bullet.homingAccel = homingAccel;
        break;
    case FriendWeapon_RocketLauncher:
        Resize(bullet, scale * rocketScale);
        bullet.homingAccel = homingAccel;
        break;
    case FriendWeapon_RailGun:
    case FriendWeapon_Msec0_AntiM_Rifle:
        // The height is set to 1 and not multiplied: a shot of scale 0.5 on each axis becomes 1
        // wide, 1 high and 2 long.
        Resize(bullet, {scale.x * slugWidth, 1, scale.z * slugLength});
        bullet.accel = slugAccel;
        // The same sound that PlaySE restarts, played here at half pitch for the heavy guns.
        AudioManager::PlaySE_Pitch(Description().seName, 0, slugEchoPitch);
        break;
    default: break;
    }
}

} // namespace outgrow
