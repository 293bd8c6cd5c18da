/*
 * Runs the playtest program on save folders made from one fixture, to show that an old save loads
 * whole and that damage to it neither stops the game nor spoils other values. FixtureTables turns
 * the SQL text into tables in memory, LayDown writes them as a fresh save, Play runs a script on
 * it, and SavedValues reads back what the game stored. Each Play is a separate process, so the
 * data folder is what carries state from one to the next. LayDown must come before the first Play,
 * since it wipes that folder.
 */
#include "engine/content/Resources.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/TextCipher.h"
#include "platform/headless/TemporaryFolder.h"
#include "tests/support/Shell.h"

#include <sqlite3.h>

#include <fstream>
#include <regex>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// A player's save after 25 battles and two universes, as the game wrote it on 2026-12-29. Every later version must
/// load it.
const fs::path fixture = fs::path(SOURCE_FOLDER) / "tests/programs/saves/2026-12-29.sql";

// At 60 frames a second this is ten seconds. The script does nothing else, so what it changes in a
// save is what a launch alone changes.
constexpr std::string_view launchToTheMenu = "frames 600";
/// Into a battle, and twenty seconds of it.
constexpr std::string_view play = "autopilot on\nuntil gameState == 1 7200\nframes 1200";

SaveTables FixtureTables()
{
    std::ifstream stream(fixture);
    const std::string sql{std::istreambuf_iterator<char>(stream), {}};
    // The database is needed just while this function runs; the tables are held in memory and
    // outlast the folder.
    const TemporaryFolder folder;
    sqlite3* database = nullptr;
    sqlite3_open((folder.Path() / "save.db").c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    // The connection is closed before SaveFile opens the same file, so that no lock or unfinished
    // write is left in its way.
    sqlite3_close(database);
    SaveTables tables;
    EXPECT_EQ(SaveFile(folder.Path() / "save.db").Read(tables), SaveFile::ReadResult::Read);
    return tables;
}

/// Every value that is saved, deciphered, by table and key.
std::map<std::string, std::string> SavedValues(const fs::path& dataFolder)
{
    SaveTables tables;
    SaveFile(dataFolder / "save.db").Read(tables);
    std::map<std::string, std::string> values;
    // The prefix keeps apart a key that both tables hold, as savedSeeds does.
    for (const auto& [name, table] : {std::pair("", &tables.preferences), std::pair("strings/", &tables.strings)}) {
        for (const auto& [key, value] : table->All()) {
            const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
            // Values that were never enciphered do not decipher and are taken as they stand.
            values[name + key] = TextCipher::Decipher(text).value_or(text);
        }
    }
    return values;
}

class SavesTest : public testing::Test {
protected:
    ShellResult Play(std::string_view script)
    {
        // The relative folder "data" is resolved inside the scratch folder, so it is the one that
        // DataFolder names.
        return RunShell(fmt::format("cd '{}' && '{}' --data data - 2>&1 <<'END'\n{}\nEND", scratch.Path().string(),
                                    Resources::FileOf("../playtest").string(), script));
    }

    void LayDown(const SaveTables& tables)
    {
        // Everything goes, including the last good copy that an earlier start may have left.
        // Otherwise the game could recover from that copy and a test would not meet the damage it
        // laid down.
        fs::remove_all(DataFolder());
        fs::create_directories(DataFolder());
        ASSERT_TRUE(SaveFile(DataFolder() / "save.db").Write(tables));
    }

    fs::path DataFolder() const { return scratch.Path() / "data"; }

    TemporaryFolder scratch;
};

TEST_F(SavesTest, ASaveFromAnEarlierVersionLoadsWhole)
{
    LayDown(FixtureTables());
    // The probes are compared before a battle can change them. The fund is given with all its
    // digits, so a loss of precision in loading would fail too. The battle at the end shows that
    // the loaded state can also be played.
    const ShellResult result =
        Play(fmt::format("expect universeNumber_Univ == 333823812\n"
                         "expect Fund_Univ == 911.8339961892815\n"
                         "expect foundMementosNum == 2\nexpect stats.numberOfBattles == 25\n"
                         "expect stats.portalsEntered == 2\nexpect highestSectorIndex_Univ == 3\n"
                         "expect myPow_Unv.0.level == 10\nexpect myPow_Unv.3.neededLv == 13\n"
                         "expect totalPerks.iValue.4 == 6\nexpect vault.coinNum == 12\n"
                         "expect soulChamber.incomeTotal == 65\nexpect gameProgress.tutorial == 22\n"
                         "{}",
                         play));
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_THAT(result.output, Not(HasSubstr("set aside")));
}

TEST_F(SavesTest, ADamagedSaveGoesOnFromTheLastGoodCopyAndThePlayerIsToldOnce)
{
    constexpr std::string_view toldOfDamage = "THE SAVE WAS DAMAGED";
    const std::string check = "frames 300\ntap 270 800\nframes 400\nexpect gameProgress.tutorial == 22\n"
                              "expect stats.numberOfBattles == 25\nscreen";
    // The first damage leaves a sound database with one unreadable record, the second an empty
    // file. SQLite opens an empty file as a database without tables, so that loss does not show as
    // a failure to open.
    const std::function<void(const fs::path&)> damages[] = {
        // A record that has lost its first character.
        [](const fs::path& file) {
            SaveFile save(file);
            SaveTables tables;
            ASSERT_EQ(save.Read(tables), SaveFile::ReadResult::Read);
            const std::string progress = std::get<std::string>(*tables.preferences.Find("gameProgress?"));
            tables.preferences.Set("gameProgress?", progress.substr(1));
            ASSERT_TRUE(save.Write(tables));
        },
        // A file that has lost everything.
        [](const fs::path& file) { std::ofstream(file, std::ios::trunc).flush(); },
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(&damage - damages);
        LayDown(FixtureTables());
        // The file that this start finds becomes the last good copy.
        ASSERT_EQ(Play(launchToTheMenu).exitCode, 0);
        damage(DataFolder() / "save.db");

        const ShellResult damaged = Play(check);
        EXPECT_EQ(damaged.exitCode, 0) << damaged.output;
        EXPECT_THAT(damaged.output, HasSubstr(toldOfDamage));
        // The second start finds what the first one stored after its recovery: the progress must
        // still be there, but the notice must not come again.
        const ShellResult next = Play(check);
        EXPECT_EQ(next.exitCode, 0) << next.output;
        EXPECT_THAT(next.output, Not(HasSubstr(toldOfDamage)));
    }
}

// Emptied leaves an empty text whatever the type was. Truncated cuts a value down, Garbled makes
// it unreadable or gives a number the type of a text, and Extreme keeps it readable but far too
// large.
enum class Damage { Emptied, Truncated, Garbled, Extreme };

/// Every digit of a text turned into nines, far past what any field holds.
std::string WithExtremeNumbers(const std::string& text)
{
    // Each run of digits becomes forty nines, so 1.25 turns into two runs with the point between
    // them. Digits inside names are replaced as well.
    return std::regex_replace(text, std::regex("[0-9]+"), std::string(40, '9'));
}

SavedValue Damaged(const SavedValue& value, Damage damage)
{
    if (damage == Damage::Emptied)
        return std::string();
    // A stored 1 is truncated to 0, as 1 / 1000 is in whole numbers. Garbled swaps the number for
    // a text that is not valid UTF-8, so the reader meets both a wrong type and bad bytes.
    if (const auto* number = std::get_if<int64_t>(&value)) {
        constexpr int64_t truncation = 1000;
        return damage == Damage::Extreme     ? SavedValue(int64_t(std::numeric_limits<int>::max()))
               : damage == Damage::Truncated ? SavedValue(*number / truncation)
                                             : SavedValue("\x80#\xff");
    }
    if (const auto* number = std::get_if<double>(&value)) {
        return damage == Damage::Extreme     ? SavedValue(double(std::numeric_limits<float>::max()))
               : damage == Damage::Truncated ? SavedValue(std::trunc(*number))
                                             : SavedValue("\x80#\xff");
    }
    std::string text = std::get<std::string>(value);
    switch (damage) {
    case Damage::Truncated: return text.substr(0, text.size() / 2);
    case Damage::Garbled:
        // Every third byte in the middle third is changed: in a text of 12 bytes, those at 4 and
        // 7. The beginning and the end stay intact. An empty text has no bytes to change and gets
        // bad ones instead.
        for (size_t at = text.size() / 3; at < text.size() * 2 / 3; at += 3)
            text[at] = char(text[at] ^ 0xA5);
        return text.empty() ? "\x80#\xff" : text;
    default:
        // The text is deciphered, inflated and enciphered again. Inflating the cipher itself would
        // be just another garbling, and the huge numbers would never reach the code that reads the
        // fields.
        if (const std::optional<std::string> plain = TextCipher::Decipher(text))
            return TextCipher::Encipher(WithExtremeNumbers(*plain));
        return text.empty() ? std::string(100'000, '9') : WithExtremeNumbers(text);
    }
}

// One key to damage, and what the test must know about it. The fixture need not hold every key, so
// standIn gives the damage something to work on where it is missing.
struct StoredKey {
    const char* key;
    /// What the key holds in a save that lacks it.
    SavedValue standIn = std::string("{}");
    bool isString = false;
    /// A key whose value the game works out from this one's.
    const char* derived = "";
};

// GoogleTest finds this by its name and parameter and uses it to show which key a failing test
// had; without it, it would print the raw bytes of the struct.
void PrintTo(const StoredKey& stored, std::ostream* out)
{
    *out << (stored.isString ? "strings/" : "") << stored.key;
}

/// Every key that the game stores, but the one that asks for a reset at the next launch, which is all it means.
const StoredKey storedKeys[] = {
    {"universeNumber"},
    {"userName"},
    {"checksum?"},
    {"hash?"},
    {"POWER[0]"},
    {"POWER[1]"},
    {"POWER[2]"},
    {"POWER[3]"},
    {"goalNumber"},
    {"bossSectorInterval"},
    {"whereinUniv?"},
    {"allStats"},
    {"latestBattleDate"},
    {"totalPlaytime"},
    {"totalBattleTime_Univ"},
    {"BattleTime_Msec"},
    {"foundMementosNumber"},
    {"totalPerkskey"},
    {"lockStatusList"},
    {"gameProgress?"},
    {"univProgress"},
    {"mapTableKey"},
    {"receivedExternalSeed"},
    {"graphicSettingKey"},
    {"buyAdcombo"},
    {"youMustWatchAd", int64_t(1)},
    {"BGM_VOLUME_KEY", 0.5},
    {"seStatKey"},
    {"audioManagerKey"},
    {"chests"},
    {"carryingDataKey"},
    {"encryptedItemLevelSaveData"},
    {"purchasedCoinShopItems"},
    {"GiftTimerNewGiftKey"},
    {"giftsKey"},
    {"leaderboardToggle"},
    {"unreportedScores_key"},
    {"dailyPlayKey"},
    {"usingShipSaveData"},
    {"skillLevelKey"},
    {"RareCoin_KEY"},
    // The souls that were spent make the universe's soul effect.
    {"Soul_KEY", std::string("{}"), false, "univProgress"},
    {"savedSeeds"},
    {"savedSeeds", std::string("{}"), true},
};

// A new fixture with a key that is not listed fails here, so no stored key escapes the damage
// tests. A listed key that the fixture lacks is allowed.
TEST(StoredKeysTest, TheListHoldsEveryKeyOfTheFixture)
{
    std::set<std::string> listed;
    for (const StoredKey& stored : storedKeys)
        listed.insert(std::string(stored.isString ? "strings/" : "") + stored.key);
    const SaveTables tables = FixtureTables();
    for (const auto& [key, value] : tables.preferences.All())
        EXPECT_TRUE(listed.contains(key)) << key;
    for (const auto& [key, value] : tables.strings.All())
        EXPECT_TRUE(listed.contains("strings/" + key)) << key;
}

class DamagedKeyTest : public SavesTest, public testing::WithParamInterface<StoredKey> {};

TEST_P(DamagedKeyTest, TheGameStartsAndPlaysAndTheOtherKeysStayAsTheyWere)
{
    const StoredKey& stored = GetParam();
    const SaveTables fixtureTables = FixtureTables();
    LayDown(fixtureTables);
    ASSERT_EQ(Play(launchToTheMenu).exitCode, 0);
    // The launch itself may add or rewrite values, so the comparison is with an undamaged save
    // after the same launch and not with the fixture.
    const std::map<std::string, std::string> expected = SavedValues(DataFolder());
    const std::string damagedKey = std::string(stored.isString ? "strings/" : "") + stored.key;

    for (const Damage damage : {Damage::Emptied, Damage::Truncated, Damage::Garbled, Damage::Extreme}) {
        SCOPED_TRACE(fmt::format("{} with damage {}", damagedKey, int(damage)));
        // Each round starts from the intact tables, so that the damages do not pile up.
        SaveTables tables = fixtureTables;
        SaveTable& table = stored.isString ? tables.strings : tables.preferences;
        const SavedValue* original = table.Find(stored.key);
        table.Set(stored.key, Damaged(original ? *original : stored.standIn, damage));
        LayDown(tables);

        const ShellResult launch = Play(launchToTheMenu);
        ASSERT_EQ(launch.exitCode, 0) << launch.output;
        std::map<std::string, std::string> values = SavedValues(DataFolder());
        for (const auto& [key, value] : expected) {
            // A key that is gone from the save reads as an empty text here, so a lost value fails
            // like a changed one.
            if (key != damagedKey && key != stored.derived)
                EXPECT_EQ(values[key], value) << key;
        }
        // This second start loads what the launch above stored, so the repaired save itself has to
        // be playable.
        const ShellResult played = Play(play);
        EXPECT_EQ(played.exitCode, 0) << played.output;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKey, DamagedKeyTest, testing::ValuesIn(storedKeys),
                         [](const testing::TestParamInfo<StoredKey>& info) {
                             std::string name = std::string(info.param.isString ? "strings_" : "") + info.param.key;
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores. POWER[0] becomes POWER_0_, and the prefix tells the
                             // two savedSeeds apart.
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

} // namespace
} // namespace engine
