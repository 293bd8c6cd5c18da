/*
 * Follows the two currencies through their books, their counters and their storage. Each change
 * goes into the running balance, into a total of income or spending, and into the category it
 * names. The displayed number trails behind and needs time to catch up, so tests run for some
 * seconds before reading it, and relaunch to see what was kept.
 */
#include "economy/RareCoin.h"

#include "economy/PurchaseInGame.h"
#include "engine/storage/SaveTable.h"
#include "game/GameController.h"
#include "tests/support/GameTest.h"

namespace outgrow {
namespace {

using RareCoinTest = GameTest;
using STAT = RareCoin::STAT;
constexpr auto soul = RareCoin::CURRENCY::Soul;

TEST_F(RareCoinTest, ChangesAreBookedCountedOutAndKept)
{
    RareCoin::Add(20, STAT::Dropped);
    // Spending is booked as a negative number, so the balance is 15 while the income stays at 20
    // and the used total is -5.
    RareCoin::Add(-5);
    RareCoin::Add(soul, 10, STAT::Achieved);
    EXPECT_EQ(RareCoin::displayingRareCoinNum, 0);
    RunSeconds(3);
    EXPECT_EQ(RareCoin::displayingRareCoinNum, 15);
    EXPECT_EQ(RareCoin::DisplayingSoulCoinNum(), 10);

    Relaunch();
    EXPECT_EQ(RareCoin::Num(STAT::Current), 15);
    EXPECT_EQ(RareCoin::Num(STAT::TotalIncome), 20);
    EXPECT_EQ(RareCoin::Num(STAT::UsedTotal), -5);
    EXPECT_EQ(RareCoin::Num(STAT::Dropped), 20);
    EXPECT_EQ(RareCoin::Num(soul, STAT::Achieved), 10);

    RareCoin::Add(soul, -3, STAT::UsedToBuyRefunfableAd);
    RareCoin::SetUpSoulChamber_Univ();
    // Setting up the chamber empties the balance of 7 souls.
    EXPECT_EQ(RareCoin::Num(soul, STAT::Current), 0);
    EXPECT_EQ(RareCoin::DisplayingExcitedSoulNumString(), "10");
}

TEST_F(RareCoinTest, BalancesNeverWrapRound)
{
    RareCoin::Add(INT_MAX, STAT::Achieved);
    // The second addition would overflow an int, so the balance, the income and the category must
    // all stop at INT_MAX.
    RareCoin::Add(INT_MAX, STAT::Achieved);
    RunSeconds(1);
    // The second change moves nothing, and its count ends on the balance that the first was counting toward.
    EXPECT_EQ(RareCoin::displayingRareCoinNum, INT_MAX);
    for (const STAT stat : {STAT::Current, STAT::TotalIncome, STAT::Achieved})
        EXPECT_EQ(RareCoin::Num(stat), INT_MAX);
}

TEST_F(RareCoinTest, AnUnreadableVaultIsSetAside)
{
    RareCoin::Add(9);
    // Text that cannot be read replaces the saved 9. The balance starts again from 0, and the text
    // itself is kept as a single entry among the records set aside.
    Preferences::SetString("RareCoin_KEY", "scribble");
    Relaunch();
    EXPECT_EQ(RareCoin::Num(STAT::Current), 0);
    EXPECT_EQ(Storage::Tables().setAside.All().size(), 1u);
}

TEST_F(RareCoinTest, BattleTimeFillsTheReservoirWhichPaysOnlyAboveItsThreshold)
{
    // At 144 seconds a coin, this time fills the reservoir with four, and the 100 seconds left
    // over give none. The refusal in universe 2 takes nothing out, so universe 4 can still pay 1
    // and then the remaining 3 of the 9 requested.
    GameController::statTotalBattleTime = TimeSpan::FromSeconds(4 * 144 + 100);
    RunFrames(2);
    GameController::universeNumber_Univ = 2;
    EXPECT_EQ(RareCoin::WithdrawVaultTimerStock(3), 0);
    GameController::universeNumber_Univ = 4;
    EXPECT_EQ(RareCoin::WithdrawVaultTimerStock(1), 1);
    EXPECT_EQ(RareCoin::WithdrawVaultTimerStock(9), 3);
}

TEST_F(RareCoinTest, APriceTagPaysOnlyWhatTheBalanceCovers)
{
    auto& tag = Instantiate(*LoadTemplate("Prefabs/Menu/PriceTag")).Require<PurchaseInGame>();
    // A tag without a price offers the skip for free.
    EXPECT_EQ(tag.GetPriceText(), "Skip FREE!");
    tag.SetCoinPrice(6);
    RareCoin::Add(11);
    EXPECT_TRUE(tag.PayPriceWithResult());
    // The first payment leaves 5 of the 11 coins, which is less than the price of 6. The refusal
    // must neither change the balance nor book a second expense.
    EXPECT_FALSE(tag.PayPriceWithResult());
    EXPECT_EQ(RareCoin::Num(STAT::Current), 5);
    EXPECT_EQ(RareCoin::Num(STAT::UsedToBuyRefunfableAd), -6);
}

} // namespace
} // namespace outgrow
