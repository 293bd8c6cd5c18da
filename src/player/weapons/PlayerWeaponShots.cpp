/*
 * Spawns the ship's shots, tunes them by kind and finds targets for those that home. SpawnBullet
 * takes a prefab by its bullet tag, then ModifyBulletAndGetSeName gives the projectile its damage,
 * scale and flight from SubweaponFacts and the constants here, and names the sound to play.
 * GetTargetEnemy searches a kept list of enemies and has it rebuilt when the search fails, once a
 * frame at most.
 */
#include "player/PlayerWeapon.h"

#include "audio/AudioManager.h"
#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "enemies/Enemy.h"
#include "game/GameController.h"
#include "player/PlayerBullet.h"
#include "player/weapons/PlayerLaser.h"

namespace outgrow {

namespace {

/// How a shot that cuts through its enemies flies.
struct Piercing {
    float accel;
    float lifetimeFT;
};

/// How a shot that seeks its enemy flies.
struct Seeking {
    float launchSpeed;
    float homingAccel;
    float lifetimeFT;
    float adjustHue;
    bool isMiniMissile;
};

constexpr Piercing slasher{.accel = 4, .lifetimeFT = 1.5f};
constexpr Piercing penetrator{.accel = 16, .lifetimeFT = 3};
constexpr Seeking homingBolt{
    .launchSpeed = 10, .homingAccel = 8, .lifetimeFT = 5, .adjustHue = 0, .isMiniMissile = false};
constexpr Seeking homingBomb{
    .launchSpeed = 6, .homingAccel = 4, .lifetimeFT = 6, .adjustHue = 0.8f, .isMiniMissile = true};
const Vec3 slasherScale{6, 1, 0.25f};
constexpr float piercingHue = 0.75f;
constexpr float boltLifetimeFT = 3;
constexpr float voidBombAccel = -2;
constexpr float harpoonAccel = 18;

void MakePiercing(PlayerBullet& bullet, const Piercing& flight)
{
    bullet.isPenetrating = true;
    bullet.adjustHue = piercingHue;
    bullet.accel = flight.accel;
    bullet.lifetimeFT = flight.lifetimeFT;
}

void MakeSeeking(PlayerBullet& bullet, const Seeking& flight, Ref<Object> target)
{
    bullet.launchSpeed = flight.launchSpeed;
    bullet.homingAccel = flight.homingAccel;
    bullet.lifetimeFT = flight.lifetimeFT;
    bullet.adjustHue = flight.adjustHue;
    bullet.isMiniMissile = flight.isMiniMissile;
    bullet.targetEnemy = target;
}

/// It homes on the ship, and so comes back.
void MakeBoomerang(PlayerBullet& bullet)
{
    bullet.isPenetrating = true;
    // ModifyBulletAndGetSeName has just cleared accel, so it is set again here, to the homing
    // value the bullet already carries.
    bullet.accel = bullet.homingAccel;
    bullet.targetEnemy = GameController::player;
}

} // namespace

// Enlarges shots as the ship shrinks below full size, but leaves them alone as it grows: a ship
// scale of 0.5 gives 2, a scale of 2 gives 1.
float PlayerWeapon::BulletWorldScaleMag()
{
    return 1 / std::min(GameController::player->WorldScale().x, 1.0f);
}

// `bullet` picks the prefab and `subWpType` the tuning, so the two must suit each other. The
// result is empty when nothing could be spawned, but also for the wide laser, which is no
// PlayerBullet.
Ref<PlayerBullet> PlayerWeapon::SpawnBullet(const Object& muzzle, SUBWEAPON_TYPE subWpType, BulletsTag bullet)
{
    const Ref<Object> shot = PrefabAtlas::SpawnWithParent(Owner().Root(), bullet, muzzle.Position(), muzzle.Rotation());
    if (!shot)
        return {};
    // Must come before the Require below: the laser has its own component, and takes neither the
    // tuning nor the sound.
    if (subWpType == SubweaponType::B_WideLaser) {
        shot->Require<PlayerLaser>().muzzleT = Owner();
        return {};
    }
    PlayerBullet& projectile = shot->Require<PlayerBullet>();
    AudioManager::RestartSE(ModifyBulletAndGetSeName(projectile, subWpType));
    return projectile;
}

// Gives the values common to the kinds first, then lets the switch override them. A kind that sets
// no acceleration of its own therefore flies with 0.
std::string_view PlayerWeapon::ModifyBulletAndGetSeName(PlayerBullet& pB, SUBWEAPON_TYPE subWpType)
{
    const SubweaponFacts& facts = SubweaponFacts::Of(subWpType);
    pB.givingDamage = facts.damage * WeaponLvDamageMultiplier(subWpType);
    pB.adjustHue = 0;
    pB.accel = 0;
    pB.isPlayerFighterBullet = true;
    pB.currentInitScale = Vec3(BulletWorldScaleMag());
    pB.Owner().SetLocalScale(pB.currentInitScale);

    switch (subWpType) {
        using enum SubweaponType;
    case F_Slasher_A:
    case F_Slasher_B:
        // With a BulletWorldScaleMag of 2, the scale becomes (12, 2, 0.5).
        pB.currentInitScale *= slasherScale;
        MakePiercing(pB, slasher);
        break;
    case F_AccelatingBolt_A:
    case F_AccelatingBolt_B: MakePiercing(pB, penetrator); break;
    case S_HomingR:
    case S_HomingL: MakeSeeking(pB, homingBolt, GetTargetEnemy()); break;
    case S_Shuriken_R:
    case S_Shuriken_L: MakeBoomerang(pB); break;
    case S_HomingBomb_R:
    case S_HomingBomb_L: MakeSeeking(pB, homingBomb, GetTargetEnemy()); break;
    // Empty, but needed: the default would overwrite its lifetimeFT with 3.
    case B_BigMissile: break;
    case B_VoidBomb: pB.accel = voidBombAccel; break;
    case Buster_Harpoon: pB.accel = harpoonAccel; break;
    default: pB.lifetimeFT = boltLifetimeFT;
    }
    return facts.sound;
}

// Picks a random starting point and takes the first enemy worth chasing from there on, wrapping
// round at the end. With 5 enemies and a start of 3 the order is 3, 4, 0, 1, 2.
Ref<Object> PlayerWeapon::GetTargetEnemy()
{
    const std::vector<Ref<Object>>& enemies = gameObjectsWithEnemyTags;
    const auto drawIndex = [&] { return static_cast<size_t>(Random::Int(0, static_cast<int>(enemies.size()))); };

    // Shots with the same fireCounter start from the same place in an unchanged list, and so tend
    // to share a target.
    Random::Seed(fireCounter);
    // With an empty list the number drawn goes unused, as the loop does not run.
    const size_t start = drawIndex();
    for (size_t i = 0; i < enemies.size(); ++i) {
        const Ref<Object>& enemy = enemies[(start + i) % enemies.size()];
        if (PlayerBullet::IsWorthChasing(enemy))
            return enemy;
    }

    // `enemies` refers to the member list, so it shows what the refresh puts in. One enemy is
    // drawn from it and given a simpler test; a later call searches the new list in full.
    RefreshEnemyList();
    const Ref<Object> enemy = enemies.empty() ? nullptr : enemies[drawIndex()];
    const bool isOnStage = enemy && enemy->IsActive() && UtilityTool::IsInBoundary(enemy->Position(), 0);
    // Without an enemy on stage the shot still gets something to aim at.
    return isOnStage ? enemy : GameController::DummyTarget;
}

// The exchange stores this frame's number and compares the former one in a single step, so the
// first call in a frame rebuilds the list and later ones return.
void PlayerWeapon::RefreshEnemyList()
{
    // With the stage empty every homing shot asks in every frame, and the search walks the whole scene.
    if (std::exchange(enemyListFrame, Time::FrameCount()) == Time::FrameCount())
        return;
    gameObjectsWithEnemyTags.clear();
    for (const Ref<Enemy>& enemy : Scene::FindAll<Enemy>())
        gameObjectsWithEnemyTags.emplace_back(enemy->Owner());
}

} // namespace outgrow
