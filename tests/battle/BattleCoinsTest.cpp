/*
 * Follows battle coins from the boxes that hold them to the fund they are paid into. The draws add
 * to a scheduled number, which the tests take out and reset with std::exchange so that the next
 * draw starts from zero. The payment is checked at two moments, since the saved fund is ahead of
 * the displayed one while coins are still arriving.
 */
#include "battle/BattleCoins.h"

#include "economy/RareCoin.h"
#include "tests/support/GameTest.h"

namespace outgrow {
namespace {

using Game = GameController;
using Box = Game::COINBOX_TYPE;
using BattleCoinsTest = GameTest;

TEST_F(BattleCoinsTest, BoxesHoldOneCoinUntilTheFirstGift)
{
    for (const auto& [box, least, most] : {std::tuple{Box::Normal, 4, 5}, {Box::Progress, 3, 6}, {Box::Boss, 22, 25}}) {
        Game::stats.giftAdItemNum = 0;
        EXPECT_EQ(Game::RND_GetBattlCoinNum(box), 1);

        Game::stats.giftAdItemNum = 1;
        // Both ends of the range have to turn up. If the four values of a progress box are equally
        // likely, a hundred draws miss a given end with a chance of 0.75^100, about 3e-13.
        std::array<int, 100> counts{};
        std::ranges::generate(counts, [&] { return Game::RND_GetBattlCoinNum(box); });
        EXPECT_EQ(std::ranges::min(counts), least);
        EXPECT_EQ(std::ranges::max(counts), most);
    }
}

TEST_F(BattleCoinsTest, TheLotteryWaitsForAFirstBoxAndSkipsBossMaps)
{
    const auto drawForAMinute = [] {
        for (int frame = 0; frame < 3600; ++frame)
            Game::DrawCoinBoxLotPerUpdateInBattle();
        return std::exchange(Game::scheduledBattleCoinNum, 0);
    };
    Game::coinBoxRate = 2;
    EXPECT_EQ(drawForAMinute(), 0);
    // From here one condition changes at a time: an earlier box, no boss map and a rate above zero
    // are all needed for a draw to succeed.
    Game::stats.coinBoxAppeared = 1;
    Game::isBossMap = true;
    EXPECT_EQ(drawForAMinute(), 0);
    Game::isBossMap = false;
    EXPECT_EQ(drawForAMinute(), 1);

    EXPECT_EQ(Game::GetAdRewardCoinNum(), 11);
    Game::coinBoxRate = 0;
    EXPECT_EQ(drawForAMinute(), 0);
    EXPECT_GE(Game::GetAdRewardCoinNum(), 14);
}

TEST_F(BattleCoinsTest, AZoneGivesItsProgressBoxOnce)
{
    Game::PRNG_SetProgressBonusCoinNum(5);
    EXPECT_EQ(std::exchange(Game::scheduledBattleCoinNum, 0), 1);
    // The zone's box must be remembered across a restart, not just within the session.
    Relaunch();
    Game::PRNG_SetProgressBonusCoinNum(5);
    EXPECT_EQ(Game::scheduledBattleCoinNum, 0);
}

TEST_F(BattleCoinsTest, EveryCoinPaysItsFundEvenBeyondThePoolsSprites)
{
    constexpr int coins = 300;
    // Worked out before the payment, which changes the fund.
    const double fund = Game::Fund_Univ + coins * Game::PerkedBattleCoinValue();
    const int rareCoins = RareCoin::Num(RareCoin::STAT::Current) + 4;
    Game::battleCoinNum = coins;
    Game::AddBattleCoinsToFund();
    EXPECT_DOUBLE_EQ(Game::GetDouble(SaveKeys::FUND_KEY), fund) << "saved before the coins arrive";
    EXPECT_LT(Game::displayingFund, fund) << "shown as they arrive";
    RunSeconds(4);
    EXPECT_DOUBLE_EQ(Game::displayingFund, fund);

    EXPECT_EQ(Game::battleCoinNum, 0);
    // Four of the 300 coins also count as rare coins and leave 296 in this statistic, while the
    // fund is paid for the full 300.
    EXPECT_EQ(Game::stats.totalNumberOfBattleCoins, coins - 4);
    EXPECT_EQ(RareCoin::Num(RareCoin::STAT::Current), rareCoins);
    EXPECT_DOUBLE_EQ(Game::GetDouble(SaveKeys::FUND_KEY), fund);
}

} // namespace
} // namespace outgrow
