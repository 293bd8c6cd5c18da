/*
 * Measures the game's baked sound files and tests the Python tool that bakes them. Two tests
 * decode Ogg files to raw samples and judge loudness with Decibels, clipping with Peak and the
 * jump from end to start with ExpectNoClickAtSeam. MeasureTrack runs these on one music track and
 * hands its level back, so that the caller can compare tracks. The last test gives Bake broken
 * input and looks for the complaint in the captured output.
 */
#include "audio/Bgm.h"
#include "engine/audio/OggFile.h"
#include "platform/headless/TemporaryFolder.h"
#include "tests/support/Shell.h"

#include <fstream>
#include <set>

namespace outgrow {
namespace {

using Samples = std::span<const int16_t>;

constexpr int fullScale = 32767;

double Decibels(Samples samples)
{
    // Sums in double, because an int would overflow at the third full-scale sample. The result is
    // the RMS level against full scale: a constant half of it gives about -6, and silence gives
    // minus infinity, which fails the lower bounds below.
    double energy = 0;
    for (const double sample : samples)
        energy += sample * sample;
    return 10 * std::log10(energy / samples.size()) - 20 * std::log10(fullScale);
}

int Peak(Samples samples)
{
    const auto [low, high] = std::ranges::minmax(samples);
    // Negation promotes to int, so a sample of -32768 gives 32768 instead of overflowing.
    return std::max<int>(-low, high);
}

/// A click is a step from a loop's end to its start that is larger than any step near it.
void ExpectNoClickAtSeam(Samples samples, size_t channels)
{
    // Channels are interleaved, so a step spans `channels` positions to stay within one channel.
    // The loop reads up to 512 + channels samples from either end, and the input must be at least
    // that long.
    constexpr size_t nearby = 512;
    constexpr int inaudibleStep = 200;
    const size_t last = samples.size() - 1;
    // The floor serves sounds that are nearly still at both ends: beside steps of 10, a seam of
    // 150 still passes.
    int largestStep = inaudibleStep;
    for (size_t i = 0; i < nearby; ++i) {
        largestStep = std::max({largestStep, std::abs(samples[i] - samples[i + channels]),
                                std::abs(samples[last - i] - samples[last - i - channels])});
    }
    EXPECT_LE(std::abs(samples[channels - 1] - samples[last]), largestStep);
}

/// Checks what every track must be, and returns its level as the game plays it.
double MeasureTrack(const Bgm::Data& track, double shortestSeconds)
{
    SCOPED_TRACE(track.fileName);
    const auto file = OggFile::Open(Resources::FileOf(fmt::format("Audio/BGM/{}.ogg", track.fileName)));
    if (!file) {
        // ASSERT macros need a function that returns void, so the failure is recorded by hand and
        // the caller goes on to the next track.
        ADD_FAILURE() << "not baked";
        return 0;
    }
    // At 120 beats a minute a bar lasts 2 seconds. std::remainder measures to the nearest
    // multiple, so 59.9995 seconds is off by -0.0005 and passes.
    const double barSeconds = 4 * 60.0 / track.orgBPM;
    EXPECT_NEAR(std::remainder(file->Seconds(), barSeconds), 0, 0.001);
    EXPECT_GE(file->Seconds(), shortestSeconds);
    EXPECT_THAT(track.BPM / track.orgBPM, testing::AnyOf(1, 2));

    const std::vector<int16_t> samples = file->ReadAll();
    const size_t tenMilliseconds = file->SampleRate() * file->Channels() / 100;
    EXPECT_LT(Peak(samples), fullScale);
    EXPECT_GT(Decibels(Samples(samples).first(tenMilliseconds)), -30) << "no downbeat at the start";
    EXPECT_GT(Decibels(Samples(samples).last(tenMilliseconds)), -50) << "a gap at the end";
    ExpectNoClickAtSeam(samples, file->Channels());
    // The volume is a factor on the amplitude, so 0.5 lowers the level by about 6.
    return Decibels(samples) + 20 * std::log10(track.vlmValue);
}

TEST(BakedSound, TracksLoopOnTheBarAndBattlesAreEvenlyLoud)
{
    std::vector<double> levels;
    for (const Bgm::Data& track : Bgm::battle)
        levels.push_back(MeasureTrack(track, 60));
    for (const Bgm::Data& track : Bgm::boss)
        levels.push_back(MeasureTrack(track, 60));
    const auto [quietest, loudest] = std::ranges::minmax(levels);
    EXPECT_LT(loudest - quietest, 3) << testing::PrintToString(levels);

    for (const Bgm::Data* track : {&Bgm::inventoty, &Bgm::genUniv, &Bgm::coinBox})
        EXPECT_NEAR(MeasureTrack(*track, 30), quietest, 6) << track->fileName;
}

TEST(BakedSound, NoEffectIsSilentClippedOrACopy)
{
    std::set<std::vector<int16_t>> heard;
    for (const AudioClip clip : AudioClip::LoadAll("Audio/SE")) {
        SCOPED_TRACE(clip.Name());
        const auto file = OggFile::Open(clip.File());
        ASSERT_TRUE(file);
        const std::vector<int16_t> samples = file->ReadAll();
        EXPECT_GT(Decibels(samples), -42);
        EXPECT_LT(Peak(samples), fullScale);
        ExpectNoClickAtSeam(samples, file->Channels());
        EXPECT_TRUE(heard.insert(samples).second);
    }
    // Without this, a folder that yields no clips would pass.
    EXPECT_FALSE(heard.empty());
}

/// Bakes a score or a file of effect recipes with the game's band. The output is what went wrong.
ShellResult Bake(std::string_view score, std::string_view recipes)
{
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "BGM");
    std::filesystem::create_directories(folder.Path() / "SE");
    std::filesystem::copy_file(SOURCE_FOLDER "/assets/Audio/Band.yaml", folder.Path() / "Band.yaml");
    // An empty string leaves its file out. Each stream is a temporary that closes at the end of
    // its statement, before the tool reads the file.
    if (!score.empty())
        std::ofstream(folder.Path() / "BGM/Tune.abc") << score;
    if (!recipes.empty())
        std::ofstream(folder.Path() / "SE/Beeps.yaml") << recipes;
    return RunShell(fmt::format("cd '{}' && /usr/bin/python3 -B '{}/tools/bake/sound/bake.py' . out cache 2>&1",
                                folder.Path().string(), SOURCE_FOLDER));
}

TEST(SoundBaker, NamesTheFileOfABadScoreOrRecipe)
{
    constexpr std::string_view head = "X:1\nM:4/4\nL:1/8\nQ:1/4=120\nP:AA\n%%level -18\n%%voice lead squareLead\nK:C\n";
    // With M:4/4 and L:1/8 a bar holds 8 units, but the first one here has five notes of 2, which
    // makes 10.
    const std::string tooLongABar = fmt::format("{}\nP:A\n%%chords C C\n[V:lead] c2 d2 e2 f2 g2 | c8 |\n", head);
    constexpr std::string_view beep = "beep: {layers: [{pitch: 440, length: 0.1}]}\n";
    const struct {
        std::string score, recipes, complaint;
    } cases[] = {
        {tooLongABar, "", "Tune.abc: error: RecipeError"},
        {"", "beep: {layers: [{wave: wobble}]}", "Beeps.yaml: beep: error: RecipeError: unknown wave 'wobble'"},
        {"", "beep: {layers: [{pich: 440}]}", "Beeps.yaml: beep: error: TypeError"},
        {"", "beep: {layers: [", "Beeps.yaml: error: while parsing"},
        {"", fmt::format("{}{}", beep, beep), "Beeps.yaml: error: 'beep' is used twice"},
    };
    for (const auto& [score, recipes, complaint] : cases) {
        const ShellResult result = Bake(score, recipes);
        EXPECT_NE(result.exitCode, 0);
        EXPECT_THAT(result.output, testing::HasSubstr(complaint));
    }
}

} // namespace
} // namespace outgrow
