/*
 * Checks the help mode in which a held button explains itself, the guide with its perk tab, and
 * the icons that the tutorial balloons suggest. Touches and keys are simulated, and results are
 * read from the caption, the visible labels or the static game state. Changes to that state carry
 * over to the later steps of a test, so their order matters.
 */
#include "economy/CoinShopMenu.h"
#include "economy/PerkModel.h"
#include "story/HelpManager.h"
#include "story/help/HelpMessage.h"
#include "story/help/SpeechBalloon.h"
#include "tests/support/GameTest.h"

#include <set>

namespace outgrow {
namespace {

using Game = GameController;
using Kind = HelpMessage::MESSAGE_TYPE;

class HelpTest : public GameTest {
protected:
    // A drag that ends where it began is a touch that does not move. Its length is given in
    // frames, so 0.5 seconds becomes half of framesPerSecond, and the two extra frames let the
    // release take effect.
    void Hold(Rect& element, float seconds)
    {
        const Vec2 pixel = Camera::Main()->WorldToScreen(element.WorldCenter());
        Drag(pixel, pixel, static_cast<int>(seconds * framesPerSecond));
        RunFrames(2);
    }

    // Closes the caption that announces the mode, so that a caption seen afterwards comes from the
    // touch under test.
    void SwitchHelpOn()
    {
        Press("MainMenu/Help");
        RunFrames(2);
        EXPECT_EQ(Caption::Instance->Message(), HelpMessage::MessageString(Kind::Help));
        Press("Caption/OK");
    }

    static bool Shows(const std::string& text)
    {
        return std::ranges::any_of(ScreenSurvey::Labels(),
                                   [&](const auto& label) { return label.text.find(text) != std::string::npos; });
    }
};

TEST_F(HelpTest, ALongTouchExplainsAButtonInsteadOfPressingIt)
{
    SwitchHelpOn();
    // Half a second is too short for an explanation and 0.8 is enough, so the limit lies between
    // them. The check on PrepareBattle after the second hold covers both touches: neither may act
    // as a press.
    Hold(Game::startButton->GetRect(), 0.5f);
    EXPECT_FALSE(Caption::Instance->IsDisplaying());

    Hold(Game::startButton->GetRect(), 0.8f);
    EXPECT_EQ(Caption::Instance->Message(), HelpMessage::MessageString(Kind::ButtonStart));
    EXPECT_FALSE(PrepareBattle::IsPreparingBattle());
    Press("Caption/OK");

    Press("MainMenu/Start");
    EXPECT_TRUE(PrepareBattle::IsPreparingBattle()) << "once read, it is a button again";

    Press("MainMenu/Help");
    SwitchHelpOn();
    EXPECT_FALSE(ScreenSurvey::FindControl("MainMenu/Start"));
}

TEST_F(HelpTest, EveryTextHasItsElement)
{
    std::vector<Kind> used;
    for (const Ref<HelpMessage>& element : Scene::FindAll<HelpMessage>(Search::All))
        used.push_back(element->MyType());
    // Going from the enum to the scene makes a new kind fail until it has both an element and a
    // text. Several elements may share one kind.
    for (const Kind kind : EnumValues<Kind>()) {
        EXPECT_GT(std::ranges::count(used, kind), 0) << NameOf(kind);
        EXPECT_NE(HelpMessage::MessageString(kind), "");
    }
}

TEST_F(HelpTest, TheGuideReopensOnItsTabWithTheNewPerks)
{
    const auto openGuide = [this] {
        Press("MainMenu/Settings");
        RunSeconds(2);
        Press("HowToPlay");
        RunFrames(2);
    };
    openGuide();
    Press("PerkTab");
    EXPECT_TRUE(Shows("???"));
    EXPECT_FALSE(Shows(PerkModel::GetPerkName(PerkType::AddSizeLv)));

    // One step back leaves the guide and the next leaves the settings, which puts openGuide at the
    // main menu again.
    for (int presses = 0; presses < 2; ++presses) {
        PressKey(Key::Back);
        RunSeconds(2);
    }
    Game::totalPerks[PerkType::AddSizeLv] = 5;
    // PerkTab is not pressed this time, so the perk name can only show if the guide remembers its
    // last tab and also rebuilds the list from the new totals.
    openGuide();
    EXPECT_TRUE(Shows(PerkModel::GetPerkName(PerkType::AddSizeLv)));
}

TEST_F(HelpTest, BalloonsSuggestWhatIsMostLacking)
{
    const auto suggestions = [] {
        // The icon is drawn at random, so repeated draws gather the whole range. Even an icon with
        // a 1 in 20 chance would be missed by 200 draws only about once in 28,000 runs.
        // TutorialFire must turn up in every state and is removed to leave the part that varies.
        std::set<ItemType> seen;
        for (int draw = 0; draw < 200; ++draw)
            seen.insert(SpeechBalloon::GetPowUpIconTypeForTutorial());
        EXPECT_EQ(seen.erase(ItemType::TutorialFire), 1);
        return seen;
    };
    EXPECT_EQ(suggestions(), std::set{ItemType::Skill_Hellfire});

    // While blueprints are unbought, Skill_Hellfire is the sole suggestion, so they must be marked
    // as purchased before the power-ups get their turn.
    for (const ShopEntry& entry : CoinShopMenu::catalogsBluePrints)
        CoinShopMenu::saveData.SetActive(CoinShopMenu::SAVET::Purchased, entry.type, true);
    const std::pair<POW_TYPE, ItemType> byUrgency[] = {{POW_TYPE::TimeExtend, ItemType::TimeExtender},
                                                       {POW_TYPE::BPower, ItemType::ShotPowUp},
                                                       {POW_TYPE::Size, ItemType::SizeUp},
                                                       {POW_TYPE::WeaponG, ItemType::WeaponGradeUp}};
    // The order of the pairs is the order of urgency. Each pass expects one icon, then raises that
    // power-up to level 100 so that the next one becomes the most lacking: TimeExtender gives way
    // to ShotPowUp, and so on.
    for (const auto& [type, icon] : byUrgency) {
        EXPECT_EQ(suggestions(), std::set{icon});
        Game::myPow_Unv[type].level = 100;
    }
    // Contains is used because other icons may be drawn beside the gift once no power-up lags
    // behind.
    EXPECT_THAT(suggestions(), testing::Contains(ItemType::GiftAd));
}

} // namespace
} // namespace outgrow
