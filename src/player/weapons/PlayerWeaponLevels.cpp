/*
 * Works out the subweapons of a universe and the figures that follow from the upgrade levels. No
 * level is stored here: the methods compute them from the in-battle counters in GameController, so
 * a result is out of date as soon as those change.
 */
#include "player/PlayerWeapon.h"

#include "game/GameController.h"

#include <bit>

namespace outgrow {

namespace {

using enum SubweaponType;

constexpr int choices = 3;
constexpr SubweaponType frontPairs[choices][2] = {
    {F_Three_A, F_Three_B}, {F_Slasher_A, F_Slasher_B}, {F_AccelatingBolt_A, F_AccelatingBolt_B}};
constexpr SubweaponType sidePairs[choices][2] = {
    {S_HomingR, S_HomingL}, {S_Shuriken_R, S_Shuriken_L}, {S_HomingBomb_R, S_HomingBomb_L}};
constexpr SubweaponType bombs[choices] = {B_BigMissile, B_WideLaser, B_VoidBomb};

constexpr double damagePerLevel = 0.1;
constexpr int boltsPerGunLevel = 4;

} // namespace

void PlayerWeapon::PRNG_SetSubWeapon_Univ(int univNum)
{
    if (GameController::pWeapon)
        GameController::pWeapon->ShowBladeHilts(false);

    const auto choose = [univNum](int64_t seedOffset, int inFirstUniverse) {
        if (univNum == 0)
            return inFirstUniverse;
        // Seeded from the universe's number, so the same universe draws the same weapons each
        // time. Universe 0 skips the draw and has the first front pair, the first side pair and
        // the wide laser.
        Random::Seed(Wrap(univNum + seedOffset));
        return Random::Int(0, choices);
    };
    const auto& front = frontPairs[choose(0, 0)];
    const auto& side = sidePairs[choose(1, 0)];
    const SubweaponType bomb = bombs[choose(2, 1)];
    mySubWeaponTypes_Univ = {front[0], front[1], bomb, side[0], side[1]};
}

int PlayerWeapon::Level(WeaponPart part)
{
    if (part == WeaponPart::Buster)
        return 0;
    // Makes the parts level up in turn. If weaponGradeCycle were 4, a part with a head start of 2
    // would reach level 1 at grade 2, as (2 + 2) / 4 is 1, and the main gun only at grade 4.
    const int headStart = static_cast<int>(WeaponPart::MainGun) - static_cast<int>(part);
    const int level = (GameController::playerWeaponGradeLevel_InBattle + headStart) / weaponGradeCycle;
    return part == WeaponPart::MainGun ? level : std::min(level, maxSubWeaponGrade);
}

double PlayerWeapon::WeaponLvDamageMultiplier(SUBWEAPON_TYPE subW)
{
    return WeaponLv(subW) * damagePerLevel + 1;
}

int PlayerWeapon::BurstBoltsNum()
{
    return BurstBoltsNum(GameController::playerFireRateLevel_InBattle, MainGunLevel());
}

int PlayerWeapon::BurstBoltsNum(int currentLv, int gunLv)
{
    return std::max(currentLv, GameController::playerFireRateLevelLowerLim) + boltsPerGunLevel * gunLv;
}

int PlayerWeapon::SlotsInMagazineCapacity(int burstBoltsNum)
{
    // Rounds up to a power of two, so 11 bolts get 16 slots. The floor of 1 keeps zero and
    // negative numbers out of the unsigned cast.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(burstBoltsNum, 1))));
}

bool PlayerWeapon::HasUpgradedBulletRate()
{
    // A step from 8 bolts to 9 raises the slots from 8 to 16 and gives true; from 9 to 10 both
    // have 16, which gives false.
    const int oneLevelLower = BurstBoltsNum(GameController::playerFireRateLevel_InBattle - 1, MainGunLevel());
    return SlotsInMagazineCapacity(BurstBoltsNum()) > SlotsInMagazineCapacity(oneLevelLower);
}

} // namespace outgrow
