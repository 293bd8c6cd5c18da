/*
 * Exercises the bought skills and the choice of buster weapon, including what survives a battle, a
 * restart or a damaged save. A skill has to be purchased, opened by its timer and charged before
 * it can be used, and Open does these in order. Using one raises static battle levels of the
 * controller, which must return to their old values when the effect ends. The tests therefore take
 * the levels before and after and compare them.
 */
#include "battle/BattleItemManager.h"
#include "battle/BusterWeaponStock.h"
#include "economy/GiftTimer.h"
#include "tests/support/GameTest.h"

namespace outgrow {
namespace {

using Game = GameController;

class SkillsTest : public GameTest {
protected:
    static BattleItemManager& Skills() { return *BattleItemManager::Instance; }

    /// Buys a skill, and fills its stock.
    SkillDescription& Open(ItemType type)
    {
        SkillDescription& skill = Skills().GetDescription(type);
        CoinShopMenu::Instance->saveData.SetActive(CoinShopMenu::SAVET::Purchased, skill.Facts().item, true);
        // Buying does not open the timer at once, so frames have to run before the charge.
        EXPECT_TRUE(RunUntil([&] { return skill.MyTimer().isOpend; }, 20));
        // Nine is more than the stock holds at first, and the charge stops at the maximum of 3.
        Skills().ChargeAllSkill(9);
        return skill;
    }
};

TEST_F(SkillsTest, PricesGrowAndSaturate)
{
    EXPECT_EQ(Skills().Price(1), 0);
    SkillDescription& hellfire = Open(ItemType::Skill_Hellfire);
    for (const auto& [price, stock] : {std::pair{4, 3}, {6, 4}, {7, 6}, {9, 7}}) {
        // The first row is the skill as bought, since the level is added after the checks.
        EXPECT_EQ(Skills().Price(1), price);
        EXPECT_EQ(hellfire.MyTimer().CurrentMaxPermissionNum(), stock);
        hellfire.AddLevel(SkillLevelType::MaxStock, 1);
    }
    EXPECT_EQ(hellfire.NextLevelText(SkillLevelType::Duration), "+19%");
    EXPECT_EQ(hellfire.NextLevelText(SkillLevelType::Interval), "-11%");

    for (const int level : {100, 400}) {
        // The price stops at the largest int instead of wrapping round to a negative one.
        hellfire.SetLevel(SkillLevelType::Duration, level);
        EXPECT_EQ(Skills().Price(1), std::numeric_limits<int>::max());
    }
}

TEST_F(SkillsTest, UsesStackAndRunOneClockDownTogether)
{
    const Gift& stock = Open(ItemType::Skill_Hellfire).MyTimer();
    Skills().UseHellfire();
    // The attempt above must cost nothing.
    EXPECT_EQ(stock.CurrentPermissions(), 3) << "outside a battle";

    LaunchBattle();
    RunSeconds(1);
    const int limit = Game::playerFireRateLevelUpperLim;
    const int level = Game::playerFireRateLevel_InBattle;
    Press("Hellfire/Use");
    // The button and this call each spend one of the 3 uses, and together they raise the fire rate
    // by 30. Both end at the same moment, 5 seconds later.
    Skills().UseHellfire();
    EXPECT_EQ(stock.CurrentPermissions(), 1);
    EXPECT_EQ(Game::playerFireRateLevel_InBattle, level + 30);

    const double start = Time::Now();
    ASSERT_TRUE(RunUntil([] { return BattleItemManager::currentHellfireNum == 0; }, 3000));
    EXPECT_NEAR(Time::Now() - start, 5, 0.1);
    EXPECT_EQ(Game::playerFireRateLevelUpperLim, limit);
}

TEST_F(SkillsTest, ARunningSkillGoesOnInTheNextBattle)
{
    Open(ItemType::Skill_G_Growth);
    Open(ItemType::Skill_Hellfire);
    const auto levels = [] {
        return std::array{Game::playerSizeLevel_InBattle, Game::playerFireRateLevel_InBattle,
                          Game::playerFireRateLevelUpperLim, BattleItemManager::currentHellfireNum};
    };
    LaunchBattle();
    const auto plain = levels();
    Skills().UseGiant();
    Skills().UseHellfire();
    const auto raised = levels();
    ASSERT_GT(raised[0], plain[0]);

    LeaveBattle();
    // The effects are off outside a battle and their time stands still: after 40 seconds the next
    // battle begins with the raised levels again.
    RunSeconds(40);
    EXPECT_EQ(levels(), plain);
    LaunchBattle();
    EXPECT_EQ(levels(), raised);
    Skills().ExpireAllSkillEffects();
    RunFrames(2);
    EXPECT_EQ(levels(), plain);
}

TEST_F(SkillsTest, DamagedRecordsAreRepaired)
{
    // One record for several skills, with a stock level below zero. After the restart each skill
    // has its record again, the valid duration level is kept and the stock is back at its lowest
    // size of 3.
    Preferences::SetString(BattleItemManager::SAVE_DATA_KEY,
                           R"({"skillLevelData":[{"type":13,"durationLevel":4,"intervalLevel":0,"stockLevel":-9}]})");
    Game::gameProgress.currentBusterWeaponIndex = 5;
    Game::SaveGameProgress();
    Relaunch();

    const SkillDescription& hellfire = Skills().GetDescription(ItemType::Skill_Hellfire);
    EXPECT_EQ(Skills().saveData.skillLevelData.size(), SkillFacts::all.size());
    EXPECT_NEAR(hellfire.CurrentDurationSec(), 20, 0.01);
    EXPECT_EQ(hellfire.CurrentMaxStock(), 3);
    EXPECT_EQ(Game::gameProgress.currentBusterWeaponIndex, 0);
}

TEST_F(SkillsTest, TheBusterChoiceSkipsKindsWithoutStock)
{
    const int& chosen = Game::gameProgress.currentBusterWeaponIndex;
    BusterWeaponStock::AddBusterWeaponStock(BusterWeaponStock::NAME::Unknown3, 1);
    RunSeconds(1);
    // Unknown3 has stock and is still not offered.
    EXPECT_FALSE(ScreenSurvey::FindControl("BusterWeapon")) << "there is nothing to choose from";
    // The component may be inactive while its button is hidden, so the search has to include such
    // objects.
    Scene::FindFirst<BusterWeaponStock>(Search::All)->ToggleWeapon();
    EXPECT_EQ(chosen, 0);

    BusterWeaponStock::AddBusterWeaponStock(BusterWeaponStock::NAME::Harpoon1, 2);
    // The first stock of a usable weapon selects it without a press.
    EXPECT_EQ(chosen, 1);
    RunFrames(2);
    Press("BusterWeapon");
    // The toggle passes over Unknown3 and returns to index 0.
    EXPECT_EQ(chosen, 0);
}

} // namespace
} // namespace outgrow
