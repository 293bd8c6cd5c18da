/*
 * Sets up the player's allies and checks that they fight, take hits and turn up in the right
 * zones. In the arena tests an ally stands at a post and has to bring down an enemy, or a shield
 * is shot at. The battle tests mark shop items as purchased, launch whole battles and count the
 * allies in play. The last test asks for the ally numbers directly, without a battle.
 */
#include "economy/shop/ShopLedger.h"
#include "game/GameCallbacks.h"
#include "game/ProgressIndicator.h"
#include "player/FloatingParasol.h"
#include "player/PlayerBullet.h"
#include "player/ZoneAlly.h"
#include "tests/enemies/ArenaTest.h"
#include "universe/CharacterAnimator.h"

namespace outgrow {
namespace {

using enum ShopItem;

class AllyTest : public ArenaTest {
protected:
    Ref<Object> MakePost()
    {
        const Ref<Object> post = Scene::Create("Post", arena.Get());
        post->SetPosition({-3, 0, 3});
        return post;
    }

    /// Whether whatever stands at the post shoots down an enemy that is off to one side. Clears the post.
    bool Defends(Ref<Object> post)
    {
        const Ref<Enemy> enemy = Place(EnemiesTag::enemyScoutBug);
        // The enemy may be destroyed, which empties the reference, or merely switched off; both
        // count as shot down. The null check has to come first.
        const bool hasFallen = RunUntil([&] { return !enemy || !enemy->Owner().IsActive(); }, 15 * framesPerSecond);
        Destroy(post);
        // Gives shots still in flight time to go before the next ally is tried.
        RunSeconds(5);
        return hasFallen;
    }
};

TEST_F(AllyTest, EveryArmedVehicleShootsAnEnemyDown)
{
    using enum PropsTag;
    for (const PropsTag tag : {prop_Msec2_JetFighter, prop_AAM_Lauhcer, prop_Msec4_JetBomber, prop_Railgun,
                               prop_Msec04_StratosphericAirship, Prop_SpaceBattleShip, Prop_SpaceDreadnought}) {
        const Ref<Object> post = MakePost();
        PrefabAtlas::SpawnWithParent(post, tag, post->Position());
        EXPECT_TRUE(Defends(post)) << NameOf(tag);
    }
}

TEST_F(AllyTest, EveryArmedPersonShootsAnEnemyDown)
{
    using enum ChrAnimsTag;
    for (const ChrAnimsTag pose : {chrAnim_FiringGun, chrAnim_FiringRifle, chrAnim_FiringAntiMaterialRifle,
                                   chrAnim_FiringMinigun, chrAnim_FiringRocketLauncher, chrAnim_FlyingHeroRobot}) {
        const Ref<Object> post = MakePost();
        PrefabAtlas::SpawnWithParent<CharacterAnimator>(post, pose, post->Position())
            ->ShowUpActor(CharactersTag::chr_BoyA, false, false);
        EXPECT_TRUE(Defends(post)) << NameOf(pose);
    }
}

TEST_F(AllyTest, AShieldBurstsAtItsLastHitPoint)
{
    Visit(1, 12, 7);
    const auto shield = PrefabAtlas::SpawnWithParent<FloatingParasol>(arena, PropsTag::Prop_EarthShield, {0, 0, 5});
    shield->Init();
    // A zone above its home, it has shrunk with the world.
    ASSERT_EQ(shield->hitPoints, 5);
    // Two points and two bullets: the first leaves 1 and the shield stays, the second leaves 0 and
    // it goes.
    shield->hitPoints = 2;
    for (const bool shouldLast : {true, false}) {
        PrefabAtlas::SpawnWithParent(arena, BulletsTag::EnemyBullet, {0, 0, 8}, Euler(0, 180, 0));
        RunSeconds(2);
        EXPECT_EQ(shield->Owner().IsActive(), shouldLast);
    }
}

TEST_F(GameTest, ZoneAlliesComeInEveryBattleOfTheirZoneAndLeaveWithIt)
{
    for (const ShopItem item : {FW_ZoneId6_EarthShield, FW_ZoneId8_SpaceDreadnought})
        ShopLedger::saveData.SetActive(ShopRecord::SAVET::Purchased, item, true);
    GameController::gameProgress.isNoTouchSlow = false;
    GameController::goalMetasectorIndex_Univ = 12;
    GameController::highestSectorIndex_Univ = 100;
    // The second round shows that a battle does not use up the purchase.
    for (int battle = 0; battle < 2; ++battle) {
        GameController::startMetaSectorIndexPlayerSelected = 6;
        LaunchBattle();
        // Extends the battle clock far beyond the test, so that the battle cannot end for lack of
        // time.
        GameController::rawTime_ExternalExtender += 1e9f;
        RunSeconds(2);
        const auto shields = Scene::FindAll<FloatingParasol>();
        ASSERT_EQ(shields.size(), 1u) << "battle " << battle;
        EXPECT_EQ(shields[0]->myName, FW_ZoneId6_EarthShield);
        LeaveBattle();
        RunSeconds(1);
        EXPECT_TRUE(Scene::FindAll<FloatingParasol>().empty());
    }
}

TEST_F(GameTest, ZoneAlliesStayAwayFromABattleThatFliesOnIntoTheirZone)
{
    // Counts both kinds, so one loop serves the rockets and the shield: rockets are bullets told
    // by their tag, shields have a type of their own.
    const auto alliesInPlay = [] {
        const auto rockets = std::ranges::count_if(Scene::FindAll<PlayerBullet>(), [](Ref<PlayerBullet> shot) {
            return shot->bulletTag == BulletsTag::prop_GiantRocket;
        });
        return rockets + std::ssize(Scene::FindAll<FloatingParasol>());
    };
    GameController::gameProgress.isNoTouchSlow = false;
    GameController::goalMetasectorIndex_Univ = 12;
    GameController::highestSectorIndex_Univ = 100;
    // Each battle starts one zone below the item's own: 4 for the rocket of zone 5, 5 for the
    // shield of zone 6.
    for (const auto& [item, startZone] : {std::pair{F_W_Msec5_GiantRocket, 4}, {FW_ZoneId6_EarthShield, 5}}) {
        SCOPED_TRACE(NameOf(item));
        ShopLedger::saveData.SetActive(ShopRecord::SAVET::Purchased, item, true);
        GameController::startMetaSectorIndexPlayerSelected = startZone;
        LaunchBattle();
        GameController::rawTime_ExternalExtender += 1e9f;
        const int zoneCount = alliesInPlay();

        // On through the next zone, as a boss's fall leads there, to where the rockets' first salvo is due.
        const int firstSector = GameController::GetSubSec0SectorIndexFromMetaSecIndex(startZone + 1);
        GameController::playerSizeLevel_InBattle = (startZone + 2) * GameController::myPow_Unv[POW_TYPE::Size].neededLv;
        const auto isJoined = [&] { return alliesInPlay() > zoneCount; };
        for (const int sector : {firstSector, firstSector + 1}) {
            // The request moves on by one sector, so the index is set one short. In the first pass
            // that is the last sector of the starting zone, and the step crosses the border.
            GameController::sectorIndex = sector - 1;
            GameController::isNewSectorRequested = true;
            EXPECT_FALSE(RunUntil(isJoined, 3 * framesPerSecond));
            ASSERT_EQ(GameController::CurrentZoneIndex(), startZone + 1);
            if (sector == firstSector)
                GameCallbacks::ExecuteWhenEnterZone();
        }
        // Unless the battle has got this far into the zone, the absence of rockets would prove
        // nothing.
        EXPECT_GT(ProgressIndicator::metaSectorProgressValue_MSec, 0.2f);
        EXPECT_FALSE(RunUntil(isJoined, 10 * framesPerSecond));
        LeaveBattle();
        // Takes the item back, or the next pass would run with both.
        ShopLedger::saveData.SetActive(ShopRecord::SAVET::Purchased, item, false);
    }
}

TEST(ZoneAllyTest, LevelsSwellTheirNumbersOnlyInTheirOwnZones)
{
    struct Case {
        ShopItem item;
        int zone, level, count;
    };
    // Below zone 5 the rocket yields 0 even at level 15, and in it 2 at level 0. At level 15 the
    // battleship still comes two zones above its own, with 11, while the dreadnought two zones up
    // yields 0.
    for (const Case& c : {Case{F_W_Msec5_GiantRocket, 4, 15, 0}, Case{F_W_Msec5_GiantRocket, 5, 0, 2},
                          Case{F_W_Msec5_GiantRocket, 6, 4, 0}, Case{FW_ZoneId6_EarthShield, 7, 15, 2},
                          Case{FW_ZoneId7_SpaceBattleShip, 9, 15, 11}, Case{FW_ZoneId8_SpaceDreadnought, 10, 15, 0}})
        EXPECT_EQ(ZoneAlly::Of(c.item).Count(c.zone, c.level), c.count) << NameOf(c.item) << " in " << c.zone;
}

} // namespace
} // namespace outgrow
