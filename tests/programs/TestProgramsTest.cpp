/*
 * Starts both test programs as a person at a shell would and checks which command lines they
 * accept. One test by its full name runs; anything that asks for more ends with exit code 1 and a
 * hint at ctest.
 */
#include "engine/content/Resources.h"
#include "tests/support/Shell.h"

namespace engine {
namespace {

using testing::HasSubstr;

TEST(TestPrograms, StartedByHandTheyRunOneTestAndRefuseMoreInOneLine)
{
    const std::pair<std::string_view, std::string_view> programs[] = {
        {"engine_tests", "Utf8.CountsAndCutsWholeCharacters"}, {"game_tests", "GiftLinks.CarryARecordUnchanged"}};
    for (const auto& [program, test] : programs) {
        const std::string path = Resources::FileOf(fmt::format("../{}", program)).string();
        // These ask for every test, for whole suites and for one test twice. The quotes keep the
        // shell from expanding the asterisks.
        const std::string refusedArguments[] = {"", "--gtest_filter='Utf8.*:GiftLinks.*'",
                                                fmt::format("--gtest_repeat=2 --gtest_filter={}", test)};
        for (const std::string& arguments : refusedArguments) {
            const ShellResult refused = RunShell(fmt::format("exec 2>&1; '{}' {}", path, arguments));
            EXPECT_EQ(refused.exitCode, 1) << program << " " << arguments;
            // A single line break shows that the refusal comes before GoogleTest prints anything
            // of its own.
            EXPECT_EQ(std::ranges::count(refused.output, '\n'), 1) << refused.output;
            EXPECT_THAT(refused.output, HasSubstr("ctest --test-dir"));
        }
        const ShellResult one = RunShell(fmt::format("exec 2>&1; '{}' --gtest_filter={}", path, test));
        EXPECT_EQ(one.exitCode, 0) << one.output;
        EXPECT_THAT(one.output, HasSubstr("[  PASSED  ] 1 test."));
    }
}

} // namespace
} // namespace engine
