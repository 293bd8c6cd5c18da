/*
 * Checks the text table, the game's own texts and fonts, and the script that bakes the tables. A
 * table gets its JSON through a reader function, so the tests can feed it from memory or from a
 * freshly baked folder. Lookups fall back from the wanted language to English and then to the
 * key's own name. Faults are gathered in a shared log, which each check takes out so that the next
 * count starts afresh.
 */
#include "text/TextTable.h"

#include "platform/headless/TemporaryFolder.h"
#include "tests/support/Shell.h"
#include "text/LanguageManager.h"

#include <fstream>
#include <set>

namespace outgrow {
namespace {

using enum SystemLanguage;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

/// A table over these languages' texts, which counts the reads of each.
struct CountedTable {
    // The parameter hides the member of the same name, so the reader must go through this->json;
    // the parameter has been moved from. The reader also holds this, so the object must stay where
    // it was built.
    explicit CountedTable(std::map<std::string, std::string, std::less<>> json)
        : json(std::move(json)), table([this](std::string_view language) -> std::optional<std::string> {
              // Counted before the lookup, so that reads of languages without a table show up too.
              ++reads[std::string(language)];
              const auto found = this->json.find(language);
              return found == this->json.end() ? std::nullopt : std::optional(found->second);
          })
    {}

    std::map<std::string, std::string, std::less<>> json;
    std::map<std::string, int> reads;
    // Declared last, so that the texts and counts its reader uses are built before it and outlive
    // it.
    TextTable table;
};

TEST(TextTable, ReadsEachLanguageOnceWhenFirstAskedFor)
{
    CountedTable counted({{"English", R"({"_boss": "Boss", "_coin": "Coin"})"}, {"Thai", R"({"_boss": "บอส"})"}});
    EXPECT_EQ(counted.table.Get(Thai, WORD_KEY::_boss), "บอส");
    EXPECT_EQ(counted.table.Get(Thai, WORD_KEY::_boss), "บอส");
    // Two lookups cost one read, and English is not read as long as Thai has the text.
    EXPECT_THAT(counted.reads, ElementsAre(Pair("Thai", 1)));

    EXPECT_EQ(counted.table.Get(Unknown, WORD_KEY::_coin), "Coin");
    EXPECT_EQ(counted.table.Get(German, WORD_KEY::_boss), "Boss");
    // Unknown and German have no table, yet each is tried only once, and both share the one read
    // of English. The map sorts the names, so the order here is alphabetical.
    EXPECT_THAT(counted.reads, ElementsAre(Pair("English", 1), Pair("German", 1), Pair("Thai", 1), Pair("Unknown", 1)));
    EXPECT_THAT(Log::TakeFaults(), IsEmpty());
}

TEST(TextTable, CopesWithAnImperfectTable)
{
    // English has a key that the game does not know and an empty text; the French JSON breaks off
    // in the middle.
    CountedTable counted(
        {{"English", R"({"_boss": "Boss", "_BOSS": "Unknown key", "__none": ""})"}, {"French", R"({"_boss": )"}});
    EXPECT_EQ(counted.table.Get(English, WORD_KEY::__none), "");
    EXPECT_EQ(counted.table.Get(English, WORD_KEY::_coin), "_coin");
    EXPECT_THAT(Log::TakeFaults(), SizeIs(1));
    // A table that cannot be parsed costs one fault, and its language falls back to English.
    EXPECT_EQ(counted.table.Get(French, WORD_KEY::_boss), "Boss");
    EXPECT_THAT(Log::TakeFaults(), SizeIs(1));

    // Without even English, the key's name is all that is left to show.
    EXPECT_EQ(CountedTable({}).table.Get(English, WORD_KEY::_boss), "_boss");
    EXPECT_THAT(Log::TakeFaults(), SizeIs(2));
}

TEST(TextTable, TheGameHasEveryTextInEveryLanguage)
{
    std::set<std::string> languageNames;
    for (const SystemLanguage language : LanguageManager::availableLanguages) {
        languageNames.insert(LanguageManager::NativeName(language));
        // A language without a table would fall back to the English name here and so be caught.
        EXPECT_EQ(LanguageManager::NativeName(language), LanguageManager::Get(language, WORD_KEY::_LangName));
        // The two sides must agree, so __none has to be empty in each language and each other key
        // has to have a text.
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
                // Index 0 is the glyph a font gives for a character that it lacks.
                EXPECT_EQ(std::ranges::count(layout.glyphs, missingGlyph, &TextLayout::Glyph::index), 0)
                    << LanguageManager::Get(language, key);
            }
        }
    }
}

/// Bakes two languages with the keys `_boss`, `_coin` and `_LangName`, into the folder `table`. The output is what is
/// wrong with them.
ShellResult Bake(const TemporaryFolder& folder, std::string_view english, std::string_view german)
{
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the script runs.
    std::ofstream(folder.Path() / "keys.inc") << "WORD(_boss)\nWORD(_coin)\nWORD(_LangName)\n";
    // The name is appended after the given text, so the cases need not supply it and their line
    // numbers still start at 1.
    std::ofstream(folder.Path() / "English.txt") << english << "\n_LangName = English\n";
    std::ofstream(folder.Path() / "German.txt") << german << "\n_LangName = Deutsch\n";
    // RunShell gathers standard output only, so the script's error output is sent there as well.
    return RunShell(fmt::format("cd '{}' && /usr/bin/python3 '{}/tools/bake/bake_text.py' keys.inc . table 2>&1",
                                folder.Path().string(), SOURCE_FOLDER));
}

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    // A file that cannot be opened gives no value rather than an empty text, which the table takes
    // as a missing language.
    std::ifstream file(path);
    return file ? std::optional(std::string(std::istreambuf_iterator<char>(file), {})) : std::nullopt;
}

TEST(TextBaker, BakesEachLanguageAndTheirNames)
{
    const TemporaryFolder folder;
    // The heading and the note after '|' must not reach the text, and German may list its keys in
    // another order. The German source holds a backslash and an n, which have to come back as a
    // line break.
    ASSERT_EQ(Bake(folder, "[Words] Short.\n_boss = Boss | A note.\n_coin = Coin", "_coin = Edel\\nmünze\n_boss = Chef")
                  .exitCode,
              0);
    const TextTable table([&](std::string_view language) {
        return ReadFile(folder.Path() / "table" / fmt::format("{}.json", language));
    });
    EXPECT_EQ(table.Get(English, WORD_KEY::_boss), "Boss");
    EXPECT_EQ(table.Get(German, WORD_KEY::_boss), "Chef");
    EXPECT_EQ(table.Get(German, WORD_KEY::_coin), "Edel\nmünze");
    // Japanese was not baked, so the English text stands in.
    EXPECT_EQ(table.Get(Japanese, WORD_KEY::_coin), "Coin");

    using Names = std::map<std::string, std::string>;
    EXPECT_EQ(FromJson<Names>(ReadFile(folder.Path() / "table" / "names.json").value_or("")),
              Names({{"English", "English"}, {"German", "Deutsch"}}));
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
        // A new folder for each case keeps the output of one from helping the next.
        const TemporaryFolder folder;
        const ShellResult result = Bake(folder, english, german);
        EXPECT_NE(result.exitCode, 0);
        EXPECT_THAT(result.output, HasSubstr(std::string(complaint)));
    }
}

} // namespace
} // namespace outgrow
