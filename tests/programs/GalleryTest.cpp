#include "engine/content/Resources.h"
#include "platform/headless/TemporaryFolder.h"
#include "tests/support/Shell.h"

namespace engine {
namespace {

// The screens name objects of the scene round them, which the gallery, showing each alone, leaves unset.
TEST(Gallery, DrawsTheModelSheetsAndPiecesOfTheScene)
{
    const TemporaryFolder output;
    const ShellResult result = RunShell(fmt::format("'{}' '{}' Sheets/ Screens/MainMenu 2>&1",
                                                    Resources::FileOf("../gallery").string(), output.Path().string()));
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_THAT(result.output, testing::HasSubstr("surround a piece in the scene"));
    for (const char* sheet : {"Prefabs-Sheets.png", "Prefabs-Screens.png"})
        EXPECT_GT(std::filesystem::file_size(output.Path() / sheet), 10'000u) << sheet;
}

} // namespace
} // namespace engine
