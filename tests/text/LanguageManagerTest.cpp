/*
 * Checks which language the game starts in, how labels are refitted when it changes, and what a
 * choice in the language menu alters. The fixture launches the main scene first, because the tests
 * work on its LanguageManager instance and on the progress and stats held by GameController.
 * Applying a language reaches registered labels, the number format and the saved progress
 * together.
 */
#include "text/LanguageManager.h"

#include "engine/ui/ScreenSurvey.h"
#include "game/GameController.h"
#include "tests/support/EngineTest.h"
#include "text/FormatNumber.h"

namespace outgrow {
namespace {

using enum SystemLanguage;
using FORMAT_TYPE = FormatNumber::FORMAT_TYPE;

class LanguageManagerTest : public EngineTest {
protected:
    void SetUp() override { App().Launch("Scenes/Main"); }

    void TapControl(std::string_view name) { Tap(ScreenSurvey::FindControl(name).value().point); }

    static Label& NewLabel(int size)
    {
        Label& label = Scene::Create("Label").Add<Label>();
        label.SetFontSize(size);
        return label;
    }
};

TEST_F(LanguageManagerTest, StartsInTheDeviceLanguageUntilTheFirstBattle)
{
    // With no battle fought, the device's German wins over saved index 8; after one battle the
    // index wins and gives Japanese. An unknown device language leaves the choice to the index
    // even before a battle. Indices 16 and -1 fall back to English.
    const struct {
        SystemLanguage onDevice;
        int battles, savedIndex;
        SystemLanguage expected;
    } cases[] = {
        {German, 0, 8, German}, {German, 1, 8, Japanese}, {Unknown, 0, 0, English},
        {Unknown, 0, 13, Thai}, {German, 1, 16, English}, {German, 1, -1, English},
    };
    for (const auto& [onDevice, battles, savedIndex, expected] : cases) {
        device.facts.language = onDevice;
        GameController::stats.numberOfBattles = battles;
        GameController::gameProgress.languageIndex = savedIndex;
        EXPECT_EQ(LanguageManager::LoadLang(), expected) << "saved index " << savedIndex;
    }
}

TEST_F(LanguageManagerTest, FitsLabelsFromTheirDesignSize)
{
    Label& registered = NewLabel(30);
    Label& withdrawn = NewLabel(30);
    Label& destroyed = NewLabel(30);
    LanguageManager::RegisterText({destroyed, withdrawn, registered});
    LanguageManager::UnRegister({withdrawn});
    // This label is destroyed while still registered, so each language applied below has to get
    // past it.
    Destroy(destroyed.Owner());
    RunFrames(1);

    const std::pair<SystemLanguage, int> sizes[] = {{Russian, 15}, {Japanese, 22}, {Vietnamese, 30}, {German, 22}};
    // Each size is worked out from the design size of 30, not from the last result: Vietnamese
    // gives 30 again after Russian has halved it to 15.
    for (const auto& [language, size] : sizes) {
        LanguageManager::Apply(language);
        EXPECT_EQ(registered.FontSize(), size);
        EXPECT_FLOAT_EQ(registered.LineSpacing(), size == 30 ? 1 : 1.333f);
        EXPECT_EQ(withdrawn.FontSize(), 30);
    }

    // German is still in force, so the withdrawn label goes from 30 to 22 only when converted by
    // hand.
    LanguageManager::ConvertNow({withdrawn});
    LanguageManager::Apply(English);
    EXPECT_EQ(withdrawn.FontSize(), 22);
}

TEST_F(LanguageManagerTest, TheMenuChangesTheLanguage)
{
    RunFrames(1);
    EXPECT_FALSE(LanguageManager::Instance->IsMenuOpen());

    LanguageManager::Instance->PressLanguageButton(true);
    RunFrames(2);
    TapControl("Japanese");
    RunFrames(10);
    EXPECT_THAT(Preferences::GetString("gameProgress?"), testing::HasSubstr(R"("languageIndex":8)"));
    EXPECT_EQ(FormatNumber::currentType, FORMAT_TYPE::Japanese);
    EXPECT_EQ(Scene::Find("Japanese")->Require<Image>().GetColor(), Color::cyan);
    EXPECT_EQ(Scene::Find("English")->Require<Image>().GetColor(), Color::white);
    // Each button keeps its language's own name, whatever language is in force.
    EXPECT_EQ(Scene::Find("Thai/Label")->Require<Label>().Text(), "ไทย");
    EXPECT_EQ(Scene::Find("LanguageMenu/Title")->Require<Label>().Text(),
              LanguageManager::Get(Japanese, WORD_KEY::st_Language));

    // The abstract format overrides the one that belongs to the language, and choosing the current
    // language again is enough to apply it.
    GameController::gameProgress.isAbstractNumberFormat = true;
    TapControl("Japanese");
    EXPECT_EQ(FormatNumber::currentType, FORMAT_TYPE::Abstract);

    TapControl("Back");
    EXPECT_FALSE(LanguageManager::Instance->IsMenuOpen());
    EXPECT_EQ(Scene::Find("Languages")->ChildCount(), std::ssize(LanguageManager::availableLanguages));
}

} // namespace
} // namespace outgrow
