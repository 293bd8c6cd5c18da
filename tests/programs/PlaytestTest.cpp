/*
 * Runs the playtest program on short scripts to check its commands, its errors and its
 * repeatability. Play hands the script over on standard input and returns both output streams as
 * one text. Every call starts a new process, so equal hashes mean that the state was rebuilt from
 * the script and not carried over.
 */
#include "engine/content/Resources.h"
#include "platform/headless/TemporaryFolder.h"
#include "tests/support/Shell.h"

namespace engine {
namespace {

using testing::HasSubstr;

class PlaytestTest : public testing::Test {
protected:
    ShellResult Play(std::string_view script, std::string_view options = "")
    {
        // The quoted END keeps the shell from expanding anything in the script. The program runs
        // inside the scratch folder, so files that a script names by a relative path end up there.
        return RunShell(fmt::format("cd '{}' && '{}' {} - 2>&1 <<'END'\n{}\nEND", scratch.Path().string(),
                                    Resources::FileOf("../playtest").string(), options, script));
    }

    TemporaryFolder scratch;
};

TEST_F(PlaytestTest, ReadsWritesAndComparesProbes)
{
    // Values compare as numbers, so 10 equals 1e1, and list items count from 0, so
    // openedAddresses.1 is the second. The exact output shows that print alone writes a line.
    const ShellResult result = Play("# A comment.\n\n"
                                    "set isOnline 0\nprint isOnline\n"
                                    "set vibrations 10\nexpect vibrations > 9\nuntil vibrations == 1e1 0\n"
                                    "set openedAddresses [one, two words]\nexpect openedAddresses.1 == \"two words\"");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, "isOnline=0\n");
}

TEST_F(PlaytestTest, AFailingStepEndsTheRunAndNamesItsLine)
{
    // A comparison with an operand that is no value must fail even with !=, which would otherwise
    // hold for anything unequal. The step is put on the second line so that the reported line
    // number means something.
    for (const std::string step :
         {"expect isOnline == 0", "expect isOnline != l", "expect nothing != 1", "until hasQuit == 1 2",
          "set vibrations many", "frames -1", "frames 1 2", "fly", "tap NoSuchButton", "shot no/such/folder.png"}) {
        const ShellResult result = Play("frames 1\n" + step + "\nprint isOnline");
        EXPECT_EQ(result.exitCode, 1) << step;
        EXPECT_THAT(result.output, HasSubstr("stdin:2: " + step));
        EXPECT_THAT(result.output, testing::Not(HasSubstr("isOnline=")));
    }
    // These are one below the range, one above it, a number too big for a signed 32-bit integer
    // and one too big for 64 bits. None may wrap round into the range.
    for (const std::string number : {"-1", "1100000001", "4000000000", "99999999999999999999"}) {
        const ShellResult result = Play("universe " + number);
        EXPECT_EQ(result.exitCode, 1) << number;
        EXPECT_THAT(result.output, HasSubstr("numbered from 0 to 1100000000")) << number;
    }
    for (const char* options : {"--size 0x0", "--clock noon", "--language Latin", "--fast"})
        EXPECT_EQ(Play("", options).exitCode, 1) << options;
}

TEST_F(PlaytestTest, TheSameScriptGivesTheSameStateWhetherOrNotItIsWatched)
{
    const ShellResult unwatched = Play("frames 300\nhash");
    EXPECT_THAT(unwatched.output, testing::StartsWith("hash="));
    // The 60 recorded frames make up for the difference between 240 and 300, and the picture must
    // take no frame, or the hashes would differ.
    EXPECT_EQ(Play("frames 240\nshot picture.png\nrecord sound.wav 60\nhash").output, unwatched.output);
    EXPECT_GT(std::filesystem::file_size(scratch.Path() / "picture.png"), 0u);
    // One second is 44100 samples in two channels of two bytes, or 176400 bytes. The margin of 100
    // leaves room for the file's header.
    const double bytesOfOneSecond = 44100 * 2 * 2;
    EXPECT_NEAR(double(std::filesystem::file_size(scratch.Path() / "sound.wav")), bytesOfOneSecond, 100);
}

TEST_F(PlaytestTest, TheSameBattlesGiveTheSameStateAndAnotherUniverseGivesAnother)
{
    const auto hashAfterBattleIn = [this](int universe) {
        const ShellResult result = Play(fmt::format("autopilot on\nuntil logbook.battles == 1\nautopilot off\n"
                                                    "universe {}\nautopilot on\nuntil logbook.battles == 2\nhash",
                                                    universe));
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return result.output.substr(result.output.rfind("hash=") + 1);
    };
    const std::string first = hashAfterBattleIn(7);
    EXPECT_EQ(hashAfterBattleIn(7), first);
    EXPECT_NE(hashAfterBattleIn(8), first);
}

} // namespace
} // namespace engine
