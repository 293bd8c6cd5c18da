/*
 * Checks the tutorial as the player meets it: which button the hand points to, which hint the info
 * board shows, and how the saved step moves on when money is spent or runs out. ResumeAt leads
 * into most of the step tests by storing a step and a fund, restarting and returning to the
 * preparation screen. Explanations that appear once and the pulsing frame around an object are
 * tested from the main menu.
 */
#include "story/Tutorial.h"

#include "economy/GiftTimer.h"
#include "results/InfoBoard.h"
#include "story/pushMeManager.h"
#include "tests/support/GameTest.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

using enum TutorialProgress;
using Game = GameController;
using testing::EndsWith;
using testing::HasSubstr;

class TutorialTest : public GameTest {
protected:
    /// Quits at that step, and comes back to the preparation screen.
    void ResumeAt(TutorialProgress step, double fund)
    {
        // Also called when no preparation is under way, as at the start of a test. The step and
        // the fund must both be stored before Relaunch, which continues from the saved data. Start
        // is then pressed once only, because a second press would launch the battle.
        PrepareBattle::Instance->Abort();
        RunFrames(2);
        Game::gameProgress.tutorial = step;
        Game::Fund_Univ = fund;
        Game::Save();
        Game::SaveGameProgress();
        Relaunch();
        RunSeconds(1);
        Press("MainMenu/Start");
        RunSeconds(2);
    }

    static std::string Pointed()
    {
        const Ref<Button> button = Tutorial::Instance->PointedButton();
        // The word stands for a null button, so a table row can expect no target in the same way
        // as it expects a path.
        return button ? button->Owner().Path() : "nothing";
    }

    static const std::string& Hint() { return InfoBoard::Instance->hintLabel->Text(); }
};

TEST_F(TutorialTest, GoesOnFromTheSavedStep)
{
    const std::tuple<TutorialProgress, const char*, WORD_KEY> cases[] = {
        {TimeButton0, "TimeRow/Buy", WORD_KEY::tuto_battleTimeIncrease},
        {ShotPowButton1, "PowerRow/Buy", WORD_KEY::tuto_attackIncrease},
        {SizeButton2, "SizeRow/Buy", WORD_KEY::tuto_bigger},
        {FreeBonus2_0, "GiftAd", WORD_KEY::tuto_bonusFirstTime},
        {WeaponG3, "WeaponRow/Buy", WORD_KEY::tuto_weaponUpgrade},
        {LvUpped3, "Start", WORD_KEY::tuto_collectMore},
        {OpenShop4, "Modes/Shop", WORD_KEY::tuto_fellowEquip},
        {SkillAvailable5, "Modes/Shop", WORD_KEY::tuto_skill},
        {Achievement6, "Modes/Shop", WORD_KEY::tuto_rewards},
        {HelpButton7, "Help", WORD_KEY::tuto_help},
        {WaitStage1Clear8, "nothing", WORD_KEY::tuto_destroyBoss},
        // The arrows are hidden until a second zone has been reached.
        {StartStageSelector8, "nothing", WORD_KEY::tuto_changeStartZone},
        {MeetLastBoss9, "nothing", WORD_KEY::tuto_destroyBoss},
        {WaitFinishing, "nothing", WORD_KEY::tuto_destroyBoss},
    };
    for (const auto& [step, target, hint] : cases) {
        SCOPED_TRACE(NameOf(step));
        // A million keeps the buying steps on their Buy buttons; a short fund would send the hand
        // to Start instead.
        ResumeAt(step, 1e6);
        EXPECT_EQ(Game::gameProgress.tutorial, step);
        EXPECT_THAT(Pointed(), EndsWith(target));
        EXPECT_THAT(Hint(), HasSubstr(LanguageManager::Get(hint)));
        // These comparisons rely on TutorialProgress being declared in playing order. At WeaponG3,
        // for example, the size row is already live but the help button is not.
        EXPECT_EQ(Game::pUpObj[POW_TYPE::Size].cnvsGrp->IsLive(), step >= SizeButton2);
        EXPECT_EQ(Game::helpButton->IsLive(), step >= HelpButton7);
        EXPECT_FALSE(Game::genUnivButton->IsLive());
    }
}

TEST_F(TutorialTest, AShortFundIsSentToWhatItCanPayForAndThenToBattle)
{
    ResumeAt(TimeButton0, Game::myPow_Unv[POW_TYPE::TimeExtend].GetPrice());
    EXPECT_THAT(Pointed(), EndsWith("Start")) << "the exact price is not enough";
    EXPECT_THAT(Hint(), HasSubstr(LanguageManager::Get(WORD_KEY::tuto_collectMore)));

    // The fund changes while the screen is open, so the tutorial has to notice it without a
    // restart. After the purchase the hand stays on the same row for as long as there is money to
    // spend.
    Game::Fund_Univ = 1000;
    RunSeconds(1);
    Press("TimeRow/Buy");
    RunSeconds(1);
    EXPECT_EQ(Game::gameProgress.tutorial, LvUpped0);
    EXPECT_THAT(Pointed(), EndsWith("TimeRow/Buy"));

    // An empty fund ends LvUpped0 and moves the step on within two frames, but the power row
    // appears later, so the step and the row must be checked separately.
    Game::Fund_Univ = 0;
    RunFrames(2);
    EXPECT_EQ(Game::gameProgress.tutorial, ShotPowButton1);
    const CanvasGroup& row = *Game::pUpObj[POW_TYPE::BPower].cnvsGrp;
    EXPECT_FALSE(row.IsLive()) << "the row waits for its hint";
    RunSeconds(1.5f);
    EXPECT_TRUE(row.IsLive());
}

TEST_F(TutorialTest, TheHandLeadsBackFromTheWrongTabAndLeavesAHiddenTarget)
{
    ResumeAt(OpenShop4, 0);
    Press("Modes/Shop");
    RunSeconds(2);
    EXPECT_THAT(Pointed(), EndsWith("FriendWeapon_Msec0_HandGun/Buy"));

    // The weapon to buy is not on this tab, so the hand has to point to the tab that leads back to
    // it.
    Press("Tabs/Skills");
    RunSeconds(0.5f);
    EXPECT_THAT(Pointed(), EndsWith("Tabs/Goods"));

    // With its target inactive, the hand must hide as well and not stay over an empty place.
    Tutorial::Instance->PointedButton()->Owner().SetActive(false);
    RunSeconds(0.5f);
    EXPECT_EQ(Pointed(), "nothing");
    EXPECT_FALSE(Scene::Find("TutorialHand")->IsActive());
}

TEST_F(TutorialTest, SoulsAreExplainedOnce)
{
    // The stored player is past every tutorial, so the flag is cleared to get the explanation
    // once. The test makes no save of its own before Relaunch, so the silence afterwards shows
    // that the flag was kept without one.
    Game::gameProgress.hasFinishedTutorial_SoulCoin = false;
    Tutorial::AboutSoulCoin();
    EXPECT_THAT(Caption::Instance->Message(), HasSubstr(LanguageManager::Get(WORD_KEY::tuto_soulCoin_0)));
    Relaunch();
    Tutorial::AboutSoulCoin();
    EXPECT_FALSE(Caption::Instance->IsDisplaying());
}

TEST_F(TutorialTest, TheBookmarkIsExplainedOnlyWhereItCanBeUsed)
{
    Game::gameProgress.hasFinishedTutorial_BookMark = false;
    // In a cleared universe the call must show nothing and also leave the flag unset, or the
    // second call would have no caption for Press to close.
    Game::univProgress.isUnivCleared = true;
    Tutorial::AboutBookMark();
    EXPECT_FALSE(Caption::Instance->IsDisplaying());

    Game::univProgress.isUnivCleared = false;
    Tutorial::AboutBookMark();
    RunFrames(2);
    Press("Caption/OK");
    RunFrames(2);
    // Closing the caption must leave time at normal speed, or the game would stay slowed or
    // paused.
    EXPECT_EQ(Time::Scale(), 1);
    Tutorial::AboutBookMark();
    EXPECT_FALSE(Caption::Instance->IsDisplaying());
}

TEST_F(TutorialTest, ThePulsingFrameEndsByItselfOrWithItsScreenOrItsTarget)
{
    // The frame is looked up anew on each call, so a destroyed frame reads as null and no stale
    // reference is kept.
    const auto isPulsing = [] { return Scene::Find("MainMenu/PushMeFrame") != nullptr; };
    pushMeManager& pushMe = *pushMeManager::Instance;

    pushMe.StartNotification(Scene::Create("Doomed", &Game::mainMenuPanel->Owner()));
    Destroy(Scene::Find("Doomed"));
    RunFrames(2);
    EXPECT_FALSE(isPulsing());

    pushMe.StartNotification(Game::startButton->Owner());
    // The frame lasts between 23 and 25 fade times: it must still be there after 23 and be gone
    // after two more. With a fade of 0.5 seconds that would be 11.5 and 12.5 seconds.
    RunSeconds(23 * Game::FadeTime());
    EXPECT_TRUE(isPulsing());
    RunSeconds(2 * Game::FadeTime());
    EXPECT_FALSE(isPulsing());

    pushMe.StartNotification(Game::startButton->Owner());
    // Leaving for another screen must end the frame within two frames, long before it would run
    // out by itself.
    Press("MainMenu/CoinCentre");
    RunFrames(2);
    EXPECT_FALSE(isPulsing());
}

} // namespace
} // namespace outgrow
