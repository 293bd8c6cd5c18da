/*
 * Holds the data that the rest of GenericBoss draws from and looks up. DrawBoss filters the rows
 * by class and picks by position, so inserting, moving or reclassing a row changes which boss a
 * seed brings. SpecOf takes the first row with a given tag, so a tag may stand only once. A field
 * left out has a meaning: no way point or speed keeps the spawner's value, and no weapon means one
 * drawn from the general stock. The array's size must follow the number of rows, since a missing
 * row would be filled with a zeroed Spec that could be drawn.
 */
#include "enemies/bosses/GenericBoss.h"

namespace outgrow {

using enum EnemiesTag;
using enum GenericBoss::BOSS_CLASS;
using Weapon = BossWeaponTag;
using Way = WayPointsType;
using Face = FaceDirection;
using Aim = GunSettings::GUN_DIRECTION;
using Burst = GunSettings::BURST_FORMATION;

// clang-format off
const std::array<GenericBoss::Spec, 19> GenericBoss::bossSpecDescriptions{{
    {.nameTag = enemyMosquito, .bossClass = Soldier, .faceDirection = Face::Target, .speed = 2,
     .main = Weapon::enemySizeDrainingLaser, .back = Weapon::enemyWeaponSlasherCannon,
     .faceRotAnglePerFT = 90, .isHoming = true},
    {.nameTag = enemyFleet_plane1, .bossClass = Worker, .faceDirection = Face::Target, .speed = 3,
     .main = Weapon::enemyWeaponSingleCannon, .burstFormation = Burst::Delta,
     .faceRotAnglePerFT = 120, .isHoming = true},
    {.nameTag = enemyFleet_plane3, .bossClass = Worker,
     .main = Weapon::enemyWeaponTrapBombLauncher},
    {.nameTag = enemyScoutBug, .bossClass = Worker,
     .main = Weapon::enemyWeaponLaserCannon},
    {.nameTag = enemySniperBug, .bossClass = Soldier, .wayPointType = Way::Horizontal,
     .main = Weapon::enemyWeaponLaserCannon},
    {.nameTag = enemyCrab, .bossClass = Soldier, .wayPointType = Way::Horizontal, .speed = 2,
     .main = Weapon::enemyBubbleSpreadCannon, .sub = Weapon::enemyWeaponSingleCannon,
     .burstFormation = Burst::CirculerArc},
    {.nameTag = enemyFleet_UFO_MotherShip_A, .bossClass = Soldier, .wayPointType = Way::SideToSide,
     .faceDirection = Face::MovingForward,
     .sub = Weapon::enemyWeaponTrapBombLauncher, .back = Weapon::enemyWeaponTrapBombLauncher},
    {.nameTag = enemyButterfly, .bossClass = Soldier, .wayPointType = Way::Circle, .faceDirection = Face::Target,
     .main = Weapon::enemyWeaponSnipeCannon, .sub = Weapon::enemyBubbleLaserCannon},
    {.nameTag = enemySphinx, .bossClass = Queen, .wayPointType = Way::StayAroundCenter, .faceDirection = Face::Target,
     .speed = 0.25f, .main = Weapon::enemyWeaponPyramidBuilder, .faceRotAnglePerFT = 12},
    {.nameTag = enemyPyramid, .bossClass = Worker, .wayPointType = Way::StayAroundCenter, .speed = 0.2f,
     .main = Weapon::enemyWeaponRotatingLaser, .gunDir = Aim::FixedOnBody},
    {.nameTag = enemyDoublePyramid, .bossClass = Queen, .wayPointType = Way::StayAroundCenter, .speed = 0.2f,
     .main = Weapon::enemyWeaponBarricader, .gunDir = Aim::FixedOnBody},
    {.nameTag = enemyWasp, .bossClass = Soldier, .wayPointType = Way::Fork, .faceDirection = Face::MovingForward,
     .speed = 4, .back = Weapon::enemyWeaponHomingNeedle, .gunDir = Aim::FixedOnBody},
    {.nameTag = enemyDragonfly, .bossClass = Soldier, .wayPointType = Way::PRNG_LoopInScreen,
     .faceDirection = Face::MovingForward, .speed = 5,
     .main = Weapon::enemyWeaponSingleCannon, .sub = Weapon::enemyWeaponSlasherCannon, .gunDir = Aim::ScreenDownward},
    {.nameTag = enemyDesertScopion, .bossClass = Worker, .faceDirection = Face::AsItIs, .speed = 1.6f,
     .main = Weapon::enemyWeaponSingleCannon, .faceRotAnglePerFT = 2},
    {.nameTag = enemyGiantScorpion, .bossClass = Queen, .faceDirection = Face::Target, .speed = 1,
     .main = Weapon::enemyWeaponSlasherCannon, .sub = Weapon::enemyWeaponTrapBombLauncher, .faceRotAnglePerFT = 6},
    {.nameTag = enemyKabutogani, .bossClass = Worker, .wayPointType = Way::PRNG_LoopInScreen,
     .faceDirection = Face::MovingForward, .speed = 1.6f, .gunDir = Aim::FixedOnBody, .faceRotAnglePerFT = 150},
    {.nameTag = enemyFleet_plane2_Assaulter, .bossClass = Soldier, .speed = 5,
     .main = Weapon::enemyWeaponWideLaserCannon},
    {.nameTag = enemySpider, .bossClass = Soldier, .faceDirection = Face::Target, .speed = 1,
     .main = Weapon::enemyWeaponHomingTrapBombLauncher, .sub = Weapon::enemyWeaponHomingTrapBombLauncher,
     .faceRotAnglePerFT = 7},
    {.nameTag = enemyFlowerGreat, .bossClass = Queen, .wayPointType = Way::SideToSide, .speed = 0.5f,
     .main = Weapon::enemyWeaponFlowerGardener, .sub = Weapon::enemyWeaponRainbowRay,
     .back = Weapon::enemyWeaponRainbowRay, .gunDir = Aim::FixedOnBody},
}};

// Kept out of the table so that DrawBoss cannot bring it: it comes only through the coin-box
// offer, which has its own price and conditions. SpecOf therefore compares with this tag before it
// searches the table, and PRNG_SetUpGenericBossParams uses the same tag to take the coins and add
// the time. Its class plays no part in a draw, because DrawBoss reads classes from the table
// alone. It names a way and a speed, so both replace what the spawner's settings held, but it
// names no weapons, so its main, sub and back weapons all come from the general stocks.
const GenericBoss::Spec GenericBoss::coinboxBossSpec{
    .nameTag = enemyCoinBox, .bossClass = Worker, .wayPointType = Way::PRNG_LoopInScreen,
    .faceDirection = Face::MovingForward, .speed = 3, .faceRotAnglePerFT = 180};
// clang-format on

} // namespace outgrow
