/*
 * Checks the levels and loadouts of the weapons as plain functions, then their firing in a running
 * battle. The battle tests call Fly first and then set the loadout or grade they need, because
 * both are static state that the gun reads as it fires. Timing is judged by fireCounter against
 * the audio clock, and bullets are found in the scene by their tag.
 */
#include "tests/player/ShipTest.h"

#include "game/PauseAndResumeBattle.h"
#include "player/PlayerBullet.h"

namespace outgrow {
namespace {

using enum SubweaponType;

class WeaponTest : public ShipTest {
protected:
    static constexpr double frame = 1.0 / framesPerSecond;

    /// Each of the next main-gun shots must fall within a frame of one steady grid on the audio clock.
    void ExpectShotsOnTheBeat(double seconds)
    {
        // Four beats last 240 / bgmBPM seconds and are shared by the slots of the magazine; at 171
        // beats a minute that is about 1.404 seconds for all slots. Tempo and slots are read once,
        // on entry, so a test must change them before it calls this.
        const double interval =
            4 * 60.0 / GameController::bgmBPM / PlayerWeapon::SlotsInMagazineCapacity(PlayerWeapon::BurstBoltsNum());
        const auto nextShot = [this] {
            RunUntil([before = Gun().fireCounter] { return Gun().fireCounter != before; });
            return Audio::Clock();
        };
        // Later shots are measured from this one and not from their predecessor, so a small error
        // in each interval adds up and fails. A shot can come only on a frame, hence the tolerance
        // of just over one.
        const double first = nextShot();
        for (int shot = 1; shot * interval < seconds; ++shot)
            ASSERT_NEAR(nextShot() - first, shot * interval, frame * 1.01) << "shot " << shot;
    }
};

TEST(WeaponLevelTest, EachGradeRaisesOnePartInTurn)
{
    // Six grades make a round, one for each part, and Buster_Harpoon gets none. Grade 8 is one
    // round and two more, so the first two kinds stand at 2. Grade 60 is ten rounds: None reaches
    // 10, while the five subweapons stop at 7.
    constexpr std::array kinds{F_Slasher_A, F_Three_B, B_VoidBomb, S_HomingR, S_Shuriken_L, None, Buster_Harpoon};
    const std::pair<int, std::array<int, 7>> cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0}}, {1, {1, 0, 0, 0, 0, 0, 0}}, {3, {1, 1, 1, 0, 0, 0, 0}},  {4, {1, 1, 1, 1, 0, 0, 0}},
        {6, {1, 1, 1, 1, 1, 1, 0}}, {8, {2, 2, 1, 1, 1, 1, 0}}, {60, {7, 7, 7, 7, 7, 10, 0}}};
    for (const auto& [grade, levels] : cases) {
        GameController::playerWeaponGradeLevel_InBattle = grade;
        for (size_t i = 0; i < kinds.size(); ++i)
            EXPECT_EQ(PlayerWeapon::WeaponLv(kinds[i]), levels[i]) << "grade " << grade << ", kind " << i;
    }
}

TEST(WeaponLevelTest, AUniverseAlwaysHasTheSameLoadout)
{
    const auto loadoutOf = [](int universe) {
        PlayerWeapon::PRNG_SetSubWeapon_Univ(universe);
        return PlayerWeapon::mySubWeaponTypes_Univ;
    };
    EXPECT_THAT(loadoutOf(0), testing::ElementsAre(F_Three_A, F_Three_B, B_WideLaser, S_HomingR, S_HomingL));
    std::set<std::array<SubweaponType, 5>> seen;
    // Counting down from 2147483647 to the next multiple of 1000 allows 647 universes at most, so
    // the loop ends even if some mix never comes up.
    for (int universe = std::numeric_limits<int>::max(); seen.size() < 27 && universe % 1000 != 0; --universe) {
        seen.insert(loadoutOf(universe));
        // The loadout is drawn anew on each call, so state carried over from one draw to the next
        // would show here.
        EXPECT_EQ(loadoutOf(universe), loadoutOf(universe));
    }
    EXPECT_EQ(seen.size(), 27) << "every mix of front, side and bomb occurs";
}

TEST_F(WeaponTest, TheMainGunKeepsTheTempoForAWholeTrack)
{
    Fly();
    ExpectShotsOnTheBeat(150);
}

TEST_F(WeaponTest, TheTempoReturnsAfterSlowMotionAPauseAndAChangeOfMusic)
{
    Fly();
    GameController::SetPlayerFireRateLevel(8);
    HoldFinger(2);
    const int atFullSpeed = Gun().fireCounter;
    RunSeconds(0.9f);
    const int shotsAtFullSpeed = Gun().fireCounter - atFullSpeed;
    LiftFinger();
    const int atSlowSpeed = Gun().fireCounter;
    // Without a finger the battle runs at an eighth of its speed, so 7.2 seconds must bring as
    // many shots as 0.9 did, give or take the one at the edge.
    RunSeconds(0.9f * 8);
    EXPECT_NEAR(Gun().fireCounter - atSlowSpeed, shotsAtFullSpeed, 1);
    // HoldFinger leaves the finger down, which keeps full speed for the check that follows.
    HoldFinger(0.5f);
    ExpectShotsOnTheBeat(5);

    PauseAndResumeBattle::Instance->Pause();
    const int atPause = Gun().fireCounter;
    RunSeconds(5.1f);
    EXPECT_EQ(Gun().fireCounter, atPause);
    PauseAndResumeBattle::Instance->Resume();
    ExpectShotsOnTheBeat(5);

    GameController::bgmBPM = 171;
    ExpectShotsOnTheBeat(5);
}

TEST_F(WeaponTest, TheSidesTakeTurns)
{
    Fly();
    PlayerWeapon::mySubWeaponTypes_Univ = {F_Three_A, F_Three_B, B_WideLaser, S_HomingR, S_HomingL};
    GameController::playerWeaponGradeLevel_InBattle = 5;
    // A period is three magazines. With 16 slots, say, it is 48 shots: the left missile leaves
    // when the counter stands at 23 and the right one at 47.
    const int period = 6 * PlayerWeapon::SlotsInMagazineCapacity(PlayerWeapon::BurstBoltsNum()) / 2;
    for (int volley = 0; volley < 3; ++volley) {
        ASSERT_TRUE(RunUntil([] { return !Shots(BulletsTag::HomingBolt).empty(); }));
        Object& missile = Shots(BulletsTag::HomingBolt).front()->Owner();
        const bool isRight = missile.Position().x > ShipPosition().x;
        EXPECT_EQ(Gun().fireCounter % period, (isRight ? period : period / 2) - 1);
        // The missile is put away so that the next wait ends at a new one and not at once at this
        // one.
        missile.SetActive(false);
    }
}

TEST_F(WeaponTest, ABombNeedsStockAPauseSinceTheLastAndAShipThatIsNotStunned)
{
    Fly();
    PlayerWeapon::mySubWeaponTypes_Univ[2] = B_BigMissile;
    GameController::playerWeaponGradeLevel_InBattle = 3;
    RunSeconds(1);
    for (int i = 0; i < 5; ++i)
        PlayerWeapon::AddBomb();
    // Five bombs were added, but the stock holds no more than two.
    ASSERT_EQ(PlayerWeapon::BombStockNum(), 2);

    Player().StartPenaltyTime(0.6f * GameController::realPlayerScaleMag, Axis::right);
    Press("Bomb");
    EXPECT_EQ(PlayerWeapon::BombStockNum(), 2);
    RunSeconds(1);
    Press("Bomb");
    // This press follows the last with no pause between, so it must neither use stock nor launch a
    // second missile.
    Press("Bomb");
    EXPECT_EQ(PlayerWeapon::BombStockNum(), 1);
    EXPECT_EQ(Shots(BulletsTag::BigBomb).size(), 1);

    RunUntil([] { return Shots(BulletsTag::BigBomb).empty(); });
    EXPECT_EQ(PlayerWeapon::BombStockNum(), 2) << "a missile that hits nothing comes back";
}

TEST_F(WeaponTest, TheSecondFingerFiresWithoutSteeringAndTheAutoShotEmptiesTheReservoir)
{
    Fly();
    const Vec3 start = ShipPosition();
    InputFeed::FingerDown(finger, touchPoint, Input::secondaryPointer);
    RunFrame();
    InputFeed::FingerMove(finger, touchPoint * 2.0f);
    RunSeconds(0.5f);
    LiftFinger();
    EXPECT_EQ(GameController::stats.tapFireCount, 1);
    EXPECT_EQ(ShipPosition(), start);

    EXPECT_FALSE(ScreenSurvey::FindControl("AutoShot"));
    GameController::gameProgress.isNoTouchSlow = false;
    Gun().UnlockTapStorm();
    RunSeconds(0.5f);
    Press("AutoShot");
    EXPECT_TRUE(RunUntil([] { return Gun().TapBoltNum() == 0; }));
    EXPECT_TRUE(RunUntil([] { return !Gun().IsAutoShot(); }));
    EXPECT_EQ(GameController::stats.tapFireCount, 1);
    EXPECT_FALSE(ScreenSurvey::FindControl("AutoShot"));
}

TEST_F(WeaponTest, AWeaponThatDrainsThePoolGoesOn)
{
    Fly();
    // No frame runs inside this loop, so no bolt can return to the pool before it is empty and
    // SpawnBullet gives nothing.
    while (Gun().SpawnBullet(Gun().Owner(), None, BulletsTag::Bolt)) {
    }
    const int before = Gun().fireCounter;
    RunSeconds(5);
    EXPECT_GT(Gun().fireCounter, before + 5);
    EXPECT_FALSE(Shots(BulletsTag::Bolt).empty());

    LeaveBattle();
    EXPECT_TRUE(Shots(BulletsTag::Bolt).empty());
}

} // namespace
} // namespace outgrow
