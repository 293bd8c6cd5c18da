#include "playtest/WordCheck.h"

#include "tests/support/EngineTest.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

/// The language journeys' check, with the project's own list of fixed texts.
class UntranslatedWords : public EngineTest {
protected:
    void SetUp() override
    {
        App().Launch("Scenes/Main");
        LanguageManager::Apply(SystemLanguage::Japanese);
    }

    playtest::WordCheck check{std::filesystem::path(SOURCE_FOLDER) / "tests/languages/FixedWords.txt"};
};

/// A fixed text lets through only itself: an English caption of ours that shares a word with a fixed caption or a
/// name is still found.
TEST_F(UntranslatedWords, AFixedTextLetsThroughOnlyItself)
{
    const struct {
        std::string shown;
        std::vector<std::string> unknown;
    } cases[] = {
        {"Cancel", {"cancel"}},
        {"PAUSE", {"pause"}},
        {"Shop", {"shop"}},
        {"[Portal] LV.3", {"portal"}},
        {"Give Up", {"give", "up"}},
        {"Daily Run", {"daily", "run"}},
        {"L1 : CANCEL\nR1 : YES\n", {}},
        {"----MAIN MENU----\nMENU : START\nA  : POWER Lv", {}},
        {"♫ \"Rooftop Rush\" by Outgrow Chip Shop  @120BPM", {}},
        {"Stand by", {"stand", "by"}},
        {"No available slot.\n\nYou need more\nPORTAL LVs.", {}},
        {"LEVEL UP : 自動", {}},
        {"START", {}},
        {"MONDAY", {"monday"}},
        {"Shop/Hangar", {"shop", "hangar"}},
        {"/home/ada/.local/share/outgrow/Ada.save", {}},
        {"data/services/backup.save", {}},
        {LanguageManager::Get(WORD_KEY::dg_CANCEL), {}},
    };
    for (const auto& [shown, unknown] : cases)
        EXPECT_EQ(check.Unknown(shown), unknown) << shown;
}

} // namespace
} // namespace outgrow
