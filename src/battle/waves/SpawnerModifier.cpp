/*
 * Adjusts a spawner's counts, loops and mid-bosses in place, by random draws weighted by the
 * zone's difficulty. Easy zones cut loops or units, very hard ones may add a loop, and those
 * between keep their length. Guns are settled next for the mid-bosses that the template holds, and
 * a new mid-boss may then be promoted from the ordinary units. Combined bodies and generic boss
 * spawners pass through unchanged.
 */
#include "battle/waves/SpawnerModifier.h"

#include "battle/Scaling.h"
#include "battle/waves/Spawner.h"

namespace outgrow {
namespace {

using enum ZoneDifficulty;
using EnemyList = Spawner::EnemyList;

/// Enemies taken from each list.
constexpr int reducerVeryEasy = 2;
constexpr int reducerEasy = 1;
constexpr float disarmChanceVeryEasy = 0.5f;
constexpr float disarmChanceEasy = 0.25f;
/// For each step of difficulty above `D3Hard`.
constexpr float extraLoopChanceStep = 0.25f;
/// The pause before an extra loop, where the template has next to none.
constexpr float extraLoopWaitFT = 8;
constexpr float highestMidBossChance = 0.2f;

bool HasMidBoss(const Spawner& spawner)
{
    return std::ranges::any_of(spawner.enemyLists, &EnemyList::isMidBoss);
}

void ReduceEnemyNum(Spawner& spawner, int reducer)
{
    // These formations keep their full number, so a single-loop spawner that uses one isn't
    // shortened at all.
    const bool needsEveryUnit = spawner.formationType == FormationType::Triangle ||
                                spawner.formationType == FormationType::RidgeLine ||
                                spawner.formationType == FormationType::Default;
    if (needsEveryUnit)
        return;
    for (EnemyList& list : spawner.enemyLists) {
        // The test for two or more keeps an empty later list at zero, which the floor of one would
        // otherwise raise.
        if (&list == &spawner.enemyLists.front() || (spawner.isMixed && list.num >= 2))
            list.num = std::max(1, list.num - reducer);
    }
}

// With several loops, whole loops go: five become three in the easiest zones and four in easy
// ones. A single loop loses units instead.
void Shorten(Spawner& spawner, ZoneDifficulty difficulty)
{
    const bool isVeryEasy = difficulty == D0VeryEasy;
    if (spawner.loopCount < 2)
        ReduceEnemyNum(spawner, isVeryEasy ? reducerVeryEasy : reducerEasy);
    else
        spawner.loopCount = isVeryEasy ? (spawner.loopCount + 1) / 2 : spawner.loopCount - 1;
}

void Lengthen(Spawner& spawner, ZoneDifficulty difficulty)
{
    // One step above `D3Hard` gives a chance of 0.25, two steps 0.5.
    const auto steps = static_cast<float>(static_cast<int>(difficulty) - static_cast<int>(D3Hard));
    if (spawner.IsForBoss() || HasMidBoss(spawner) || Random::Value() >= steps * extraLoopChanceStep)
        return;
    ++spawner.loopCount;
    if (spawner.loopTailWaitFT < 1)
        spawner.loopTailWaitFT = extraLoopWaitFT;
}

void AddMidBoss(Spawner& spawner, ZoneDifficulty difficulty)
{
    if (spawner.isEnemySpawner || HasMidBoss(spawner) || difficulty < D3Hard)
        return;
    const float hardness = static_cast<float>(static_cast<int>(difficulty) + 1) / Scaling::MS_DifficultyLength;
    if (Random::Value() > hardness * highestMidBossChance)
        return;
    auto& lists = spawner.enemyLists;
    // Pads with empty lists, so no slot is found only when all three already name an enemy.
    lists.resize(Spawner::mostLists);
    const auto slot = std::ranges::find(lists, EnemiesTag::None, &EnemyList::name);
    // Needing two leaves the source at least one, and the loop's total stays the same.
    const auto source = std::ranges::find_if(lists, [](const EnemyList& list) { return list.num >= 2; });
    if (slot == lists.end() || source == lists.end())
        return;
    --source->num;
    ++slot->num;
    slot->name = source->name;
    slot->isMidBoss = true;
}

} // namespace

void SpawnerModifier::MakeUpNormalSpawnerFromDifficulty(Spawner& spawner, ZoneDifficulty difficulty)
{
    if (spawner.isCombinedEnemy || spawner.isGenericBossSpawner)
        return;
    if (difficulty <= D1Easy)
        Shorten(spawner, difficulty);
    else if (difficulty >= D4VeryHard)
        Lengthen(spawner, difficulty);

    for (EnemyList& list : spawner.enemyLists) {
        const bool wasNoWeapon = list.isNoWeapon;
        if (list.isMidBoss)
            list.isNoWeapon = IsNoWeapon(wasNoWeapon, difficulty);
        list.isNoWeaponStatChanged = list.isNoWeapon != wasNoWeapon;
    }
    AddMidBoss(spawner, difficulty);
}

bool SpawnerModifier::IsNoWeapon(bool isNoWeaponNow, ZoneDifficulty difficulty)
{
    switch (difficulty) {
    // The draw comes before the flag, so it is used up even when the guns are already off.
    case D0VeryEasy: return Random::Value() < disarmChanceVeryEasy || isNoWeaponNow;
    case D1Easy: return Random::Value() < disarmChanceEasy || isNoWeaponNow;
    case D2Normal: return isNoWeaponNow;
    default: return false;
    }
}

} // namespace outgrow
