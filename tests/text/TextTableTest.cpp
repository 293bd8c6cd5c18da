#include "text/TextTable.h"

#include "platform/headless/TemporaryFolder.h"
#include "tests/support/Shell.h"
#include "text/LanguageManager.h"

#include <fstream>
#include <set>

namespace outgrow {
namespace {

using enum SystemLanguage;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST(TextTable, CopesWithAnImperfectTable)
{
    const TextTable table(R"([{"Key": "_boss", "English": "Boss", "Thai": "บอส", "Japanese": "", "Klingon": "pIn"},
                              {"Key": "_BOSS", "English": "Unknown key"},
                              {"Key": "_boss", "English": "Doubled"}])");
    EXPECT_THAT(Log::TakeFaults(), SizeIs(1));
    EXPECT_EQ(table.Get(Thai, WORD_KEY::_boss), "บอส");
    EXPECT_EQ(table.Get(Unknown, WORD_KEY::_boss), "Boss");
    EXPECT_EQ(table.Get(Japanese, WORD_KEY::_boss), "");

    EXPECT_EQ(table.Get(English, WORD_KEY::_coin), "_coin");
    EXPECT_THAT(Log::TakeFaults(), SizeIs(1));
    EXPECT_EQ(TextTable("[{").Get(English, WORD_KEY::_boss), "_boss");
    EXPECT_THAT(Log::TakeFaults(), SizeIs(2));
}

TEST(TextTable, TheGameHasEveryTextInEveryLanguage)
{
    std::set<std::string> languageNames;
    for (const SystemLanguage language : LanguageManager::availableLanguages) {
        languageNames.insert(LanguageManager::Get(language, WORD_KEY::_LangName));
        for (const WORD_KEY key : EnumValues<WORD_KEY>())
            EXPECT_EQ(LanguageManager::Get(language, key).empty(), key == WORD_KEY::__none) << NameOf(key);
    }
    EXPECT_THAT(languageNames, SizeIs(LanguageManager::availableLanguages.size()));
    EXPECT_THAT(Log::TakeFaults(), IsEmpty());
}

TEST(TextTable, TheFontsHaveEveryGlyph)
{
    // Each language is shaped as the game shows it, with its own choice of faces.
    constexpr unsigned missingGlyph = 0;
    for (const SystemLanguage language : LanguageManager::availableLanguages) {
        Fonts::SetLanguage(LanguageTag(language));
        for (const WORD_KEY key : EnumValues<WORD_KEY>()) {
            for (const Font font : {Font::Body, Font::Display}) {
                const TextLayout layout = TextLayout::Shape(LanguageManager::Get(language, key), {.font = font});
                EXPECT_EQ(std::ranges::count(layout.glyphs, missingGlyph, &TextLayout::Glyph::index), 0)
                    << LanguageManager::Get(language, key);
            }
        }
    }
}

/// Bakes two languages with the keys `_boss` and `_coin`. The output is the table, or what is wrong with them.
ShellResult Bake(std::string_view english, std::string_view german)
{
    const TemporaryFolder folder;
    std::ofstream(folder.Path() / "keys.inc") << "WORD(_boss)\nWORD(_coin)\n";
    std::ofstream(folder.Path() / "English.txt") << english;
    std::ofstream(folder.Path() / "German.txt") << german;
    return RunShell(
        fmt::format("cd '{}' && /usr/bin/python3 '{}/tools/bake/bake_text.py' keys.inc . table 2>&1 && cat table",
                    folder.Path().string(), SOURCE_FOLDER));
}

TEST(TextBaker, JoinsTheLanguages)
{
    const TextTable table(
        Bake("[Words] Short.\n_boss = Boss | A note.\n_coin = Coin", "_coin = Edel\\nmünze\n_boss = Chef").output);
    EXPECT_EQ(table.Get(English, WORD_KEY::_boss), "Boss");
    EXPECT_EQ(table.Get(German, WORD_KEY::_boss), "Chef");
    EXPECT_EQ(table.Get(German, WORD_KEY::_coin), "Edel\nmünze");
}

TEST(TextBaker, RefusesFaultySources)
{
    const struct {
        std::string_view english, german, complaint;
    } cases[] = {
        {"_boss = Boss", "", "English.txt: error: missing key _coin"},
        {"_boss = Boss\n_coin = Coin\n_boss = Chief", "", "English.txt:3: error: doubled key _boss"},
        {"_boss = Boss\n_coin = Coin", "_bos = Chef", "German.txt:1: error: unknown key _bos"},
        {"_boss = Boss\n_coin = Coin", "_boss: Chef", "German.txt:1: error: expected"},
        {"_boss = Boss\n_coin = Coin", "_boss = Chef", "German.txt: error: missing key _coin"},
        {"_boss = Boss\n_coin = Coin", "_boss = Chef\n_coin =", "German.txt: error: empty text _coin"},
        {"_boss = <i>Boss</i>\n_coin = Coin", "_boss = <i>Chef", "German.txt: error: unbalanced tags in _boss"},
        {"_boss = <i>Boss</i>\n_coin = Coin", "_boss = Chef", "German.txt: error: the tags of _boss differ"},
    };
    for (const auto& [english, german, complaint] : cases) {
        const ShellResult result = Bake(english, german);
        EXPECT_NE(result.exitCode, 0);
        EXPECT_THAT(result.output, HasSubstr(std::string(complaint)));
    }
}

} // namespace
} // namespace outgrow
