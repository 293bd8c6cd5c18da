/*
 * Starts the real game program from shell scripts and judges it by its exit codes and messages.
 * Run sets up the environment, and the scripts then take away the display or OpenGL, or start
 * several copies. Copies started in one test share the fixture's data folder.
 */
#include "engine/content/Resources.h"
#include "platform/headless/TemporaryFolder.h"
#include "tests/support/Shell.h"
#include "tests/support/VirtualDisplay.h"

namespace engine {
namespace {

using testing::HasSubstr;

class OutgrowTest : public testing::Test {
protected:
    /// Runs a shell script in which $game is the program, with a data folder of its own and no sound card.
    ShellResult Run(std::string_view script)
    {
        return RunShell(fmt::format("exec 2>&1; export XDG_DATA_HOME='{}' ALSOFT_DRIVERS=none; game='{}'\n{}",
                                    home.Path().string(), Resources::FileOf("../outgrow").string(), script));
    }

    TemporaryFolder home;
};

TEST_F(OutgrowTest, WithoutADisplayItSaysSoAndFails)
{
    // When timeout has to stop a program it exits with 124, so a hang cannot pass for the expected
    // failure with 1.
    const ShellResult result = Run(R"(env -u SDL_VIDEODRIVER DISPLAY= WAYLAND_DISPLAY=none timeout 20 "$game")");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.output, HasSubstr("no display"));
}

TEST_F(OutgrowTest, WithoutOpenGlItSaysSoAndFails)
{
    const VirtualDisplay display;
    const ShellResult result = Run(R"(LIBGL_DRIVERS_PATH=/missing timeout 20 "$game")");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.output, HasSubstr("OpenGL ES 3.0"));
}

TEST_F(OutgrowTest, OneCopyRunsAtATimeAndEndsCleanlyOnSigterm)
{
    const VirtualDisplay display;
    // The search waits for the first copy's window, so the second cannot win the race to be first.
    // The signal goes to timeout, which hands it on and returns the game's own exit code.
    const ShellResult result = Run(R"(
        timeout 60 "$game" & first=$!
        timeout 30 xdotool search --sync --name '^Outgrow$' > /dev/null
        "$game"; echo "second: $?"
        "$game" https://example.org/; echo "with a link: $?"
        kill $first; wait $first; echo "first: $?")");
    // The first copy may write its own warnings between these lines.
    EXPECT_THAT(result.output, HasSubstr("already running.\n"));
    EXPECT_THAT(result.output, HasSubstr("second: 1\n"));
    EXPECT_THAT(result.output, HasSubstr("with a link: 0\n"));
    EXPECT_THAT(result.output, HasSubstr("first: 0\n"));
    EXPECT_THAT(result.output, testing::Not(HasSubstr("fault")));
}

} // namespace
} // namespace engine
