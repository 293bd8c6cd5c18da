#include "audio/AudioManager.h"
#include "engine/input/InputFeed.h"
#include "story/Story.h"
#include "story/Tips.h"
#include "tests/support/GameTest.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

using Game = GameController;

class CoverScreenTest : public GameTest {
protected:
    static CoverScreen& Cover() { return *CoverScreen::Instance; }
    static std::string Page() { return Scene::Find("CoverPanel/Page/Text")->Require<Label>().Text(); }

    static void TellStoryOfZone(int zone)
    {
        Game::univProgress.isBossKillRewarded[zone] = true;
        Game::gameProgress.isStoriesTold[static_cast<int>(MSEC::Home0) + zone] = false;
        Cover().Run(Cover().TellStory());
    }
};

TEST_F(CoverScreenTest, AStoryIsToldOnceAndEagerTapsSkipNoPage)
{
    TellStoryOfZone(1);
    EXPECT_EQ(CoverScreen::GetCurrentStoryProgress(), MSEC::None);
    std::set<std::string> seen;
    for (int taps = 0; taps < 2000 && Cover().IsShowing(); ++taps) {
        Tap({270, 480});
        seen.insert(Page());
    }
    EXPECT_FALSE(Cover().IsShowing());
    EXPECT_THAT(seen, testing::IsSupersetOf(Story::Get(MSEC::BurningC1)->pages));
}

TEST_F(CoverScreenTest, AFingerThatLandsWhileAPageIsTypedTurnsNoPage)
{
    TellStoryOfZone(1);
    RunSeconds(1);
    Press("Prompt");
    RunSeconds(0.5f);
    const Vec2 middle = Vec2(device.ScreenSize()) / 2.0f;
    InputFeed::FingerDown(1, middle);
    RunSeconds(8);
    InputFeed::FingerUp(1, middle);
    RunSeconds(1);
    EXPECT_EQ(Page(), Story::Get(MSEC::BurningC1)->pages.front());
    Press("Prompt");
    RunSeconds(0.5f);
    EXPECT_NE(Page(), Story::Get(MSEC::BurningC1)->pages.front());
}

// The frame round the prompt is lit while a press is awaited, and wears the cover's colour otherwise: at the first
// launch, whose first page types without a press, and after a battle, where the first page waits for one, also when an
// earlier story has left the frame unlit.
TEST_F(CoverScreenTest, ThePromptIsLitExactlyWhileItAwaitsAPress)
{
    const Image& frame = Scene::Find("CoverPanel/Prompt/Frame")->Require<Image>();
    const Image& cover = Scene::Find("CoverPanel/Sky")->Require<Image>();
    const Button& prompt = Scene::Find("CoverPanel/Prompt")->Require<Button>();
    const auto isUnlit = [&] {
        const Color a = frame.GetColor(), b = cover.GetColor();
        return a.r == b.r && a.g == b.g && a.b == b.b;
    };
    const auto readToTheEnd = [&] {
        int frames = 0, lit = 0;
        for (; frames < 60 * 60 && Cover().IsShowing(); ++frames) {
            RunFrame();
            ASSERT_EQ(isUnlit(), !prompt.IsInteractable()) << "after " << frames << " frames";
            if (prompt.IsInteractable() && ++lit % 20 == 0)
                Press("Prompt");
        }
        EXPECT_FALSE(Cover().IsShowing());
        EXPECT_GT(lit, 0);
    };

    // The first page of a first launch's story types without a press. The count is put back at once, since the menu
    // would start the demo battle while it is 0.
    Game::stats.numberOfBattles = 0;
    Cover().Show(true, CoverScreen::maxStoryDuration, MSEC::Beginning);
    Game::stats.numberOfBattles = 1;
    Cover().Run(Cover().WaitTapForADuration(CoverScreen::maxStoryDuration, MSEC::Beginning));
    readToTheEnd();

    for (int zone : {1, 0}) {
        TellStoryOfZone(zone);
        readToTheEnd();
    }
}

// The opening story's cover stays up after its last page, until the demo battle lifts it: nothing is left to press,
// so it shows no prompt and no frame that a player could tap in vain.
TEST_F(CoverScreenTest, ACoverThatOutlastsItsStoryOffersNoPrompt)
{
    const Label& sign = Scene::Find("CoverPanel/Prompt/Sign")->Require<Label>();
    const Image& frame = Scene::Find("CoverPanel/Prompt/Frame")->Require<Image>();
    const Button& prompt = Scene::Find("CoverPanel/Prompt")->Require<Button>();
    Game::stats.numberOfBattles = 0;
    Cover().Show(true, CoverScreen::maxStoryDuration, MSEC::Beginning);
    Game::stats.numberOfBattles = 1;
    const RoutineHandle reading = Cover().Run(Cover().WaitForReader(CoverScreen::maxStoryDuration, MSEC::Beginning));
    for (int frames = 0; frames < 60 * 60 && reading.IsRunning(); ++frames) {
        RunFrame();
        if (prompt.IsInteractable())
            Press("Prompt");
    }
    ASSERT_FALSE(reading.IsRunning());
    RunSeconds(2);
    EXPECT_TRUE(Cover().IsShowing());
    EXPECT_EQ(sign.Text(), "");
    EXPECT_FALSE(frame.IsEnabled() && frame.GetColor().a > 0);
}

TEST_F(CoverScreenTest, AStoryInArabicIsTypedAtTheSizeOfTheLatinScripts)
{
    const auto storySize = [this](SystemLanguage language) {
        LanguageManager::Instance->Apply(language);
        TellStoryOfZone(0);
        RunSeconds(1);
        const int size = Scene::Find("CoverPanel/Page/Text")->Require<Label>().FontSize();
        Cover().Show(false);
        RunSeconds(1);
        return size;
    };
    const int latin = storySize(SystemLanguage::English);
    EXPECT_EQ(storySize(SystemLanguage::Arabic), latin);
    EXPECT_LT(storySize(SystemLanguage::Japanese), latin) << "Japanese takes more room";
}

TEST_F(CoverScreenTest, HidingTheCoverStopsItsTypingAndItsSound)
{
    TellStoryOfZone(0);
    RunSeconds(1);
    Press("Prompt");
    RunSeconds(1);
    ASSERT_TRUE(AudioManager::Instance->typeWriterSound->IsPlaying());
    Cover().Show(false);
    RunSeconds(0.5f);
    EXPECT_FALSE(AudioManager::Instance->typeWriterSound->IsPlaying());
    EXPECT_EQ(Page(), "");
}

TEST_F(CoverScreenTest, FarZonesHaveNoStoryAndTheTipsGoRound)
{
    TellStoryOfZone(9);
    EXPECT_FALSE(Cover().IsShowing());

    Game::stats.portalsEntered = 13 + 6;
    EXPECT_THAT(Tips::PRNG_GetTips_Univ(), testing::HasSubstr(LanguageManager::Get(WORD_KEY::tips_t7)));
}

} // namespace
} // namespace outgrow
