/*
 * Works the hangar screen as a player does: browses ships, buys one and tries one out. Named
 * buttons drive the screen, with direct calls to the selector where a button is held or pressed
 * twice in a row. The checks look at the ship in focus, the ships owned, the money left and the
 * state of the main menu.
 */
#include "economy/RareCoin.h"
#include "player/PlayerController.h"
#include "player/ShipSelector.h"
#include "player/ShipShowcase.h"
#include "story/DialogueManager.h"
#include "tests/support/GameTest.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

using enum ShipName;

class HangarScreenTest : public GameTest {
protected:
    void Open()
    {
        Press("MainMenu/Hangar");
        RunSeconds(2);
    }

    static ShipName Focused() { return ShipSelector::Instance->Owner().GetInChildren<ShipShowcase>()->Focused(); }
    static bool Owns(ShipName ship) { return PlayerController::data.IsInHanger(ship); }

    void Hold(bool isNext, float seconds)
    {
        ShipSelector::Instance->PushDownB(isNext);
        RunSeconds(seconds);
        ShipSelector::Instance->PushUp(isNext);
    }
};

TEST_F(HangarScreenTest, BrowsingPassesOverShipsThatAreNotOnOffer)
{
    PlayerController::GetShip(s1_qFighterBeta);
    PlayerController::GetShip(s6_qFighter);
    PlayerController::GetShip(s19_qFighterII);
    PlayerController::Instance->ChangeShip(s5_Spider);
    Open();

    Press("ShipSettingPanel/Next");
    // s6 is passed over although the ship is owned.
    EXPECT_EQ(Focused(), s7_propeller);
    Hold(true, 5);
    EXPECT_EQ(Focused(), s19_qFighterII);
    // Held long enough to reach the end of the row; going back stops at s2, so s1 is passed over
    // too.
    Hold(false, 5);
    EXPECT_EQ(Focused(), s2_Wasp);
}

TEST_F(HangarScreenTest, APurchaseNeedsThePriceTakesItOnceAndIsSavedWithIt)
{
    Open();
    Press("ShipSettingPanel/Next");
    const Object& select = *Scene::Find("ShipSettingPanel/Select");
    EXPECT_EQ(select.GetInChildren<Label>()->Text(), LanguageManager::Get(WORD_KEY::shSelect_select))
        << "a locked ship's button says what buying it allows";
    EXPECT_FALSE(select.Require<Button>().IsInteractable());
    const double price = Ship::specs[1].fundPrice;
    GameController::Fund_Univ = price - 1;
    // Add takes a difference, so the present balance is subtracted to end one coin short of the
    // price.
    RareCoin::Add(Ship::specs[1].coinPrice - 1 - RareCoin::vault.coinNum);
    Press("BuyWithFund");
    Press("BuyWithCoins");
    EXPECT_FALSE(Owns(s1_qFighterBeta));

    // The money would pay for two, so nothing but the ownership gained by the first call stops the
    // second from charging again.
    GameController::Fund_Univ = 2 * price;
    ShipSelector::Instance->PressFundPurchaseButton();
    ShipSelector::Instance->PressFundPurchaseButton();
    EXPECT_EQ(GameController::Fund_Univ.Get(), price);

    // Ship and money are checked together, since one saved without the other would mean a free
    // ship or a lost payment.
    Relaunch();
    EXPECT_EQ(PlayerController::CurrentShipType(), s1_qFighterBeta);
    EXPECT_EQ(GameController::Fund_Univ.Get(), price);
}

TEST_F(HangarScreenTest, ATrialIsNoWayIntoAnotherShip)
{
    Open();
    Press("ShipSettingPanel/Next");
    Press("ShipSettingPanel/Next");
    ShipSelector::RentShip();
    RunSeconds(2);
    EXPECT_EQ(GameController::gameState, GAME_STATE::MainMenu);
    PlayUntil([] { return !Caption::Instance->IsDisplaying(); });

    // The trial has made s2 the ship in use, so browsing starts there and one step leads to s3.
    // Pressing Select on that one must change nothing.
    Open();
    Press("ShipSettingPanel/Next");
    EXPECT_EQ(Focused(), s3_Butterfly);
    EXPECT_FALSE(ScreenSurvey::FindControl("BuyWithCoins"));
    Press("ShipSettingPanel/Select");
    EXPECT_EQ(GameController::gameState, GAME_STATE::MainMenu);
    EXPECT_EQ(PlayerController::CurrentShipType(), s2_Wasp);
    EXPECT_FALSE(Owns(s2_Wasp));
}

// The trial closes the hangar as the video's reward is paid, while the dialog that played it fades back to the hangar.
TEST_F(HangarScreenTest, ATrialPaidByAVideoLeavesTheHangarClosed)
{
    Open();
    Press("ShipSettingPanel/Next");
    Press("ShipSettingPanel/Next");
    Press("Rent");
    // Waits for both, as the fade could still bring the hangar back after the reward; checks made
    // sooner might miss it.
    PlayUntil([] { return !DialogueManager::isOpen && GameController::CanControlMainMenu(); });

    EXPECT_EQ(GameController::gameState, GAME_STATE::MainMenu);
    EXPECT_FALSE(GameController::shipSettingPanel->Owner().IsActive());
    EXPECT_FALSE(ScreenSurvey::FindControl("ShipSettingPanel/Next"));
    EXPECT_EQ(GameController::mainMenuPanel->Alpha(), 1);
    EXPECT_TRUE(GameController::startButton->IsUsable());
}

} // namespace
} // namespace outgrow
