/*
 * Covers the buying of power-ups: what a fund can pay for, what is saved, and how prices and sizes
 * are written. The state is static in GameController, so the fixture puts the default levels back
 * before each test and the tests set the fund themselves. Several of them buy first and then
 * compare the fund, the levels and the labels with one another.
 */
#include "game/GameController.h"
#include "tests/support/GameTest.h"

namespace outgrow {
namespace {

class PowerUpShopTest : public GameTest {
protected:
    PowerUpShopTest() { GameController::myPow_Unv = defaultPowerUps; }

    static int Level(POW_TYPE type) { return GameController::myPow_Unv[type].level; }
};

TEST_F(PowerUpShopTest, BuysWhatTheFundCoversAndCountsOnlyIncome)
{
    const double earned = GameController::stats.fundYouEarned;
    GameController::Fund_Univ = 0;
    GameController::AddFund(60);
    // Ten levels are asked for but 60 covers only two, at 25 and 28. Buying some of them counts as
    // success, and the 7 left over cannot pay for a third.
    EXPECT_TRUE(GameController::BuyPowLevel(10, POW_TYPE::Size, true));
    EXPECT_FALSE(GameController::BuyPowLevel(1, POW_TYPE::Size, true));
    EXPECT_EQ(Level(POW_TYPE::Size), 2);
    // Spending does not lower the earnings, which grow by the whole 60.
    EXPECT_EQ(GameController::stats.fundYouEarned, earned + 60);
    RunSeconds(2);
    EXPECT_EQ(GameController::displayingFund, 60 - 25 - 28);
}

TEST_F(PowerUpShopTest, APurchaseIsSavedInItsFrameWithTheLevelsThatItBought)
{
    // The unary plus turns both lambdas into the same type of function pointer, without which the
    // list could not hold them.
    for (const auto buy : {+[] { GameController::SizeUpPlayer(1); }, +[] { GameController::PowUpAll(); }}) {
        GameController::Fund_Univ = 26;
        GameController::myPow_Unv = defaultPowerUps;
        buy();
        RunFrames(1);
        // The fund and the level must reach storage in the same frame. If only one did, closing
        // the game then would lose the money or give the level away.
        EXPECT_EQ(GameController::GetDouble(SaveKeys::FUND_KEY), 1);
        EXPECT_EQ(Preferences::GetRecord<PowerUP>(SaveKeys::POWER_KEY[0])->level, 1);
    }
    Relaunch();
    EXPECT_EQ(GameController::Fund_Univ, 1);
    EXPECT_EQ(Level(POW_TYPE::Size), 1);
}

TEST_F(PowerUpShopTest, PricesAreExactAtWholePowersAndCapped)
{
    const PowerUP& weapon = defaultPowerUps[POW_TYPE::WeaponG];
    // The price is 125 times 8 to the power of the level: 125, 1000, 8000 and so on. These are
    // exact in a double, so even a rounding error in the last place fails.
    for (int level = 0; level < 300; ++level)
        ASSERT_EQ(weapon.GetPriceAtLevel(level), std::ldexp(125, 3 * level)) << level;
    EXPECT_EQ(weapon.GetPriceAtLevel(5000), GameController::PRICE_UPPER_LIMIT);
}

TEST_F(PowerUpShopTest, ThePlusTenPriceIsWhatTenLevelsCost)
{
    GameController::Fund_Univ = 1000;
    GameController::TimeExtend(10);
    // The cost is measured by really buying ten levels. The levels are then reset, so that the
    // affordability check and the label have to agree with that sum to within one coin.
    const double paid = 1000 - GameController::Fund_Univ;
    GameController::myPow_Unv = defaultPowerUps;
    EXPECT_FALSE(GameController::IsEnough10LvUp(POW_TYPE::TimeExtend, paid - 1));
    EXPECT_TRUE(GameController::IsEnough10LvUp(POW_TYPE::TimeExtend, paid + 1));
    const Label& price = *GameController::pUpObj[POW_TYPE::TimeExtend].plus10PriceLabel;
    EXPECT_EQ(RichText::Parse(price.Text()).text, fmt::format("♦{}", paid));
}

TEST_F(PowerUpShopTest, BuyingAllKeepsToWhatTheTutorialHasShown)
{
    GameController::gameProgress.tutorial = TutorialProgress::ShotPowButton1;
    // Money is no limit here, so only the tutorial's progress can hold Size and WeaponG at 0.
    GameController::Fund_Univ = 1e30;
    GameController::PowUpAll();
    EXPECT_EQ(Level(POW_TYPE::TimeExtend), 25);
    EXPECT_EQ(Level(POW_TYPE::BPower), 25);
    EXPECT_EQ(Level(POW_TYPE::Size), 0);
    EXPECT_EQ(Level(POW_TYPE::WeaponG), 0);
}

TEST_F(PowerUpShopTest, SizesAreWrittenInAFittingUnit)
{
    const Label& label = *GameController::pUpObj[POW_TYPE::Size].infoLabel;
    const std::pair<double, const char*> cases[] = {{0.5, "50 cm"},    {1.051, "1.05 m"}, {20, "20 m"},
                                                    {1234, "1.23K m"}, {20'000, "20 km"}, {1e17, "10.6 LY"}};
    for (const auto& [metres, text] : cases) {
        // The reciprocal makes the player exactly the given number of metres tall. 1234 is still
        // written in metres, 20,000 becomes 20 km, and 1e17 metres is about 10.6 light years.
        GameController::univProgress.sectorScaleMagAdjuster_Univ = 1 / metres;
        const std::string size = GameController::GetPowUpDescText(POW_TYPE::Size, POW_DESC::Default, label);
        EXPECT_EQ(RichText::Parse(size).text, text);
    }
    GameController::myPow_Unv[POW_TYPE::Size].neededLv = 11;
    EXPECT_EQ(GameController::GetArrowSignsForPowUpDescription(POW_TYPE::Size), ">>>");
}

} // namespace
} // namespace outgrow
