/*
 * Fires enemy guns at a ship that holds its fire, and checks where shots, mines and beams go and
 * what they do. Arm places an enemy and returns its gun before it has fired, so a test can still
 * set the formation, direction and timing. NextBurst then runs the battle until shots appear,
 * measures them and takes them away; if they stayed, the next call would measure the old burst
 * again.
 */
#include "enemies/guns/EnemyWeapons.h"

#include "enemies/guns/EnemyBullet.h"
#include "enemies/guns/EnemyLaser.h"
#include "tests/enemies/ArenaTest.h"

namespace outgrow {
namespace {

using Formation = GunSettings::BURST_FORMATION;
using Direction = GunSettings::GUN_DIRECTION;
using testing::FloatNear;
using testing::Pointwise;

/// In a zone whose difficulty leaves counts, intervals and speeds as they are.
class EnemyWeaponsTest : public ArenaTest {
protected:
    // An ASSERT returns from its function, which a constructor does not allow, so a failed search
    // is only reported here.
    EnemyWeaponsTest() { EXPECT_TRUE(Find(ZoneDifficulty::D3Hard, 20, 3)); }

    /// A gun that fires straight down the screen, at once and all in one frame.
    EnemyWeapons& Arm(EnemiesTag tag = EnemiesTag::enemyShotBug, Vec3 position = {3, 0, 10})
    {
        // The chosen enemy has to carry a gun, since the result is used without a check.
        EnemyWeapons& gun = *Place(tag, position)->Owner().GetInChildren<EnemyWeapons>();
        gun.gunDirection = Direction::FixedOnBody;
        gun.startWaitFT = gun.fireIntervalFT = 0;
        return gun;
    }

    /// Waits for shots, measures them in the order of the measure, and takes them away.
    std::vector<float> NextBurst(const std::function<float(const EnemyBullet&)>& measure)
    {
        EXPECT_TRUE(RunUntil([&] { return arena->GetInChildren<EnemyBullet>(); }));
        RunFrame();
        std::vector<float> values;
        for (const Ref<EnemyBullet>& shot : arena->GetAllInChildren<EnemyBullet>()) {
            values.push_back(measure(*shot));
            shot->Owner().SetActive(false);
        }
        // Sorted, so that the expected lists do not depend on the order in which the shots are
        // found.
        std::ranges::sort(values);
        return values;
    }

    // The signed angle from straight down the screen, which is a yaw of 180: a shot at 202.5 gives
    // 22.5, one at 135 gives -45.
    static float Bearing(const EnemyBullet& shot) { return DeltaAngle(180, shot.Owner().EulerAngles().y); }
};

TEST_F(EnemyWeaponsTest, FormationsSpreadTheirShots)
{
    EnemyWeapons& gun = Arm();
    gun.burstFormation = Formation::CirculerArc;
    gun.bulletsPerBurst = 5;
    EXPECT_THAT(NextBurst(Bearing), Pointwise(FloatNear(0.1f), {-45.0f, -22.5f, 0.0f, 22.5f, 45.0f}));
    gun.bArcAngle = 340;
    // Here the step is 340 / 5 = 68, so the last shot stops at 102 and not at 170. A shot at 170
    // would lie only 20 degrees from the first one, at -170.
    EXPECT_THAT(NextBurst(Bearing), Pointwise(FloatNear(0.1f), {-170, -102, -34, 34, 102}));
    gun.burstFormation = Formation::Line;
    EXPECT_THAT(NextBurst([](const EnemyBullet& shot) { return shot.Owner().Position().x - 3; }),
                Pointwise(FloatNear(0.01f), {-0.8f, -0.4f, 0.0f, 0.4f, 0.8f}));
}

TEST_F(EnemyWeaponsTest, AnAnimatedBurstSwellsAndShrinks)
{
    Arm().animatedBulletNumMax = 6;
    // The size depends on the bursts before it, so these have to be consecutive bursts of one gun.
    for (const size_t expected : {3, 4, 5, 3, 2, 3})
        EXPECT_EQ(NextBurst(Bearing).size(), expected);
}

TEST_F(EnemyWeaponsTest, DifficultyDoesNotBuildUpOnPooledGunsAndShots)
{
    ASSERT_TRUE(Find(ZoneDifficulty::D7Ulitimate, 34, 30));
    // If the difficulty multiplied the values kept on a reused shot, its scale would go 2, 4, 8
    // over the three lives instead of staying at 2.
    for (int life = 0; life < 3; ++life) {
        EnemyWeapons& gun = Arm();
        const auto speeds = NextBurst([](const EnemyBullet& shot) {
            EXPECT_FLOAT_EQ(shot.Owner().WorldScale().x, 2);
            return glm::length(shot.rg->velocity);
        });
        EXPECT_THAT(speeds, testing::AllOf(testing::SizeIs(5), testing::Each(FloatNear(2 * gun.speed, 0.01f))));
        // Switching off the enemy that holds the gun releases both for the next round.
        gun.Owner().Parent()->SetActive(false);
        RunFrame();
    }
}

TEST_F(EnemyWeaponsTest, ASweepOfNoWidthAndACycleOfNoFramesStillFire)
{
    EnemyWeapons& gun = Arm();
    gun.gunDirection = Direction::YoyoRotating;
    gun.isLimitedLocalRotationAngle = gun.isSyncTimeFrame = true;
    // The sweep is 20 - 20 = 0 degrees wide and the cycle below has 0 frames. Either would be a
    // zero divisor if it were divided by, yet the gun must keep firing at 20 degrees.
    gun.rotateAngleLimit = {20, 20};
    gun.syncCycleFrameNum = 0;
    NextBurst(Bearing);
    EXPECT_THAT(NextBurst(Bearing), testing::Each(FloatNear(20, 0.1f)));
}

TEST_F(EnemyWeaponsTest, ARaisedGunOnABankingBodyHitsTheShip)
{
    EnemyWeapons& gun = Arm();
    gun.gunDirection = Direction::Target;
    gun.startWaitFT = 1;
    // The gun sits 3 units above its body, which is then rolled by 20 degrees. A shot that kept
    // the gun's height or tilt would miss the ship.
    gun.Owner().SetLocalPosition({0, 3, 0});
    gun.Owner().Parent()->Rotate({0, 0, 20});
    EXPECT_TRUE(RunUntil([] { return Ship().IsInPenalty(); }, 5 * framesPerSecond));
}

TEST_F(EnemyWeaponsTest, AMineStopsWaitsAndBlowsUp)
{
    EnemyWeapons& gun = Arm();
    gun.bulletName = BulletsTag::EnemyTrapBomb;
    gun.bulletsPerBurst = 1;
    gun.accelation = -9;
    gun.isExplosive = true;
    // A long pause, so that no second mine comes while the first is being watched.
    gun.burstIntervalFT = 100;
    RunSeconds(1);
    const Ref<EnemyBullet> mine = arena->GetInChildren<EnemyBullet>();
    const Vec3 place = mine->Owner().Position();
    // Close enough to be caught by the blast, but not to touch the mine: the ship is still unhurt
    // when the mine goes, and is stunned only afterwards.
    Ship().Owner().SetPosition(place + Vec3(0.9f, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return !mine->IsLive(); }));
    EXPECT_EQ(mine->Owner().Position(), place);
    EXPECT_FALSE(Ship().IsInPenalty());
    EXPECT_TRUE(RunUntil([] { return Ship().IsInPenalty(); }, 5));
}

TEST_F(EnemyWeaponsTest, ALaserWarnsThenStopsAtTheShipAndDrainsOnce)
{
    EnemyWeapons& gun = Arm(EnemiesTag::enemyFleet_plane2_Assaulter, {0, 0, 10});
    gun.isSizeDrainer = true;
    gun.lifeTimeFT = 12;
    Enemy& owner = *gun.Owner().GetInParents<Enemy>();
    // Stops a tenth of a second before the warning ends, when the beam is already long but must
    // not hurt yet.
    RunSeconds(gun.warningTimeFT * GameController::FadeTime() - 0.1f);
    const Ref<EnemyLaser> laser = arena->GetInChildren<EnemyLaser>();
    EXPECT_FALSE(Ship().IsInPenalty());
    EXPECT_GT(laser->Owner().WorldScale().z, 100);

    ASSERT_TRUE(RunUntil([] { return Ship().IsInPenalty(); }, 15));
    // The beam runs down the screen from its position, and its z scale is its length: from 10, a
    // length of 12 ends at -2, where the ship is.
    EXPECT_NEAR(laser->Owner().Position().z - laser->Owner().WorldScale().z, shipPlace.z, 0.6f);
    // Holds the ship in the beam for eight seconds, long enough for a repeated drain to show.
    for (int frame = 0; frame < 8 * framesPerSecond; ++frame) {
        Ship().Owner().SetPosition(shipPlace);
        RunFrame();
    }
    // One drain adds a hundredth of the launch hit points; a second would bring the ratio to 1.02.
    EXPECT_NEAR(owner.currentHitPoint / owner.launchHitPoint, 1.01, 1e-3);

    owner.Owner().SetActive(false);
    EXPECT_FALSE(laser->Owner().IsActiveSelf());
}

TEST_F(EnemyWeaponsTest, ALaserStopsAtTheFirstRockInItsWay)
{
    EnemyWeapons& gun = Arm(EnemiesTag::enemyFleet_plane2_Assaulter, {0, 0, 10});
    gun.lifeTimeFT = 12;
    const Ref<Enemy> rock = Place(EnemiesTag::enemyAsteroidMiddle, {0, 0, 4});
    // Given before the rock sets itself up, so that it outlasts the beam and goes on shielding the
    // ship.
    rock->baseHitPoint = 1e9;
    RunSeconds((gun.warningTimeFT + 1) * GameController::FadeTime());
    const Ref<EnemyLaser> laser = arena->GetInChildren<EnemyLaser>();
    ASSERT_TRUE(laser);
    const float reachedZ = laser->Owner().Position().z - laser->Owner().WorldScale().z;
    // With the gun at 10 and the rock still at 4, the beam has to end between 2 and 9: not far
    // past the rock, but well clear of the gun.
    EXPECT_GT(reachedZ, rock->Owner().Position().z - 2);
    EXPECT_LT(reachedZ, laser->Owner().Position().z - 1) << "it leaves its own gun";
    EXPECT_FALSE(RunUntil([] { return Ship().IsInPenalty(); }, 3 * framesPerSecond));
}

} // namespace
} // namespace outgrow
