/*
 * Drives the settings page through its own buttons and reads back its status text, the controls on
 * the screen and the addresses that the device was asked to open. The fixture's constructor enters
 * the page from the main menu, so a test body starts there. Choose waits before it presses, while
 * a bare Press comes at once, and the tests on quick taps rest on that difference.
 */
#include "services/SettingMenu.h"

#include "audio/AudioManager.h"
#include "engine/text/GlyphMesh.h"
#include "services/SettingTexts.h"
#include "tests/support/GameTest.h"
#include "text/LanguageManager.h"

#include <ranges>

namespace outgrow {
namespace {

using testing::HasSubstr;

class SettingMenuTest : public GameTest {
protected:
    SettingMenuTest() { Choose("MainMenu/Settings"); }

    // The wait lets the fade time of an earlier press run out, so that this one is taken.
    void Choose(std::string_view button)
    {
        RunSeconds(1.5f);
        Press(button);
    }

    static std::string Status() { return SettingMenu::Instance->Owner().Find("Status")->Require<Label>().Text(); }
};

TEST_F(SettingMenuTest, OptionsTakeOnePressInAFadeTimeAndAreKept)
{
    Choose("LevelUp");
    // Follows the press before without a wait, so it must be ignored: the status read after the
    // relaunch is that of a single press.
    Press("LevelUp");
    Choose("Sound/Volume");
    const float decibels = AudioManager::Instance->GetSliderValue(false);
    EXPECT_NEAR(decibels, -6, 0.5f);
    Choose("Music/Switch");
    EXPECT_FALSE(ScreenSurvey::FindControl("Music/Volume"));

    Relaunch();
    Choose("MainMenu/Settings");
    RunFrames(10);
    EXPECT_THAT(Status(), HasSubstr("LEVEL UP : Auto"));
    EXPECT_THAT(Status(), HasSubstr("Music : OFF"));
    EXPECT_NEAR(AudioManager::Instance->GetSliderValue(false), decibels, 1e-3f);
}

TEST_F(SettingMenuTest, BackLeadsFromEachPageToTheMainOneAndThenOut)
{
    for (const char* page : {"Statistics", "Credits", "HowToPlay"}) {
        Choose(page);
        EXPECT_FALSE(ScreenSurvey::FindControl("Backup")) << page;
        PressKey(Key::Back);
        EXPECT_TRUE(ScreenSurvey::FindControl("Backup")) << page;
    }
    PressKey(Key::Back);
    EXPECT_EQ(GameController::gameState, GAME_STATE::MainMenu);
}

TEST_F(SettingMenuTest, FourQuickTapsOpenOneReport)
{
    // Two bursts of three make six taps, but the pause between them starts the count afresh. The
    // press after the loop is the fourth of the second burst, and opens the report.
    for (const int taps : {3, 3}) {
        RunSeconds(1.5f);
        for (int tap = 0; tap < taps; ++tap)
            Press("Report");
    }
    EXPECT_TRUE(device.openedAddresses.empty());

    Press("Report");
    ASSERT_EQ(device.openedAddresses.size(), 1u);
    EXPECT_THAT(
        device.openedAddresses[0],
        testing::MatchesRegex("mailto:[^?]+\\?subject=LogForBugFix_2027-01-04&body=%3CGT%3E[^&\"{]+%3C%2FGT%3E"));
    EXPECT_FALSE(ScreenSurvey::FindControl("Report"));
}

TEST_F(SettingMenuTest, AnEmptyOrUnknownAddressOpensNothing)
{
    SettingMenu::PressDevName();
    // With the call above, these eight indexes make nine calls. Six open an address, so three must
    // open nothing.
    for (int index = -1; index <= 6; ++index)
        SettingMenu::PressUrls(index);
    EXPECT_EQ(device.openedAddresses.size(), 6u);
}

/// The pad's guide lists a button and what it does on each line. In Arabic some of those are skills' names, and each
/// line must still show its button on the same side as the others.
TEST_F(SettingMenuTest, EveryLineOfThePadGuideShowsItsButtonAtTheLeftInArabic)
{
    LanguageManager::Apply(SystemLanguage::Arabic);
    int checked = 0;
    for (const auto part : std::views::split(SettingTexts::ControllerManual(), '\n')) {
        const std::string line(part.begin(), part.end());
        const size_t colon = line.find(" : ");
        if (colon == std::string::npos)
            continue;
        const std::string button = line.substr(0, line.find(' '));
        // Red marks the button's own glyphs, so the colour of the leftmost glyph tells which end
        // of the line the button is on.
        const TextLayout shaped = TextLayout::Shape("<color=red>" + button + "</color>" + line.substr(button.size()),
                                                    {.alignment = TextAnchor::UpperLeft}, {400, 0});
        const auto leftmost = std::ranges::min(shaped.glyphs, {}, [](const auto& glyph) { return glyph.origin.x; });
        EXPECT_EQ(leftmost.color, Color::red) << line;
        ++checked;
    }
    // Guards against a guide whose lines were skipped for want of a separator.
    EXPECT_EQ(checked, 17);
}

} // namespace
} // namespace outgrow
