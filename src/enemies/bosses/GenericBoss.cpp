/*
 * Turns a zone's seed into a boss and the settings of its spawner. PRNG_SetUpGenericBossParams
 * seeds the generator, draws the name, the entrance and a way of moving, and then lets the boss's
 * Spec override what it fixes; CopyParamsTo hands the result to a Spawner. The draws share one
 * generator, so their number and order are part of the outcome, and adding or moving one changes
 * the bosses that follow. PRNG_PeekBossName repeats just the seeding and the name draw.
 */
#include "enemies/bosses/GenericBoss.h"

#include "battle/DemoBattle.h"
#include "battle/waves/Spawner.h"
#include "game/BattleManager.h"
#include "game/GameController.h"
#include "results/DailyPlay.h"

namespace outgrow {
namespace {

constexpr int rareZonePeriod = 5;
/// A universe no longer than this has common bosses only.
constexpr int longestCommonGoal = 2;
/// In a rare zone, a draw above this brings a queen.
constexpr float queenDrawLimit = 0.25f;

constexpr int coinBoxBossPrice = 20;
constexpr float coinBoxBossSeconds = 10;
/// The coin-box boss stays less than this many zones behind the highest one reached.
constexpr int coinBoxBossZones = 2;

constexpr float entranceHalfWidth = 2;
constexpr float entranceZ = 20.5f;
constexpr float entranceHalfDepth = 0.5f;

constexpr std::array gnrcBossWayPointsTypes{WayPointsType::Horizontal, WayPointsType::Spiral, WayPointsType::Circle,
                                            WayPointsType::StayAroundCenter, WayPointsType::PRNG_LoopInScreen};

// Zones 1, 2 and 3 bring the butterfly, the wasp and the sniper bug without a draw. Zone 0 and
// those past 3 fall through to the demo's boss or the scout bug.
EnemiesTag FirstUniverseBoss(int zone)
{
    constexpr std::array fromZoneOne{EnemiesTag::enemyButterfly, EnemiesTag::enemyWasp, EnemiesTag::enemySniperBug};
    if (zone >= 1 && zone <= std::ssize(fromZoneOne))
        return fromZoneOne[zone - 1];
    return DemoBattle::IsPlaying() ? DemoBattle::demoBoss : EnemiesTag::enemyScoutBug;
}

/// The coin-box boss is made of the coins that the player has let slip.
bool IsCoinBoxBossOffered(int zone)
{
    // Drawn before the other conditions are looked at, so the player's coins and progress do not
    // shift the draws that come after.
    const bool isDrawn = GameController::BossCoinBoxRate() > Random::Value();
    return isDrawn && !GameController::univProgress.isBossAppearedOnce[zone] &&
           GameController::gameProgress.uncollectedBattleCoin >= coinBoxBossPrice &&
           zone > GameController::HighestMetaSectorIndex_Univ() - coinBoxBossZones && !DailyPlay::IsCompetition();
}

void BuyCoinBoxBoss()
{
    GameProgress& progress = GameController::gameProgress;
    progress.uncollectedBattleCoin -= coinBoxBossPrice;
    progress.isAcvd002EncounteredCoinboxBoss = true;
    GameController::SaveGameProgress();
}

// Candidates keep the table's order, whatever the order of the classes asked for. Workers and
// soldiers make 15 candidates, soldiers and queens 13. At least one row must match, or there is
// nothing to index.
EnemiesTag DrawBoss(std::initializer_list<GenericBoss::BOSS_CLASS> classes)
{
    std::vector<EnemiesTag> candidates;
    for (const GenericBoss::Spec& spec : GenericBoss::bossSpecDescriptions) {
        if (std::ranges::find(classes, spec.bossClass) != classes.end())
            candidates.push_back(spec.nameTag);
    }
    return candidates[Random::Int(0, static_cast<int>(candidates.size()))];
}

} // namespace

void GenericBoss::SpawnerParams::CopyParamsTo(Spawner& target) const
{
    target.Owner().SetLocalPosition(spawnerLocalPos);
    // The spawner must already have an entry in its enemy list.
    target.enemyLists[0].name = nameTag;
    target.moveType = moveType;
    target.wayPointsType = wayPointsType;
    target.faceDirection = faceDirection;
    target.initSpeed = speed;
    target.speedMultiPlyLimit = speedMultiplyUpperLim;
    target.accelation = accel;
    target.faceRotationAnglePerFT = faceRotAnglePerFT;
    target.isMirroredByYZPlane = mirror;
    // Without homing, the spawner keeps the purpose it has.
    if (isHoming)
        target.accelPurpose = AccelPurpose::Homing;
}

void GenericBoss::Spec::OverwriteParams(SpawnerParams& target) const
{
    // A homing boss loses the drawn way points. One that names no way keeps them, and one that
    // names a way replaces them.
    if (isHoming || wayPointType != WayPointsType::None)
        target.wayPointsType = isHoming ? WayPointsType::None : wayPointType;
    target.faceDirection = faceDirection;
    target.faceRotAnglePerFT = faceRotAnglePerFT;
    target.speed = speed.value_or(target.speed);
    target.isHoming = isHoming;
}

void GenericBoss::PRNG_SetUpGenericBossParams(int seed, SpawnerParams& target)
{
    const int zone = GameController::CurrentZoneIndex();
    Random::Seed(seed);
    // The name must be the first thing drawn after seeding, as it is in PRNG_PeekBossName, or the
    // two would disagree.
    target.nameTag = GetRandomBossName(GetBossSituation(zone));
    if (target.nameTag == coinboxBossSpec.nameTag)
        BuyCoinBoxBoss();
    const float x = Random::Float(-entranceHalfWidth, entranceHalfWidth);
    const float z = Random::Float(-entranceHalfDepth, entranceHalfDepth);
    target.spawnerLocalPos = {x, 0, entranceZ + z};
    // Drawn even when the Spec will replace it.
    target.wayPointsType = gnrcBossWayPointsTypes[Random::Int(0, gnrcBossWayPointsTypes.size())];

    if (const Spec* spec = SpecOf(target.nameTag))
        spec->OverwriteParams(target);
    if (target.nameTag == coinboxBossSpec.nameTag)
        GameController::rawTime_ExternalExtender += coinBoxBossSeconds;
    // Marked only after the choice, because the coin-box offer reads this flag.
    GameController::univProgress.isBossAppearedOnce[zone] = true;
    BattleManager::Instance->isBossInPlay = true;
}

EnemiesTag GenericBoss::PRNG_PeekBossName(int seed)
{
    Random::Seed(seed);
    const EnemiesTag boss = GetRandomBossName(GetBossSituation(GameController::CurrentZoneIndex()));
    // Whatever draws next must not learn the zone's seed from this look.
    Random::Seed(Time::FrameCount());
    return boss;
}

GenericBoss::BOSS_SITUATION GenericBoss::GetBossSituation(int zone)
{
    // With a period of 5, zones 4, 9 and 14 are rare, and so is the goal zone wherever it falls.
    const bool isRare = zone % rareZonePeriod == rareZonePeriod - 1 || zone == GameController::goalMetasectorIndex_Univ;
    return isRare ? BOSS_SITUATION::Rare : BOSS_SITUATION::Common;
}

const GenericBoss::Spec* GenericBoss::SpecOf(EnemiesTag nameTag)
{
    // The coin-box boss has no row in the table, so it is looked for apart. A null result means
    // that the drawn settings stand.
    if (nameTag == coinboxBossSpec.nameTag)
        return &coinboxBossSpec;
    const auto found = std::ranges::find(bossSpecDescriptions, nameTag, &Spec::nameTag);
    return found == bossSpecDescriptions.end() ? nullptr : &*found;
}

EnemiesTag GenericBoss::GetRandomBossName(BOSS_SITUATION situation)
{
    using enum BOSS_CLASS;
    const int zone = GameController::CurrentZoneIndex();
    if (GameController::universeNumber_Univ == 0)
        return FirstUniverseBoss(zone);
    // Comes before the split by rarity, so a coin-box boss can take a rare zone or the goal too.
    if (IsCoinBoxBossOffered(zone))
        return coinboxBossSpec.nameTag;
    if (situation == BOSS_SITUATION::Common || GameController::goalMetasectorIndex_Univ <= longestCommonGoal)
        return DrawBoss({Worker, Soldier});
    const EnemiesTag candidate = DrawBoss({Soldier, Queen});
    // The first candidate stays for draws up to 0.25 and may itself be a queen, 4 of 13 being so.
    // Queens thus come about 0.75 + 0.25 * 4 / 13, or 83 percent, of the time.
    return Random::Value() > queenDrawLimit ? DrawBoss({Queen}) : candidate;
}

} // namespace outgrow
