/*
 * Plays the video offers of the dialogue, the hangar and the menu's own button, and checks what
 * the player is paid when a video is watched, skipped, cancelled, broken or hung. Watch opens an
 * offer, the test then ends it in some way, and ExpectBackAtMenu checks that the game lets go of
 * the screen and of time. Rewards are compared as absolute numbers, so they rely on the fixture's
 * starting stock.
 */
#include "economy/GiftTimer.h"
#include "economy/RareCoin.h"
#include "game/BattleResult.h"
#include "platform/local/VideoPanel.h"
#include "player/PlayerController.h"
#include "services/AdManager.h"
#include "story/DialogueManager.h"
#include "tests/support/GameTest.h"

namespace outgrow {
namespace {

using Game = GameController;

class VideoOfferTest : public GameTest {
protected:
    // One bonus fund can be had, and no start permission is held, so the last number in Rewards
    // counts up from 0.
    VideoOfferTest()
    {
        Game::giftTimer->SetPermissionNum(GiftName::GiftAd, 1);
        Game::giftTimer->SetPermissionNum(GiftName::StartButton, 0);
    }

    static DialogueManager& Dialog() { return *DialogueManager::Instance; }
    static int Coins() { return RareCoin::Num(RareCoin::STAT::Current); }

    /// Opens the dialog, and says yes if it asks.
    void Watch(DialogType type)
    {
        Game::ShowAd(type);
        if (Dialog().status == DialogueManager::STATUS::Questioning) {
            RunSeconds(1.5f);
            Press("Yes");
        }
        RunFrames(5);
    }

    void ExpectBackAtMenu()
    {
        // The limit of 15 seconds turns a dialogue that hangs into a failure instead of an endless
        // wait.
        EXPECT_TRUE(RunUntil([] { return Game::CanControlMainMenu(); }, 15 * framesPerSecond));
        EXPECT_EQ(Time::Scale(), 1);
        Caption::Instance->Erase(0);
    }

    /// How much of each video's reward the player has.
    static std::array<int, 3> Rewards()
    {
        // In the same order as the offers below: the fund, the rare coins, the fighter.
        return {Game::stats.bonusFundOpened, RareCoin::Num(RareCoin::STAT::FreeAdCoin),
                Game::giftTimer->CurrentPermissions(GiftName::StartButton)};
    }

    static constexpr std::array offers{DialogType::ViewAdForFund, DialogType::ViewAdForRareCoin,
                                       DialogType::AddFighter};
    // A reference into the device, so a condition set through it is what the game's next video
    // meets.
    ServiceLine& line = device.services.videos.line;
};

TEST_F(VideoOfferTest, AWatchedVideoPaysOnceAndACancelledOneNothing)
{
    // The cancelled round comes first, while the rewards are still 0, so that a payment made by
    // mistake would show.
    for (const DialogType type : offers) {
        Watch(type);
        EXPECT_EQ(Time::Scale(), 0);
        PressKey(Key::Back);
        ExpectBackAtMenu();
    }
    EXPECT_THAT(Rewards(), testing::Each(0));

    // Or a launch would come by the clock as well.
    Game::giftTimer->InitializeSavedUtcDate();
    for (const DialogType type : offers) {
        Watch(type);
        Dialog().PressBuyAd();
        ExpectBackAtMenu();
    }
    EXPECT_THAT(Rewards(), testing::ElementsAre(1, 20, 3));
    EXPECT_EQ(Dialog().GetContinuePrice(), 4);
}

TEST_F(VideoOfferTest, ASkipPaysEveryCoinOnceEvenBeforeTheyHaveAppeared)
{
    Game::stats.totalNumberOfBattleCoins = 1;
    // Worked out before the offer opens, since the payout changes the fund that it starts from.
    const double fund = Game::Fund_Univ + Game::GetAdRewardCoinNum() * Game::PerkedBattleCoinValue();
    Game::ShowAd(DialogType::ViewAdForFund);
    // Pressing both buttons before each frame brings the skip in as early as the dialogue takes
    // it, before the coins have appeared. The frame limit ends the loop if the dialogue stays
    // open.
    while (DialogueManager::isOpen && Time::FrameCount() < 10'000) {
        Dialog().PressBuyAd();
        Dialog().PressButton(false);
        RunFrame();
    }
    RunSeconds(5);
    EXPECT_NEAR(Game::Fund_Univ, fund, fund * 1e-6);
    EXPECT_EQ(Game::giftTimer->CurrentPermissions(GiftName::GiftAd), 0);
    EXPECT_EQ(Dialog().GetContinuePrice(), 6);
}

/// What the store holds of a bonus fund after a frame: what a kill in the next would leave.
auto SavedBonusFund()
{
    const auto gifts =
        Preferences::GetRecord<GiftTimer::GiftsForSave>("GiftTimerNewGiftKey", Preferences::Form::Enciphered);
    const auto stats = Preferences::GetRecord<Stats>(SaveKeys::STATS_KEY).value_or(Stats{});
    return std::tuple(gifts->gifts.at(static_cast<size_t>(GiftName::GiftAd)).stockedPermissions, stats.bonusFundOpened,
                      Game::GetDouble(SaveKeys::FUND_KEY), Preferences::GetInt("buyAdcombo"));
}

TEST_F(VideoOfferTest, ABonusFundIsSavedWithItsCostInOneFrame)
{
    for (const bool isSkipped : {false, true}) {
        SCOPED_TRACE(isSkipped);
        Game::giftTimer->SetPermissionNum(GiftName::GiftAd, 1);
        // Lets the permission set above reach the store, from which the state before the video is
        // read.
        RunFrames(1);
        const auto before = SavedBonusFund();
        Watch(DialogType::ViewAdForFund);
        if (isSkipped)
            Dialog().PressBuyAd();
        // A vector can't hold const elements, and decltype of a const variable keeps its const.
        std::vector<std::remove_const_t<decltype(before)>> kills;
        while (DialogueManager::isOpen && kills.size() < 1000) {
            RunFrame();
            kills.push_back(SavedBonusFund());
        }
        const auto after = kills.back();
        EXPECT_EQ(std::get<0>(after), std::get<0>(before) - 1);
        EXPECT_EQ(std::get<1>(after), std::get<1>(before) + 1);
        EXPECT_GT(std::get<2>(after), std::get<2>(before));
        // A frame may show the old state or the new one, but no mixture. A permission gone from 1
        // to 0 beside an unchanged count of opened funds would mean that a kill there costs the
        // player the reward.
        for (size_t frame = 0; frame < kills.size(); ++frame)
            EXPECT_TRUE(kills[frame] == before || kills[frame] == after) << "after frame " << frame;
        ExpectBackAtMenu();
    }
}

TEST_F(VideoOfferTest, ThePadCannotSkipTheVideoForRareCoins)
{
    Game::ShowAd(DialogType::ViewAdForRareCoin);
    // Must neither end the video nor pay for it: the cancel button still has to be there five
    // frames later.
    Dialog().PressBuyAd();
    RunFrames(5);
    Press("CancelVideo");
    ExpectBackAtMenu();
    EXPECT_THAT(Rewards(), testing::Each(0));
}

TEST_F(VideoOfferTest, AServiceThatFailsOrHangsPaysNothingAndLetsGo)
{
    // A failing service answers with an error, but a stalled one leaves it to the game to give up,
    // within the time that ExpectBackAtMenu allows.
    for (const ServiceCondition condition : {ServiceCondition::Failing, ServiceCondition::Stalled}) {
        RunFrames(3);
        line.SetCondition(condition);
        Watch(DialogType::AddFighter);
        ExpectBackAtMenu();
        line.SetCondition(ServiceCondition::Working);
    }
    RunSeconds(6);

    device.isOnline = false;
    Game::ShowAd(DialogType::ViewAdForFund);
    RunSeconds(1.5f);
    // Without a connection the dialogue can be refused but not accepted.
    EXPECT_FALSE(ScreenSurvey::FindControl("Yes"));
    Press("No");
    ExpectBackAtMenu();
    EXPECT_THAT(Rewards(), testing::Each(0));
}

TEST_F(VideoOfferTest, AShipIsLentForAWatchedVideoAndNotForACancelledOne)
{
    Press("MainMenu/Hangar");
    RunSeconds(2);
    // A ship that is rented rather than bought.
    Press("ShipSettingPanel/Next");
    Press("ShipSettingPanel/Next");
    RunSeconds(0.5f);
    // The cancelled round comes first, as the uses lent in the watched one would hide that it
    // lends none.
    for (const bool isWatched : {false, true}) {
        Press("Rent");
        RunFrames(5);
        if (!isWatched)
            PressKey(Key::Back);
        EXPECT_TRUE(RunUntil([] { return !DialogueManager::isOpen; }, 15 * framesPerSecond));
        RunSeconds(2);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(PlayerController::data.leftRentalUseCount, isWatched ? PlayerController::maxRentalUseCount : 0);
    }
    EXPECT_EQ(Game::gameState, GAME_STATE::MainMenu);
}

TEST_F(VideoOfferTest, APromisedVideoPlaysByItself)
{
    BattleResult::ContinueResult::ChargeFee();
    // Nothing is pressed here: the promise made by the fee has to start the video, and the count
    // of 1 shows that it played once.
    EXPECT_TRUE(RunUntil([] { return !BattleResult::ContinueResult::HasPromisedToWatchAd(); }));
    ExpectBackAtMenu();
    EXPECT_EQ(Game::stats.watchedPlayFeeAdCount, 1);
}

TEST_F(VideoOfferTest, TheMenusVideoRunsToItsEndAndPaysFromItsStock)
{
    AdManager& ads = *AdManager::Instance;
    ads.adStock = 2;
    ads.intrsttlAdButtonElapsed = 130;
    // Takes 120 of the 130 elapsed for one more video and keeps the remaining 10 towards the next.
    EXPECT_EQ(ads.AddIntrsttlAdStock(1), 1);
    EXPECT_EQ(ads.intrsttlAdButtonElapsed, 10);

    const int coins = Coins();
    ads.PressIntersitialAdButton();
    for (int press = 0; press < 3; ++press)
        PressKey(Key::Back);
    EXPECT_FALSE(device.IsQuitting());
    RunSeconds(6);
    EXPECT_EQ(Coins(), coins + 2);
    // The 2 set at the start, 1 added for the elapsed time and 1 spent on this video leave 2.
    EXPECT_EQ(ads.adStock, 2);
}

TEST_F(VideoOfferTest, TheMenusVideoPaysWhenItIsClosedBeforeItsEnd)
{
    AdManager& ads = *AdManager::Instance;
    // A service may offer a close button, or take the video away without a word.
    const std::function<void()> closings[] = {
        [this] {
            Scene::Find("CancelVideo")->SetActive(true);
            Press("CancelVideo");
        },
        [] { Destroy(Scene::FindFirst<VideoPanel>()->Owner()); },
    };
    // Both ways of closing must pay the same 2 coins for 1 of the stock as a video that runs to
    // its end, and leave no message on the screen.
    for (const auto& close : closings) {
        ads.adStock = 1;
        const int coins = Coins();
        RunSeconds(1);
        ads.PressIntersitialAdButton();
        ASSERT_TRUE(RunUntil([this] { return device.services.videos.IsOnScreen(); }));
        RunSeconds(1);
        close();
        ASSERT_TRUE(RunUntil([&] { return !ads.IsPlaying(); }, 10 * framesPerSecond));
        EXPECT_EQ(Coins(), coins + 2);
        EXPECT_EQ(ads.adStock, 0);
        EXPECT_FALSE(Caption::Instance->IsDisplaying()) << Caption::Instance->Message();
    }
}

TEST_F(VideoOfferTest, ASuggestionCancelledByKeyDoesNotComeStraightBack)
{
    const auto isOffered = [] { return DialogueManager::isOpen; };
    // An empty purse and a usable gift button make the game suggest the video by itself.
    Game::Fund_Univ = 0;
    Game::giftAdButton->SetInteractable(true);
    ASSERT_TRUE(RunUntil(isOffered, 32 * framesPerSecond));
    // The dialogue stays open for about as long as a suggestion takes to come. That time must not
    // count towards the next one, which is due between 29 and 32 seconds after the key.
    RunSeconds(31);
    PressKey(Key::Back);
    EXPECT_FALSE(RunUntil(isOffered, 29 * framesPerSecond));
    EXPECT_TRUE(RunUntil(isOffered, 3 * framesPerSecond));
}

} // namespace
} // namespace outgrow
