/*
 * Plays spawners, sector maps and boss maps through and checks that each one finishes. Fight
 * stands in for the player by destroying enemies that have been on stage longer than its patience,
 * until a condition holds or time runs out. It also records each enemy it sees, which the tests
 * use as a head count. An enemy stuck off stage is never destroyed, so waiting for an empty scene
 * fails if one is left behind.
 */
#include "battle/waves/MapTable.h"
#include "tests/battle/SpawnerArenaTest.h"

namespace outgrow {
namespace {

class LevelsTest : public SpawnerArenaTest {
protected:
    /// Plays as a ship that destroys each enemy once it has been on the stage for that long. What stays off the stage
    /// is out of its reach.
    bool Fight(float patience, const std::function<bool()>& isDone)
    {
        firstSeen.clear();
        return Play(90, [&] {
            for (const Ref<Enemy>& enemy : EnemiesOnStage()) {
                // try_emplace keeps the time of the first sighting on later frames. The life
                // number is part of the key, so a reused enemy counts as a new one. With a
                // patience of 0 an enemy falls on the frame after it is first seen, as 0 > 0 is
                // false.
                const double since = firstSeen.try_emplace({enemy->Id(), enemy->lifeNumber}, Time::Now()).first->second;
                if (Time::Now() - since > patience && !enemy->isDead)
                    enemy->DestroySelf();
            }
            return isDone();
        });
    }

    static Object& Build(const Object& blueprint)
    {
        Object& map = Instantiate(blueprint);
        map.SetParent(&NewPivot(), Keep::LocalPose);
        return map;
    }

    /// By the enemy's identity and its life.
    std::map<std::pair<int, int>, double> firstSeen;
};

TEST_F(LevelsTest, EverySpawnerBringsAllItsEnemiesOnStageAndLeavesNoneBehind)
{
    for (const SPAWNER_NAMES name : EnumValues<SPAWNER_NAMES>()) {
        SCOPED_TRACE(NameOf(name));
        const Ref<Spawner> spawner = Place(name);
        if (spawner->IsForBoss())
            continue;
        spawner->Owner().SetActive(true);

        ASSERT_TRUE(Fight(9, [&] { return !spawner->Owner().IsActive(); }));
        // Three loops of 5 enemies need at least 15 sightings. This has to be read before the next
        // Fight, which clears the record.
        EXPECT_GE(std::ssize(firstSeen), spawner->TotalEnemyNum() * spawner->loopCount);
        EXPECT_TRUE(spawner->isIdle && spawner->isFinishedMainTask);
        ASSERT_TRUE(Fight(0, [] { return Scene::FindAll<Enemy>().empty(); }));
    }
}

TEST_F(LevelsTest, EverySectorAsksForTheNextOneInGoodTime)
{
    ASSERT_GE(MapTable::BlueprintCount(), 32) << "the fixed map tables name that many";
    for (int id = 0; id < MapTable::BlueprintCount(); ++id) {
        Object& map = Build(MapTable::Blueprint(id));
        SCOPED_TRACE(map.name);
        const double start = Time::Now();

        // Takes the request and resets it, so that the next map has to make its own.
        ASSERT_TRUE(Fight(2, [] { return std::exchange(GameController::isNewSectorRequested, false); }));
        EXPECT_LT(Time::Now() - start, 20);
        EXPECT_GE(firstSeen.size(), 5U);
        Destroy(map.Root());
        RunSeconds(1);
        ASSERT_TRUE(Fight(0, [] { return Scene::FindAll<Enemy>().empty(); }));
    }
}

class BossMapTest : public LevelsTest, public testing::WithParamInterface<int> {};

TEST_P(BossMapTest, EndsOnlyOnceTheBossHasFallen)
{
    GameController::isBossMap = true;
    Build(MapTable::BossBlueprint(GetParam()));
    const auto hasMovedOn = [] { return GameController::sectorIndex > 0; };

    // Nothing is destroyed during this wait, so moving on here would mean that the map did not
    // wait for its boss.
    EXPECT_FALSE(Play(25, hasMovedOn));
    EXPECT_TRUE(std::ranges::any_of(EnemiesOnStage(), [](Ref<Enemy> e) { return e->myRank == Enemy::RANK::Boss; }));
    EXPECT_TRUE(Fight(0, hasMovedOn));
}

// The end is excluded, so the maps are 0 to 5.
INSTANTIATE_TEST_SUITE_P(Levels, BossMapTest, testing::Range(0, 6));

} // namespace
} // namespace outgrow
