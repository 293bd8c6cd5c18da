/*
 * Launches spawners on the test stage and checks the waves they bring: where units stand, when
 * they vanish and how difficulty reshapes a wave. A spawner from Place is inactive, so a test
 * edits its fields first and then calls Launch, which switches it on and waits for its first loop.
 * Conditions are polled through Play, which gives false when the time runs out, and some tests
 * expect just that. The later tests turn to a whole sector, a ghost, the pull of FreeFlight, and
 * the static state of Gap and MapTable, which they set or refresh themselves.
 */
#include "battle/waves/Gap.h"
#include "battle/waves/MapTable.h"
#include "battle/waves/SpawnerModifier.h"
#include "enemies/movement/FreeFlight.h"
#include "enemies/movement/GhostMover.h"
#include "enemies/movement/Mover.h"
#include "tests/battle/SpawnerArenaTest.h"

#include <set>

namespace outgrow {
namespace {

using enum SPAWNER_NAMES;
using enum ZoneDifficulty;
using testing::ElementsAre;

class WavesTest : public SpawnerArenaTest {
protected:
    /// Starts the spawner, and gives its first loop once that has taken its places.
    std::vector<Ref<Mover>> Launch(Spawner& spawner)
    {
        // Asked afresh at every call, because the movers join the spawner's children over time.
        const auto units = [&] { return spawner.Owner().GetAllInChildren<Mover>(); };
        spawner.Owner().SetActive(true);
        // TotalEnemyNum counts a single loop, so a spawner with several loops is not waited out to
        // its end.
        EXPECT_TRUE(Play(20, [&] { return std::ssize(units()) >= spawner.TotalEnemyNum(); }));
        RunFrames(1);
        return units();
    }

    // Reads the planned sizes from the lists, so it also works on a spawner that was never
    // launched.
    static std::vector<int> Counts(const Spawner& spawner)
    {
        std::vector<int> counts;
        for (const Spawner::EnemyList& list : spawner.enemyLists)
            counts.push_back(list.num);
        return counts;
    }

    // Looks through the whole scene and not just the stage, unlike EnemiesOnStage.
    static int CountOf(EnemiesTag tag)
    {
        return static_cast<int>(
            std::ranges::count_if(Scene::FindAll<Enemy>(), [=](Ref<Enemy> enemy) { return enemy->enemyTag == tag; }));
    }
};

TEST_F(WavesTest, FormationsFillFromTheFrontAndMirror)
{
    struct Case {
        FormationType formation;
        int width;
        bool isMirrored;
        std::vector<Vec2> places;
    };
    // A row fills from its middle, then right, then left: at width 3 the units stand at x 0, 1 and
    // -1, and the fourth opens the next row at z -1. Width 0 still gives rows of one unit. A
    // triangle does not keep to its width: at width 1 its rows hold one, two and three units.
    const Case cases[] = {
        {FormationType::Lines, 3, false, {{0, 0}, {1, 0}, {-1, 0}, {0, -1}, {1, -1}}},
        {FormationType::Lines, 0, false, {{0, 0}, {0, -1}}},
        {FormationType::Lines, 3, true, {{0, 0}, {-1, 0}}},
        {FormationType::Triangle, 1, false, {{0, 0}, {-0.5f, -1}, {0.5f, -1}, {-1, -2}, {0, -2}, {1, -2}}},
    };
    for (const Case& test : cases) {
        Spawner& spawner = Place(ZAF_Vanguard_Lines);
        spawner.formationType = test.formation;
        spawner.formationWidth = test.width;
        // In this sector a set flag means "as the template has it", so the flag is the opposite of
        // the mirroring that the case expects.
        spawner.isMirroredByYZPlane = !test.isMirrored;
        const auto movers = Launch(spawner);
        for (size_t unit = 0; unit < test.places.size(); ++unit) {
            // One formation step is 11.25 / 8 = 1.40625 world units. That number and its halves
            // are exact in binary, which is why the places can be compared without a tolerance.
            const Vec3 place = movers[unit]->GetLocalFormationPos() / (11.25f / 8);
            EXPECT_EQ(Vec2(place.x, place.z), test.places[unit]) << NameOf(test.formation) << " unit " << unit;
        }
        spawner.Owner().SetActive(false);
    }
}

TEST_F(WavesTest, ARandomFormationRepeatsWhateverWasDrawnBefore)
{
    // The noise reseeds the shared generator differently for each run, while the count of
    // activated spawners goes back to 0 so that both spawners are the first of their sector. Equal
    // places then show that the draw does not come from the shared generator.
    const auto places = [&](int noise) {
        Random::Seed(noise);
        GameController::activatedSpawnerNumInThisSector = 0;
        Spawner& spawner = Place(AGA_SpawnerZoea);
        std::vector<Vec3> result;
        for (const Ref<Mover>& mover : Launch(spawner))
            result.push_back(mover->destinationCrdnt);
        spawner.Owner().SetActive(false);
        return result;
    };
    const auto first = places(1);
    EXPECT_EQ(first, places(2));
    // Rules out a formation that repeats merely because its units share one spot.
    EXPECT_NE(first[0], first[1]);
}

TEST_F(WavesTest, AnEnemyThatNeverAppearsIsPutAway)
{
    Spawner& spawner = Place(ZAF_Vanguard_Lines);
    spawner.Owner().SetEulerAngles({0, 0, 0});
    // The stage ends 5.625 units from its middle, so a shift of 20 keeps the units out of sight.
    spawner.Owner().Move({20, 0, 0});
    const Ref<Mover> mover = Launch(spawner).front();

    // The unit outlives the spawner's main task: it is still active after 9.5 fade times and has
    // been put away after 10.5.
    RunSeconds(9.5f * GameController::FadeTime());
    EXPECT_TRUE(mover->Owner().IsActive());
    EXPECT_TRUE(spawner.isFinishedMainTask);
    RunSeconds(GameController::FadeTime());
    EXPECT_FALSE(mover->Owner().IsActive());
}

TEST_F(WavesTest, AnArrayWhoseSeatLiesBeyondItsPathSitsAtTheEnd)
{
    Spawner& spawner = Place(BAB_SquadronSquareArray);
    spawner.moveType = MoveType::Path_Custom;
    // The path has a single way point, index 0, while the seat asks for index 5. The leader has to
    // settle near that last point instead of looking for a place that does not exist.
    spawner.wayPointsType = WayPointsType::Custom;
    spawner.wayPointsStoredInSpawner = {{0, 0, 8}};
    spawner.seatWayPointIndex = 5;
    const Ref<Mover> leader = Launch(spawner).front();

    RunSeconds(1.5f);
    EXPECT_LT(glm::distance(leader->Owner().Position(), Vec3(0, 0, 8.5f)), 1.2f);
}

TEST_F(WavesTest, AGateKeeperHoldsItsSectorUntilItsEnemiesAreGone)
{
    Spawner& keeper = Place(OAA_SpawnerCatCanon);
    Launch(keeper);
    // A false result means that the full 15 seconds passed without the keeper going idle.
    EXPECT_FALSE(Play(15, [&] { return keeper.isIdle; }));
    for (const Ref<Enemy>& enemy : EnemiesOnStage())
        enemy->DestroySelf();
    EXPECT_TRUE(Play(2, [&] { return keeper.isIdle; }));
}

TEST_F(WavesTest, APooledEnemyForgetsItsLastRole)
{
    Spawner& chain = Place(ZAF_Vanguard_Lines);
    // Gives the first wave both special roles. Switching the spawner off returns its enemies to
    // the pool, so the second wave can receive the same instances and must find the roles cleared.
    chain.isCombinedEnemy = chain.isFlowerSpawner = true;
    Launch(chain);
    chain.Owner().SetActive(false);

    for (const Ref<Mover>& mover : Launch(Place(ZAF_Vanguard_Lines))) {
        const Enemy& enemy = mover->Owner().Require<Enemy>();
        EXPECT_FALSE(enemy.isFlower || enemy.isCombinedPartOfBody || enemy.isHeadOfCombined || enemy.isDead);
    }
}

TEST_F(WavesTest, DifficultyShortensOrLengthensASpawner)
{
    // Each call starts from a fresh spawner with 5 and 3 enemies and changes it without launching
    // it. The lists are set before the modifier runs, because it works on what it finds there.
    const auto modified = [](ZoneDifficulty difficulty, int loops, FormationType formation, bool isMixed) -> Spawner& {
        Spawner& spawner = Place(ZAF_Vanguard_Lines);
        spawner.enemyLists = {{EnemiesTag::enemyZoea, 5}, {EnemiesTag::enemyWasp, 3}};
        spawner.loopCount = loops;
        spawner.loopTailWaitFT = 0.5f;
        spawner.formationType = formation;
        spawner.isMixed = isMixed;
        SpawnerModifier::MakeUpNormalSpawnerFromDifficulty(spawner, difficulty);
        return spawner;
    };
    using enum FormationType;
    // The cut depends on difficulty and mixing: a mixed wave goes from 5 and 3 to 3 and 1 at D0,
    // an unmixed one to 4 and 3 at D1. A triangle keeps its 5 and 3, and a wave of five loops
    // loses loops.
    EXPECT_THAT(Counts(modified(D0VeryEasy, 1, Lines, true)), ElementsAre(3, 1));
    EXPECT_THAT(Counts(modified(D1Easy, 1, Lines, false)), ElementsAre(4, 3));
    EXPECT_THAT(Counts(modified(D0VeryEasy, 1, Triangle, true)), ElementsAre(5, 3));
    EXPECT_EQ(modified(D0VeryEasy, 5, Lines, true).loopCount, 3);
    EXPECT_EQ(modified(D1Easy, 5, Lines, true).loopCount, 4);

    int midBosses = 0;
    for (int run = 0; run < 200; ++run) {
        const Spawner& spawner = modified(D7Ulitimate, 1, Lines, false);
        // At D7 the wave keeps its 8 enemies per loop but runs twice, with a longer wait at the
        // tail.
        ASSERT_EQ(spawner.loopCount, 2);
        ASSERT_EQ(spawner.loopTailWaitFT, 8);
        ASSERT_EQ(spawner.TotalEnemyNum(), 8);
        midBosses += spawner.enemyLists.back().isMidBoss;
    }
    // The mid boss is drawn at random, with about 40 expected in 200 runs, or one in five. The
    // margin of 20 is some three and a half standard deviations.
    EXPECT_NEAR(midBosses, 40, 20);
}

TEST_F(WavesTest, ASectorAddsCoinBoxesReapersAndFlowers)
{
    Object& map = Instantiate(*LoadTemplate("Prefabs/Sectors/ScorpionDunes"));
    map.SetParent(&NewPivot(), Keep::LocalPose);

    GameController::scheduledBattleCoinNum = 7;
    EXPECT_TRUE(Play(3, [] { return CountOf(EnemiesTag::enemyCoinBox) == 1; }));
    EXPECT_EQ(GameController::stats.coinBoxAppeared, 1);
    EXPECT_TRUE(Play(40, [] { return CountOf(EnemiesTag::enemyFlowerSmall) > 0; }));

    // Checked before the scale drops, so that the reaper seen afterwards can be put down to the
    // drop.
    EXPECT_EQ(CountOf(EnemiesTag::enemyReaper), 0);
    GameController::realPlayerScaleMag = 0.09f;
    EXPECT_TRUE(Play(4, [] { return CountOf(EnemiesTag::enemyReaper) > 0; }));
}

TEST_F(WavesTest, AGhostFollowsTheShipAndLeavesWithTheBoss)
{
    const Ref<GhostMover> ghost = Scene::Create("Ghost").Add<GhostMover>();
    ghost->targetType = GhostMover::TargetType::Player;
    ghost->initSpeed = ghost->speedMultiPlyLimit = 2;
    ghost->accelation = 6;
    ghost->Owner().SetPosition({20, 0, 30});
    EXPECT_TRUE(
        Play(15, [&] { return glm::distance(ghost->Owner().Position(), GameController::player->Position()) < 3; }));

    GameController::isBossInDestruction = true;
    // The reference turns false once the ghost has been destroyed.
    EXPECT_TRUE(Play(3.2f * GameController::FadeTime(), [&] { return !ghost; }));
}

TEST_F(WavesTest, APullFadesOutAtOneUnitAndLeavesAGhostOnItsMarkWhereItIs)
{
    Object& ghost = Scene::Create("Ghost");
    const Vec3 mark{1, 0, 5};
    constexpr float base = 1.6f;
    for (const float distance : {16.0f, 1.0f, 0.0f}) {
        ghost.SetPosition(mark + Vec3(distance, 0, 0));
        FreeFlight::Pull(ghost, mark, base);
        // The speed is the logarithm of the distance: about 5.9 units per second at 16, and 0 at
        // 1. At distance 0 the logarithm has no finite value, so the ghost is expected to stay
        // put.
        const float speed = distance > 0 ? std::log(distance) / std::log(base) : 0;
        EXPECT_NEAR(ghost.Position().x, mark.x + distance - speed * Time::Delta(), 1e-4) << distance;
        EXPECT_EQ(ghost.Position().z, mark.z) << distance;
    }
}

TEST_F(GameTest, DifficultyWallsAddUp)
{
    Gap::RefreshGapValue(Balance::MAX_METASECTOR_INDEX - 1);
    EXPECT_EQ(Gap::gapHue, 0.5f);
    EXPECT_FALSE(Gap::isGapSaturation);
    // Kept in a local, because the next refresh overwrites the static field.
    const float timeFlow = Gap::timeFlowMultiplier;
    Gap::RefreshGapValue(Balance::MAX_METASECTOR_INDEX);
    EXPECT_GT(Gap::timeFlowMultiplier, timeFlow);
    // Going back to 0 after the highest index gives plain multipliers again, so a refresh starts
    // over instead of adding to the last one.
    Gap::RefreshGapValue(0);
    EXPECT_EQ(Gap::enHpMultiplier, 1);
    EXPECT_EQ(Gap::timeFlowMultiplier, 1);
}

TEST_F(GameTest, AMapTableFollowsFromItsUniverseAndIsStored)
{
    const auto tableOf = [](int universe) {
        GameController::universeNumber_Univ = universe;
        GameController::goalMetasectorIndex_Univ = 5;
        MapTable::Generate();
        return GameController::mapIndexTable.blPrnId;
    };
    const std::vector<int> table = tableOf(4242);
    ASSERT_EQ(table.size(), 19U);
    EXPECT_EQ(std::set(table.begin(), table.begin() + 10).size(), 4U);
    EXPECT_NE(tableOf(4243), table);
    // Generated last on purpose: the comparison with the stored record below needs the table of
    // universe 4242 to be the latest one written.
    EXPECT_EQ(tableOf(4242), table);
    EXPECT_EQ(Preferences::GetRecord<Legion>(SaveKeys::MAP_TABLE_KEY)->blPrnId, table);
}

} // namespace
} // namespace outgrow
