/*
 * Arms a boss by choosing a main, a sub and a back weapon, each fixed by its Spec or drawn from a
 * stock, and then mounting them slot by slot. Each weapon is first put back to its template's hit
 * points and gun settings, and only then adjusted for aim, difficulty and formation. Single
 * cannons get more: the first of a pair settles a formation and a burst, and its twin takes over
 * the formation alone.
 */
#include "battle/waves/Spawner.h"
#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyModifier.h"
#include "enemies/bosses/GenericBoss.h"
#include "enemies/guns/EnemyWeapons.h"

namespace outgrow {
namespace {

using enum BossWeaponTag;
using Formation = GunSettings::BURST_FORMATION;

constexpr BossWeaponTag gnrcMainWeapon[] = {enemyWeaponLaserCannon, enemyBubbleLaserCannon, enemyBubbleSpreadCannon,
                                            enemyWeaponTrapBombLauncher, enemyWeaponSnipeCannon};
// Repeats act as weights: the single cannon fills 3 of 6 places here, so half the draws, and 3 of
// 4 in the back stock.
constexpr BossWeaponTag gnrcSubWeapon[] = {enemyWeaponSingleCannon,  enemyWeaponSingleCannon, enemyWeaponSingleCannon,
                                           enemyWeaponSlasherCannon, enemyWeaponThreadRay,    enemyWeaponRainbowRay};
constexpr BossWeaponTag gnrcBackWeapon[] = {enemyWeaponSingleCannon, enemyWeaponSingleCannon, enemyWeaponSingleCannon,
                                            enemyWeaponHomingNeedle};

/// Up to this difficulty a boss does without its sub weapons or its back weapons, by an even chance.
constexpr ZoneDifficulty hardestLightlyArmed = ZoneDifficulty::D2Normal;
constexpr float keepSubChance = 0.5f;

/// What goes on a mount, or on a pair of them.
struct Armament {
    BossWeaponTag weapon;
    Formation formation = Formation::None;
};

/// How a single cannon fires a formation.
struct CannonPace {
    Formation formation;
    float speed;
    /// The second cannon of a pair takes its time.
    float twinIntervalFT;
};

constexpr CannonPace cannonPaces[] = {
    {Formation::Line, 10, 8}, {Formation::Delta, 12, 9}, {Formation::CirculerArc, 6, 10}};

Armament ChooseArmament(std::span<const BossWeaponTag> stock, BossWeaponTag fixed, Formation fixedFormation)
{
    // The draw is made even for a fixed weapon, so that the later draws keep their places.
    const BossWeaponTag drawn = stock[Random::Int(0, static_cast<int>(stock.size()))];
    // A drawn weapon carries no formation, which leaves ModifyCannon to draw one if it is a single
    // cannon. The Spec's formation goes only with a weapon that the Spec names.
    return fixed == None ? Armament{drawn} : Armament{fixed, fixedFormation};
}

void SetFormation(GunSettings& gun, Formation formation)
{
    gun.burstFormation = formation;
    // A formation without a row here leaves the template's speed and interval as they are.
    if (const auto* pace = std::ranges::find(cannonPaces, formation, &CannonPace::formation);
        pace != std::end(cannonPaces)) {
        gun.speed = pace->speed;
        gun.burstIntervalFT = pace->twinIntervalFT;
    }
}

/// For the first cannon of a pair, which fires more and sooner than its twin.
void ModifyCannon(GunSettings& gun, Formation formation, ZoneDifficulty difficulty)
{
    // Any value from 0 up to CirculerArc can come up, so the order of the enumerators matters.
    if (formation == Formation::None)
        formation = static_cast<Formation>(Random::Int(0, static_cast<int>(Formation::CirculerArc) + 1));
    SetFormation(gun, formation);
    if (formation == Formation::Line) {
        // The upper bound is left out: 4 to 6 bullets. The interval of 4 replaces the twin's 8
        // that SetFormation has just set.
        gun.bulletsPerBurst = Random::Int(4, 7);
        gun.burstIntervalFT = 4;
    } else if (formation == Formation::Delta) {
        // Three or four pairs and one bullet more, so 7 or 9, and the count stays odd.
        const int pairs = Random::Int(3, 5);
        gun.bulletsPerBurst = 2 * pairs + 1;
        gun.burstIntervalFT = 8;
    } else if (formation == Formation::CirculerArc) {
        // Each sixth of a circle gets 4 bullets. With 3 sixths, 12 bullets cover 180 degrees at an
        // interval of 9; with 6, 24 bullets close the full 360 at an interval of 18.
        const int sixths = Random::Int(3, 7);
        gun.bulletsPerBurst = 4 * sixths;
        gun.animatedBulletNumMax = gun.bulletsPerBurst + 12;
        gun.bArcAngle = static_cast<float>(60 * sixths);
        gun.burstIntervalFT = static_cast<float>(3 * sixths);
        gun.fireIntervalFT = 0;
    }
    // Must follow the branches above, which set the interval anew: a line's 4 becomes 8.
    if (difficulty == ZoneDifficulty::D0VeryEasy)
        gun.burstIntervalFT *= 2;
}

GunSettings& FirstGunOf(const Object& weapon)
{
    // The weapon must have an EnemyWeapons among its children, for the result is dereferenced
    // unchecked.
    return *Ref<EnemyWeapons>(weapon.GetInChildren<EnemyWeapons>());
}

/// As its template has it, whatever the last boss made of it.
Ref<Object> MountWeapon(BossWeaponTag tag, Ref<Object> mount)
{
    const Ref<Object> weapon = PrefabAtlas::SpawnWithParent(mount, tag);
    if (!weapon)
        return {};
    UtilityTool::ResetTransformLocal(*weapon);
    const Object& original = *PrefabAtlas::Get(tag)->Template();
    // The hit points are multiplied in place at the highest difficulty, so a reused weapon would
    // grow tougher each time without this.
    weapon->Require<Enemy>().baseHitPoint = original.Require<Enemy>().baseHitPoint;
    FirstGunOf(*weapon) = FirstGunOf(original);
    return weapon;
}

} // namespace

void GenericBoss::PRNG_GenerateBossWeapon(ZoneDifficulty difficulty, EnemiesTag nameTag, Object& boss,
                                          std::span<const Ref<Object>> mounts)
{
    const Spec* row = SpecOf(nameTag);
    const Spec spec = row ? *row : Spec{nameTag, BOSS_CLASS::Worker};
    // Sets the generator anew, so the weapons do not depend on how many draws the choice of the
    // boss took.
    Random::Seed(UtilityTool::GetInitStateSeed_UnivMsec());
    const Armament main = ChooseArmament(gnrcMainWeapon, spec.main, spec.burstFormation);
    Armament sub = ChooseArmament(gnrcSubWeapon, spec.sub, spec.burstFormation);
    Armament back = ChooseArmament(gnrcBackWeapon, spec.back, spec.burstFormation);
    if (difficulty <= hardestLightlyArmed)
        (Random::Value() > keepSubChance ? sub : back).weapon = None;

    const std::array armaments{main, sub, sub, back, back};
    Formation lastFormation = Formation::Unset;
    // A boss with fewer than five mounts takes the first armaments only: with three it gets the
    // main weapon and the pair of subs.
    for (size_t slot = 0; slot < std::min(armaments.size(), mounts.size()); ++slot) {
        const auto [tag, formation] = armaments[slot];
        const Ref<Object> weapon = MountWeapon(tag, mounts[slot]);
        if (!weapon)
            return;

        GunSettings& gun = FirstGunOf(*weapon);
        if (spec.gunDir != GunSettings::GUN_DIRECTION::None)
            gun.gunDirection = spec.gunDir;
        if (difficulty == ZoneDifficulty::D4VeryHard)
            weapon->Require<Enemy>().baseHitPoint *= ToInt(EnemyModifier::hpMultiplier_VeryHard);
        // Slots 2 and 4 are the twins of slots 1 and 3. Slot 0, the main weapon, stands alone.
        const bool isTwin = slot > 0 && slot % 2 == 0;
        if (tag == enemyWeaponSingleCannon && isTwin)
            SetFormation(gun, lastFormation);
        else if (tag == enemyWeaponSingleCannon)
            ModifyCannon(gun, formation, difficulty);
        // Read back from the gun, since ModifyCannon may have drawn the formation itself; the twin
        // in the next slot then matches it.
        lastFormation = gun.burstFormation;
        if (auto* spawner = weapon->GetInChildren<Spawner>())
            spawner->firstSpawnerTransform = boss;
    }
}

} // namespace outgrow
