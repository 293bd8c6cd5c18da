/*
 * Kills enemies of several kinds and checks what follows: the kill count, cubes and coins, sounds,
 * linked parts and the return of a used object. A test strikes by writing a negative amount to
 * differenceHitPoint, which takes effect when the enemy updates, so a frame or a direct call of
 * Update has to come between the blow and the check. Enemies set themselves up in the frame after
 * Place, which is why launchHitPoint is read only after a frame.
 */
#include "battle/CoinFall.h"
#include "tests/enemies/ArenaTest.h"

#include <numeric>

namespace outgrow {
namespace {

using enum EnemiesTag;
using EnemyTest = ArenaTest;

TEST_F(EnemyTest, DiesOnceAtExactlyZeroAndComesBackWhole)
{
    const Ref<Enemy> crab = Place(enemyCrab);
    RunFrame();
    const double launch = crab->launchHitPoint;
    const int kills = GameController::stats.enemiesYouDestroyed;
    // Two blows before the same update have to add up: two quarters leave half.
    crab->differenceHitPoint -= launch / 4;
    crab->differenceHitPoint -= launch / 4;
    RunFrame();
    EXPECT_DOUBLE_EQ(crab->currentHitPoint, launch / 2);

    // Takes exactly what is left, since zero itself must already count as dead.
    crab->differenceHitPoint -= crab->currentHitPoint;
    RunFrame();
    EXPECT_TRUE(crab->isDead);
    // A blow to an enemy that is already dying must not count as a second kill.
    crab->differenceHitPoint -= launch;
    ASSERT_TRUE(RunUntil([&] { return !crab->IsLive(); }, framesPerSecond));
    EXPECT_EQ(GameController::stats.enemiesYouDestroyed, kills + 1);

    // A shot that lands as it leaves is not carried into its next life.
    crab->differenceHitPoint -= launch;
    RunFrame();
    // Only if the same object comes back does its full health show that the late shot was dropped.
    ASSERT_EQ(Place(enemyCrab), crab);
    RunFrame();
    EXPECT_FALSE(crab->isDead);
    EXPECT_EQ(crab->currentHitPoint, launch);
}

TEST_F(EnemyTest, ASingleHitIsHeard)
{
    const Ref<Enemy> crab = Place(enemyCrab);
    RunFrame();
    crab->differenceHitPoint -= crab->launchHitPoint / 4;
    RunFrame();
    // A quarter of its hit points does not kill the crab, so the sound belongs to the hit and not
    // to a death.
    EXPECT_TRUE(std::ranges::any_of(Scene::FindAll<AudioSource>(), [](Ref<AudioSource> source) {
        return source->IsPlaying() && source->clip.Name() == "explosion_3";
    }));
}

TEST_F(EnemyTest, SegmentsLingerUntilTheirHeadDiesAndEarnNoKill)
{
    const Ref<Enemy> head = Place(enemyWormHead, {3, 0, 8});
    const std::array segments{Place(enemyWormBody, {3, 0, 10}), Place(enemyWormTail, {3, 0, 12})};
    for (const Ref<Enemy>& segment : segments) {
        segment->isCombinedPartOfBody = true;
        segment->myHead = head;
    }
    const int kills = GameController::stats.enemiesYouDestroyed;
    segments[0]->differenceHitPoint = -1e9;
    RunSeconds(2);
    // Dead and live are separate states here: a dead segment stays in the scene until it is put
    // away with its head.
    EXPECT_TRUE(segments[0]->isDead && segments[0]->IsLive());
    EXPECT_FALSE(segments[1]->isDead);

    head->differenceHitPoint = -1e9;
    RunSeconds(1);
    EXPECT_FALSE(segments[0]->IsLive() || segments[1]->IsLive());
    // Three enemies are gone, but only the head adds to the count.
    EXPECT_EQ(GameController::stats.enemiesYouDestroyed, kills + 1);
}

TEST_F(EnemyTest, ANestTakesItsBroodAlong)
{
    const Ref<Enemy> nest = Place(enemySpawningFrame);
    // The nest alone does not make 3, so by then its brood is out and can be taken along.
    ASSERT_TRUE(RunUntil([] { return GameController::workingEnemyNum == 3; }));
    nest->differenceHitPoint = -1e9;
    RunSeconds(1);
    EXPECT_TRUE(Scene::FindAll<Enemy>().empty());
}

TEST_F(EnemyTest, ABossPaysHalfItsScoreInSixBigCubes)
{
    const Ref<Enemy> boss = Place(enemyCrab, {0, 0, 10}, EnemyRank::Boss);
    RunFrame();
    const double score = boss->baseScore * GameController::GetScoreMultiplier();
    boss->differenceHitPoint = -boss->launchHitPoint;
    // Called directly, so that the cubes are counted before a whole frame can move them or put
    // them away.
    boss->Update();

    std::vector<double> cubes;
    arena->ForEachInChildren<CoinFall>([&](CoinFall& cube) { cubes.push_back(cube.giveScore); });
    ASSERT_THAT(cubes.size(), testing::AllOf(testing::Ge(30u), testing::Le(35u)));
    EXPECT_NEAR(std::accumulate(cubes.begin(), cubes.end(), 0.0), score, 1e-9);
    // Six cubes of a twelfth each make half the score. For a score of 1200 they are worth 100
    // apiece, and the other 24 to 29 cubes share the remaining 600.
    EXPECT_EQ(std::ranges::count(cubes, std::ranges::max(cubes)), 6);
    EXPECT_NEAR(std::ranges::max(cubes), score / 12, 1e-9);
}

TEST_F(EnemyTest, ACoinBoxCanOnlyBeOpenedOnTheStage)
{
    // At 14.5 the box is still off the stage, and even this huge blow leaves its hit points full.
    const Ref<Enemy> box = Place(enemyCoinBox, {0, 0, 14.5f});
    box->battleCoinNum = 5;
    box->differenceHitPoint = -1e9;
    RunFrame();
    EXPECT_EQ(box->currentHitPoint, box->launchHitPoint);

    box->Owner().SetPosition({0, 0, 10});
    box->differenceHitPoint = -1e9;
    box->Update();
    EXPECT_EQ(arena->GetAllInChildren<CoinFall>().size(), 5u);
    EXPECT_EQ(GameController::stats.coinBoxDestroyedNum, 1);
}

TEST_F(EnemyTest, AFlowerGivesWayWhereARockStunsAndAThornBlowsUp)
{
    const Ref<Enemy> flower = Place(enemyFlowerBig, shipPlace);
    flower->isFlower = true;
    RunSeconds(1);
    EXPECT_TRUE(flower->isDead);
    EXPECT_FALSE(Ship().IsInPenalty());

    const Ref<Enemy> thorn = Place(enemySpaceThorn, Ship().Owner().Position() + Vec3(0.3f, 0, 0.3f));
    EXPECT_TRUE(RunUntil([&] { return thorn->isDead && Ship().IsInPenalty(); }, 10));

    // While the ship is stunned or invincible, a rock could not show a new stun, so the thorn's
    // effects have to wear off first.
    ASSERT_TRUE(RunUntil([] { return !Ship().IsInPenalty() && !Ship().IsInvincible(); }));
    Place(enemyAsteroidLarge, Ship().Owner().Position());
    EXPECT_TRUE(RunUntil([] { return Ship().IsInPenalty(); }, 20));
}

TEST_F(EnemyTest, EveryTemplateFightsAndDiesAtEveryLesserRank)
{
    ASSERT_TRUE(Find(ZoneDifficulty::D3Hard, 20, 3));
    for (const EnemiesTag tag : EnumValues<EnemiesTag>()) {
        if (tag == None)
            continue;
        // An ordinary enemy and a MidBoss of the same kind fight side by side before both are
        // destroyed.
        const std::array pair{Place(tag, {-3, 0, 11}), Place(tag, {3, 0, 11}, EnemyRank::MidBoss)};
        RunSeconds(5);
        for (const Ref<Enemy>& enemy : pair)
            enemy->DestroySelf();
        // Gives the deaths time to finish, so that the next kind starts in an empty arena and a
        // failure is put down to the right tag.
        RunSeconds(1.5f);
        EXPECT_FALSE(arena->GetInChildren<Enemy>()) << NameOf(tag);
    }
}

} // namespace
} // namespace outgrow
