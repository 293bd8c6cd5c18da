#include "audio/Bgm.h"
#include "engine/audio/OggFile.h"

#include <set>

namespace outgrow {
namespace {

using Samples = std::span<const int16_t>;

constexpr int fullScale = 32767;

double Decibels(Samples samples)
{
    double energy = 0;
    for (const double sample : samples)
        energy += sample * sample;
    return 10 * std::log10(energy / samples.size()) - 20 * std::log10(fullScale);
}

int Peak(Samples samples)
{
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max<int>(-low, high);
}

/// A click is a step from a loop's end to its start that is larger than any step near it.
void ExpectNoClickAtSeam(Samples samples, size_t channels)
{
    constexpr size_t nearby = 512;
    constexpr int inaudibleStep = 200;
    const size_t last = samples.size() - 1;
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
        ADD_FAILURE() << "not baked";
        return 0;
    }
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
    EXPECT_FALSE(heard.empty());
}

} // namespace
} // namespace outgrow
