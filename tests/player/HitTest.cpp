/*
 * Fires chosen shots at motionless enemies and checks how much damage arrives, whom it reaches and
 * what is left behind. SetUpRange has to come first: it starts a battle and silences the ship's
 * own guns, which would spoil the sums. Targets are then placed ahead of the gun or off to the
 * side, shots are spawned, and DamageTo reads what has added up on an enemy.
 */
#include "tests/player/ShipTest.h"

#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "enemies/Enemy.h"
#include "player/weapons/PlayerStuckHarpoon.h"

namespace outgrow {
namespace {

using enum SubweaponType;

/// The guns are silent, and no hit is critical.
class HitTest : public ShipTest {
protected:
    void SetUpRange(int harpoonStock = 0)
    {
        Fly();
        GameController::gameProgress.busterWeaponStocks[1] = harpoonStock;
        // Switched off and on after the stock is set, so that the gun sets itself up with it.
        Gun().Owner().SetActive(false);
        Gun().Owner().SetActive(true);
        Player().SetFireArmsActive(false);
        GameController::additionalCriticalRate_InBattle = -1;
        RunSeconds(3);
    }

    /// An enemy that stands still and never applies its damage, so that the damage adds up.
    static Enemy& Target(Vec3 position)
    {
        Object& body = Instantiate(*LoadTemplate("Prefabs/Enemies/enemyScoutBug"));
        body.ForEachInChildren<Behaviour>([](Behaviour& behaviour) { behaviour.SetEnabled(false); });
        // The colliders go back on last, for without them no shot could hit.
        body.ForEachInChildren<Collider>([](Collider& collider) { collider.SetEnabled(true); });
        body.SetPosition(position);
        return body.Require<Enemy>();
    }

    /// In units of a plain bolt's damage.
    static double DamageTo(const Enemy& enemy)
    {
        // Damage piles up as a negative difference, hence the sign. Dividing out the multipliers
        // leaves the shot's own number: a givingDamage of 3 reads as 3.
        return -enemy.differenceHitPoint / (GameController::GetShotDamageMultiplier() * UtilityTool::GetSizeEffect());
    }

    static PlayerBullet& Shoot(SubweaponType type)
    {
        return *Gun().SpawnBullet(Gun().Owner(), type,
                                  type == None ? BulletsTag::Bolt : PlayerWeapon::GetBulletFrom(type));
    }
};

TEST_F(HitTest, WhatAShotDoesToTwoEnemiesInARow)
{
    SetUpRange();
    const struct {
        SubweaponType type;
        double damage;
        bool isFirstAdamant;
        double toFirst, toSecond;
        int charge;
    } cases[] = {
        {None, 3, false, 3, 0, 1},
        {None, 0.001, false, 0, 0, 0},
        {F_AccelatingBolt_A, 3, false, 3, 3, 2},
        {F_Slasher_A, 1024, true, 2, 0, 1},
    };
    // The plain bolt stops at the first enemy, while F_AccelatingBolt_A goes through both. The
    // charge grows by one for an enemy hurt, so by 2 for the latter and by 0 for a hit of 0.001.
    // Of 1024, an adamant enemy feels 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Enemy& first = Target({0, 0, 4});
        Enemy& second = Target({0, 0, 8});
        first.isAdamant = c.isFirstAdamant;
        Gun().busterWeaponChargeCount = 0;
        Shoot(c.type).givingDamage = c.damage;
        RunSeconds(3);
        EXPECT_NEAR(DamageTo(first), c.toFirst, 1e-6);
        EXPECT_NEAR(DamageTo(second), c.toSecond, 1e-6);
        EXPECT_EQ(Gun().busterWeaponChargeCount, c.charge);
        Destroy(first.Owner());
        Destroy(second.Owner());
        RunFrame();
    }
}

TEST_F(HitTest, AShotFiredPointBlankHitsWithItsOwnDamage)
{
    SetUpRange();
    const Enemy& enemy = Target({0, 0, 8});
    for (int shot = 0; shot < 6; ++shot) {
        // Spawned inside the enemy, so a hit dealt at once would miss the damage assigned here.
        // The six shots give 10 + 11 + 12 + 13 + 14 + 15 = 75.
        Gun().SpawnBullet(enemy.Owner(), None, BulletsTag::Bolt)->givingDamage = 10 + shot;
        RunFrames(7);
    }
    EXPECT_NEAR(DamageTo(enemy), 75, 1e-6);
}

TEST_F(HitTest, ABigBlastWeakensWithDistanceAndClearsEnemyShots)
{
    SetUpRange();
    const Enemy& struck = Target({0, 0, 8});
    const Enemy& near = Target({3, 0, 8});
    const Enemy& far = Target({5, 0, 14});
    const Ref<Object> enemyShot = PrefabAtlas::Spawn(BulletsTag::EnemyBullet, {-3, 0, 8});
    // Holds the shot still, so that it cannot fly off before the blast reaches it.
    enemyShot->Require<BaseBullet>().SetEnabled(false);
    const int stock = PlayerWeapon::BombStockNum();
    Shoot(B_BigMissile);
    RunSeconds(4);

    EXPECT_THAT(DamageTo(struck), testing::AllOf(testing::Gt(32), testing::Lt(64)));
    // Three units off, between 12.8 and 32 arrive, less than the struck enemy takes; nearly 8
    // units off, nothing does.
    EXPECT_THAT(DamageTo(near), testing::AllOf(testing::Gt(64 * 0.2), testing::Lt(32)));
    EXPECT_EQ(DamageTo(far), 0);
    EXPECT_FALSE(enemyShot->IsActive());
    EXPECT_EQ(PlayerWeapon::BombStockNum(), stock);
}

TEST_F(HitTest, AHomingShotWhoseTargetIsGoneFindsAnother)
{
    SetUpRange();
    const Enemy& doomed = Target({-3, 0, 12});
    Shoot(S_HomingR);
    RunFrames(5);
    Destroy(doomed.Owner());
    // The shot has to live through five frames without its target before another enemy appears.
    RunFrames(5);
    const Enemy& next = Target({3, 0, 10});
    RunSeconds(4);
    EXPECT_NEAR(DamageTo(next), 4, 1e-6);
}

TEST_F(HitTest, TheWideLaserBurnsAllInItsWayOnceItHasWarmedUp)
{
    SetUpRange();
    const Enemy& near = Target({0, 0, 4});
    const Enemy& far = Target({0.5f, 0, 13});
    const Enemy& aside = Target({4, 0, 8});
    PlayerWeapon::mySubWeaponTypes_Univ[2] = B_WideLaser;
    Gun().ReleaseBomb();
    RunSeconds(1.9f * GameController::FadeTime());
    EXPECT_EQ(DamageTo(near), 0);
    RunSeconds(10);

    EXPECT_NEAR(DamageTo(near), 5 * 16, 8);
    // The nearer enemy does not shield the one behind it, and half a unit to the side is still
    // within the beam.
    EXPECT_EQ(DamageTo(far), DamageTo(near));
    EXPECT_EQ(DamageTo(aside), 0);
}

TEST_F(HitTest, ACloneMadeDuringTheWideLaserDoesNotKeepItsGlow)
{
    SetUpRange();
    const auto glows = [] {
        const auto systems = Scene::FindAll<ParticleSystem>();
        return std::ranges::count_if(
            systems, [](Ref<ParticleSystem> system) { return system->Owner().name.starts_with("vfxChargingLaser"); });
    };
    PlayerWeapon::mySubWeaponTypes_Univ[2] = B_WideLaser;
    Gun().ReleaseBomb();
    RunSeconds(1);
    Player().CloneSelf();
    // The clone is made from a ship that is glowing; a copied glow would make two here and might
    // stay on after the laser ends.
    EXPECT_EQ(glows(), 1);
    RunSeconds(10);
    EXPECT_EQ(glows(), 0);
}

TEST_F(HitTest, TheVoidBombComesToRestAndGrinds)
{
    SetUpRange();
    const Ref<PlayerBullet> bomb = Shoot(B_VoidBomb);
    RunSeconds(3.5f);
    EXPECT_EQ(bomb->rg->velocity, Vec3(0));
    // Placed after the bomb has stopped, so the damage comes from the resting bomb and not from
    // its flight.
    const Enemy& enemy = Target(bomb->Owner().Position() + Axis::right * 1.5f);
    RunSeconds(3);
    EXPECT_GE(DamageTo(enemy), 3 * 8);
}

TEST_F(HitTest, EachHarpoonFiresThoseAlreadyStuckAndTheyGoWithTheirEnemy)
{
    SetUpRange(2);
    const Enemy& enemy = Target({0, 0, 6});
    // Totals in hits of 32. The four shots add 2, 3, 4 and 4, levelling off once the stock of 2
    // limits how many harpoons stay stuck.
    for (const int strikes : {2, 5, 9, 13}) {
        Shoot(Buster_Harpoon);
        RunSeconds(2);
        EXPECT_NEAR(DamageTo(enemy), strikes * 32, 1e-6);
    }
    EXPECT_EQ(Scene::FindAll<PlayerStuckHarpoon>().size(), 2);
    enemy.Owner().SetActive(false);
    RunFrame();
    EXPECT_FALSE(enemy.Owner().GetInChildren<PlayerStuckHarpoon>(Search::All));
}

TEST_F(HitTest, AnAbsurdHarpoonStockCostsNoMemory)
{
    // Slots reserved by this stock would number two billion, and adding one to it would overflow
    // an int.
    SetUpRange(std::numeric_limits<int>::max());
    Target({0, 0, 6});
    Shoot(Buster_Harpoon);
    RunSeconds(2);
    EXPECT_EQ(Scene::FindAll<PlayerStuckHarpoon>().size(), 1);
}

TEST_F(HitTest, ARingOfOneSlotKeepsAndFiresNoHarpoon)
{
    SetUpRange(0);
    const Enemy& enemy = Target({0, 0, 6});
    Shoot(Buster_Harpoon);
    RunSeconds(2);
    // One hit, where the first shot with a stock of 2 makes two.
    EXPECT_NEAR(DamageTo(enemy), 32, 1e-6);
    EXPECT_TRUE(Scene::FindAll<PlayerStuckHarpoon>().empty());
}

} // namespace
} // namespace outgrow
