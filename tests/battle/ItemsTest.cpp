/*
 * Drops items and coins into an arena and checks what they give, how they are lost and what a
 * reused object may carry over. Things dropped at the ship's position are picked up within a few
 * frames, while outOfReach keeps them away from it. Drop is for items with a kind, and DropFund is
 * for cubes and coins that carry a score. Effects are read from the controller's static counters
 * after some frames have run.
 */
#include "battle/Items.h"

#include "battle/CoinFall.h"
#include "battle/PowIcon.h"
#include "core/PrefabAtlas.h"
#include "game/BattleManager.h"
#include "tests/enemies/ArenaTest.h"

namespace outgrow {
namespace {

using Game = GameController;

const Vec3 outOfReach{4, 0, 6};

class ItemsTest : public ArenaTest {
protected:
    static Vec3 NearShip(Vec3 offset = {}) { return Game::player->Position() + offset; }

    static Ref<Items> Drop(ItemType kind, Vec3 offset = {}, double score = 0)
    {
        const auto item = PrefabAtlas::Spawn<Items>(CoinsTag::G_Coin, NearShip(offset));
        item->Initialize(kind, score);
        return item;
    }

    static Ref<CoinFall> DropFund(CoinsTag tag, Vec3 position, double score)
    {
        const auto fund = PrefabAtlas::Spawn<CoinFall>(tag, position);
        fund->giveScore = score;
        // A zero direction keeps a launch from carrying the coin away from where the test put it.
        fund->initDirection = {};
        return fund;
    }
};

TEST_F(ItemsTest, EachKindRaisesItsLevelOnce)
{
    Game::myPow_Unv[POW_TYPE::Size].neededLv = 20;
    // The references stay bound to the game's own counters, so `level` shows the new value after
    // the pick-up, while `before` has to be a copy.
    const std::tuple<ItemType, const int&, int> cases[] = {
        {ItemType::FireRateUp, Game::playerFireRateLevel_InBattle, 1},
        {ItemType::SizeUp, Game::playerSizeLevel_InBattle, 2},
        {ItemType::ShotPowUp, Game::playerShotDamageLevel_InBattle, 2},
        {ItemType::WeaponGradeUp, Game::playerWeaponGradeLevel_InBattle, 1},
        {ItemType::CarryOverSizeUp, Game::playerSizeLevel_InBattle, 1},
        {ItemType::CarryOverPowUp, Game::myPow_Unv[POW_TYPE::BPower].level, 1},
        {ItemType::CarryOverTimeExtender, Game::myPow_Unv[POW_TYPE::TimeExtend].level, 1},
    };
    for (const auto& [kind, level, gain] : cases) {
        const int before = level;
        const double score = Game::currentScore;
        Drop(kind, {}, 5);
        RunFrames(3);
        EXPECT_EQ(level, before + gain) << NameOf(kind);
        EXPECT_EQ(Game::currentScore.Get(), score + 5) << NameOf(kind);
    }
}

TEST_F(ItemsTest, FireRateAtItsLimitOnlyScores)
{
    Game::SetPlayerFireRateLevel(Game::playerFireRateLevelUpperLim);
    Drop(ItemType::FireRateUp, {}, 7);
    RunFrames(2);
    EXPECT_EQ(Game::currentScore.Get(), 7);
    // No icon may appear on the ship when nothing was raised, though the score of 7 is still paid.
    EXPECT_FALSE(Game::player->GetInChildren<PowIcon>());
}

TEST_F(ItemsTest, AGiftArmsItselfAtEveryUse)
{
    for (int count = 1; count <= 2; ++count) {
        // Spawned without the Initialize call that Drop makes, so the gift has to be ready from
        // the spawn alone, the second time as well.
        PrefabAtlas::Spawn(CoinsTag::item_viewAd, NearShip());
        RunFrames(3);
        EXPECT_EQ(Game::stats.giftAdItemNum, count);
    }
}

TEST_F(ItemsTest, ALostItemTakesItsSignBoardAlong)
{
    const auto item = Drop(ItemType::SizeUp, outOfReach);
    const Ref<PowIcon> sign = item->Owner().GetInChildren<PowIcon>();
    RunSeconds(3);
    // The sign must last as long as its item stays in play, or its absence at the end would prove
    // nothing.
    ASSERT_TRUE(sign);

    item->Owner().SetPosition({0, 0, -9});
    RunFrames(2);
    EXPECT_FALSE(item->Owner().IsActive());
    EXPECT_FALSE(sign);
}

TEST_F(ItemsTest, OnlyOrdinaryKindsStandUnderASign)
{
    const std::pair<ItemType, bool> cases[] = {
        {ItemType::SizeUp, true},
        {ItemType::BoostShield, true},
        {ItemType::CarryOverSizeUp, false},
        {ItemType::TutorialMove, false},
    };
    for (const auto& [kind, hasSign] : cases) {
        const auto item = Drop(kind, outOfReach);
        // No frame has run since the drop, so the sign must exist as soon as Initialize returns.
        EXPECT_EQ(static_cast<bool>(item->Owner().GetInChildren<PowIcon>()), hasSign) << NameOf(kind);
        item->Owner().SetActive(false);
    }
}

TEST_F(ItemsTest, TheOnlyDoorOpensAfterAnUnbrokenSecond)
{
    BattleManager& battle = *BattleManager::Instance;
    const auto door = Drop(ItemType::Door);
    RunSeconds(0.7f);
    // While one door is open, a second one turns into another kind.
    EXPECT_NE(Drop(ItemType::Door, outOfReach)->Kind(), ItemType::Door);
    EXPECT_EQ(battle.openedDoorNum, 1);

    // Leaving for two frames must restart the clock. Otherwise 0.7 + 0.7 seconds would already
    // count as 1.4 and open the door, but it takes the last 0.4 to make an unbroken 1.1.
    door->Owner().SetPosition(NearShip(outOfReach));
    RunFrames(2);
    door->Owner().SetPosition(NearShip());
    RunSeconds(0.7f);
    EXPECT_FALSE(battle.HasReturnedAlive());
    RunSeconds(0.4f);
    EXPECT_TRUE(battle.HasReturnedAlive());
    EXPECT_EQ(battle.openedDoorNum, 0);
}

TEST_F(ItemsTest, ACubeIsNeverLostButACoinIs)
{
    DropFund(CoinsTag::G_Cube, {40, 3, 2}, 12);
    const auto coin = DropFund(CoinsTag::coin8Bit, {5, 0, 14}, 100);
    RunFrames(1);
    // Two things were dropped, but only the cube is counted here.
    EXPECT_EQ(CoinFall::currentFundItemInstanceNum, 1);

    EXPECT_TRUE(RunUntil([&] { return CoinFall::currentFundItemInstanceNum == 0 && !coin->Owner().IsActive(); }, 720));
    // Exactly the cube's 12, so the lost coin's 100 was not paid. The coin shows up as uncollected
    // instead.
    EXPECT_EQ(Game::currentScore.Get(), 12);
    EXPECT_EQ(Game::battleCoinNum, 0);
    EXPECT_EQ(Game::gameProgress.uncollectedBattleCoin, 1);
}

TEST_F(ItemsTest, ACubeIsCountedAndCreditedOnce)
{
    DropFund(CoinsTag::G_Cube, NearShip(), 1)->Owner().SetActive(false);
    EXPECT_EQ(CoinFall::currentFundItemInstanceNum, 0);

    LeaveBattle();
    BattleManager& battle = *BattleManager::Instance;
    const double score = Game::currentScore;
    DropFund(CoinsTag::G_Cube, {}, 30);
    DropFund(CoinsTag::G_Cube, battle.scoreItemTarget->Position(), 4);
    RunFrames(2);
    // Away from the target a cube goes into the pooled fund, and at the target it goes into the
    // score. Paying either one twice would show in one of these two sums.
    EXPECT_EQ(battle.WithdrawPooledFund(), 30);
    EXPECT_EQ(Game::currentScore.Get(), score + 4);
    EXPECT_EQ(CoinFall::currentFundItemInstanceNum, 0);
}

TEST_F(ItemsTest, AContainersCoinsCarryNoOldScore)
{
    // Collecting these first leaves used coins behind, each with a score of 100. If the
    // container's coins kept such a score, the total would rise above 400.
    for (int i = 0; i < 4; ++i)
        DropFund(CoinsTag::coin8Bit, NearShip(), 100);
    RunFrames(2);
    ASSERT_EQ(Game::battleCoinNum, 4);

    Game::SpawnRareCoinInBattle(*Game::player);
    RunSeconds(3);
    EXPECT_GT(Game::battleCoinNum, 4);
    EXPECT_EQ(Game::currentScore.Get(), 400);
}

} // namespace
} // namespace outgrow
