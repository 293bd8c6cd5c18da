/*
 * Exercises services that keep their data on the device: saved games, the analytics log and the
 * share sheet. Saved-game requests are answered through callbacks in a later frame, so the helpers
 * run one before they look at a result. Some tests rename, block or overwrite the files themselves
 * to bring about conflicts, failed writes and damage.
 */
#include "engine/storage/Storage.h"
#include "engine/ui/ScreenSurvey.h"
#include "tests/support/EngineTest.h"

#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class LocalServicesTest : public EngineTest {
protected:
    bool Commit(int64_t playedTicks, const std::string& payload)
    {
        std::optional<bool> result;
        // The line break in the description must not be mistaken for the one that parts the header
        // from the payload.
        saves.Commit({"game", {}, TimeSpan::FromTicks(playedTicks), "two\nlines"}, payload,
                     [&](bool isSuccess) { result = isSuccess; });
        EXPECT_FALSE(result) << "answered from inside the request";
        RunFrame();
        return result.value();
    }

    std::pair<int64_t, std::string> Stored()
    {
        std::pair<int64_t, std::string> stored;
        saves.Open("game", [&](const auto& game) { stored.first = game.value().playedTime.Ticks(); });
        saves.Read({"game"}, [&](const auto& payload) { stored.second = payload.value(); });
        RunFrame();
        return stored;
    }

    LocalSavedGames& saves = device.services.savedGames;
};

TEST_F(LocalServicesTest, ASavedGameIsKeptExactlyAndOutlivesAReset)
{
    // A double cannot hold 2^55 + 1 and would drop the 1, so the ticks must stay an integer all
    // the way. The payload's length is given because its third byte is a null.
    const std::pair<int64_t, std::string> game{(int64_t{1} << 55) + 1, std::string("a\n\0\xFF", 4)};
    ASSERT_TRUE(Commit(game.first, game.second));
    Storage::EraseAll();
    Restart();
    EXPECT_EQ(Stored(), game);
}

TEST_F(LocalServicesTest, TheLongestPlayedCopyWinsAConflict)
{
    Commit(200, "long");
    // With the 200-tick copy out of the way a 100-tick game can be stored; the first then returns
    // as its rival, and a commit has to beat the longer of the two.
    fs::rename(saves.FileOf("game"), device.DataFolder() / "aside");
    Commit(100, "short");
    fs::rename(device.DataFolder() / "aside", saves.FileOf("game (conflict)"));

    EXPECT_EQ(Stored().second, "long");
    EXPECT_FALSE(Commit(150, "still short"));
    EXPECT_TRUE(Commit(300, "longest"));
    EXPECT_EQ(Stored().second, "longest");
}

TEST_F(LocalServicesTest, AFailedWriteKeepsTheOldGameAndADamagedFileIsSetAside)
{
    const std::string file = saves.FileOf("game");
    Commit(1, "old");
    // A directory of that name cannot be opened as a file for writing, so the commit fails before
    // it touches the old game.
    fs::create_directory(file + ".new");
    EXPECT_FALSE(Commit(2, "new"));
    EXPECT_EQ(Stored().second, "old");

    fs::remove(file + ".new");
    // Ticks below zero count as damage, and so do 9e18, though they fit an int64_t. Taken as real,
    // the latter would beat the commits of 3 to 5 ticks below.
    const std::string damagedHeaders[] = {
        "garbage",
        R"({"playedTicks":-1,"modifiedAt":"638712576000000000","description":"x"})"
        "\npayload",
        R"({"playedTicks":9000000000000000000,"modifiedAt":"638712576000000000","description":"x"})"
        "\npayload",
    };
    for (int number = 1; const std::string& damaged : damagedHeaders) {
        std::ofstream(file) << damaged;
        EXPECT_TRUE(Commit(2 + number, "new"));
        std::ifstream stream(file + ".damaged-" + std::to_string(number++));
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), damaged);
    }
    EXPECT_EQ(Stored().second, "new");
}

TEST_F(LocalServicesTest, TheAnalyticsLogStaysBounded)
{
    LocalAnalytics& analytics = device.services.analytics;
    const std::string key(1000, 'k');
    for (int i = 0; i < 500; ++i)
        analytics.Record("event", key, i);
    RunFrame();

    uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(analytics.file.parent_path())) {
        if (entry.path().string().starts_with(analytics.file.string()))
            total += entry.file_size();
    }
    EXPECT_GT(total, LocalAnalytics::fullSize);
    // Room for two files, each of which may run past its full size by 2000 bytes, twice the key's
    // length.
    EXPECT_LT(total, 2 * (LocalAnalytics::fullSize + 2 * key.size()));
}

TEST_F(LocalServicesTest, SharingFillsTheClipboardKeepsThePictureAndSaysSo)
{
    const fs::path picture = device.DataFolder() / "shot.png";
    std::ofstream(picture) << "picture";
    device.services.shareSheet.Share("Beat this", "outgrow://gift", picture);
    RunFrame();

    EXPECT_EQ(device.clipboard, "Beat this\noutgrow://gift");
    EXPECT_TRUE(fs::exists(device.DataFolder() / "services/screenshots/2027-01-04_120000.png"));
    EXPECT_THAT(ScreenSurvey::Labels().at(0).text, testing::HasSubstr("screenshots"));
    RunSeconds(6);
    EXPECT_TRUE(ScreenSurvey::Labels().empty());
}

} // namespace
} // namespace engine
