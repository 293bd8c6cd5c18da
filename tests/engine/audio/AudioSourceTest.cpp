/*
 * Plays real clips through the audio engine and judges the result from recorded samples or from
 * the source's own position. No test waits for real time: Pass moves the audio clock by hand in
 * steps of a sixtieth of a second, and Listen does the same between starting and stopping a
 * recording. The recording is then compared with the decoded file by Likeness, which ignores
 * volume and a small delay. Levels and output are shared by the whole process, so TearDown puts
 * them back.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/OggFile.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using Signal = std::vector<double>;

constexpr int framesPerSecond = 60;

// Samples of all channels are interleaved, so stepping by the channel count picks out the first
// one.
Signal FirstChannel(const std::vector<int16_t>& samples, size_t channels)
{
    Signal signal;
    for (size_t i = 0; i < samples.size(); i += channels)
        signal.push_back(samples[i]);
    return signal;
}

Signal Decode(AudioClip clip)
{
    const auto file = OggFile::Open(clip.File());
    return FirstChannel(file->ReadAll(), file->Channels());
}

// Pairs a[i + shift] with b[i] and stops at the end of the shorter signal, so the lengths need not
// match.
double Dot(const Signal& a, const Signal& b, size_t shift = 0)
{
    double sum = 0;
    for (size_t i = 0; i + shift < a.size() && i < b.size(); ++i)
        sum += a[i + shift] * b[i];
    return sum;
}

/// 1 when `heard` is `expected` at any volume, allowing for the output's short latency.
double Likeness(const Signal& heard, const Signal& expected)
{
    double best = 0;
    for (size_t shift = 0; shift < 100; ++shift)
        best = std::max(best, Dot(heard, expected, shift));
    // Dividing by both energies cancels the volume: doubling the heard signal doubles the
    // numerator and the root alike. Pure silence gives 0 / 0, a NaN, which fails every
    // greater-than check.
    return best / std::sqrt(Dot(heard, heard) * Dot(expected, expected));
}

class AudioSourceTest : public testing::Test {
protected:
    void TearDown() override
    {
        Scene::Clear();
        Audio::CloseOutput();
        // The levels belong to the process, and the next test expects them full.
        Audio::SetLevel(AudioGroup::Effects, 0);
        Audio::SetLevel(AudioGroup::Music, 0);
    }

    static AudioSource& AddSource(std::string_view path)
    {
        auto& source = Scene::Create("Speaker").Add<AudioSource>();
        source.clip = AudioClip::Load(path);
        return source;
    }

    static void Pass(double seconds)
    {
        // Rounding gives whole frames even when the product is inexact: 0.7 seconds is 42 steps.
        for (long frame = 0; frame < std::lround(seconds * framesPerSecond); ++frame)
            Audio::Advance(1.0 / framesPerSecond);
    }

    static Signal Listen(double seconds)
    {
        Audio::StartRecording();
        Pass(seconds);
        return FirstChannel(Audio::StopRecording(), 2);
    }
};

TEST_F(AudioSourceTest, KeepsTimeWithoutASoundCard)
{
    // Naming a driver that does not exist leaves OpenAL with no device to open, so the clock has
    // only Advance to move it.
    setenv("ALSOFT_DRIVERS", "none-such", 1);
    Audio::OpenSoundCard();
    AudioSource& source = AddSource("Audio/SE/loop_hum");
    ASSERT_DOUBLE_EQ(source.clip.Length(), 1);
    source.pitch = 2;
    // The second argument is a delay. Sound starts at 0.5 s and, at pitch 2, the one-second clip
    // ends at 1.0 s. After 0.8 s the source has played for 0.3 s and stands at 0.6.
    source.Play(0, 0.5f);

    const double start = Audio::Clock();
    Pass(0.4);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Position(), 0);
    Pass(0.4);
    EXPECT_NEAR(source.Position(), 0.6, 0.04);
    Pass(0.4);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(Audio::Clock() - start, 1.2, 1e-9);

    source.loop = true;
    // The start lies far past the end of the clip. At pitch 2, 0.7 s covers 1.4 s of sound, one
    // full pass and 0.4 more.
    source.Play(99);
    Pass(0.7);
    EXPECT_NEAR(source.Position(), 0.4, 0.001);
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AMissingClipIsAFaultAndPlaysNothing)
{
    AudioSource& source = AddSource("Audio/SE/absent");
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // Loading and playing together must report the fault once, not twice.
    EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("Audio/SE/absent")));
}

TEST_F(AudioSourceTest, ANegativePitchPlaysBackwardsFromThePosition)
{
    AudioSource& source = AddSource("Audio/SE/se_byuin");
    source.pitch = -1;
    source.Play(0.5f);

    Signal expected = Decode(source.clip);
    // Playing back from 0.5 s gives the first half second reversed. Listening for 0.6 s leaves
    // time for the source to reach the start and stop.
    expected.resize(Audio::sampleRate / 2);
    std::ranges::reverse(expected);
    EXPECT_GT(Likeness(Listen(0.6), expected), 0.98);
    EXPECT_FALSE(source.IsPlaying());
}

// The sound card opens after the first picture: what began before is heard from where the clock has taken it.
TEST_F(AudioSourceTest, AnOutputThatOpensLateHearsSourcesWhereTheyHaveGot)
{
    AudioSource& source = AddSource("Audio/SE/se_byuin");
    source.Play();
    Pass(0.25);

    Signal expected = Decode(source.clip);
    expected.erase(expected.begin(), expected.begin() + Audio::sampleRate / 4);
    expected.resize(Audio::sampleRate / 4);
    EXPECT_GT(Likeness(Listen(0.25), expected), 0.98);
}

TEST_F(AudioSourceTest, AStreamedLoopHasNoGap)
{
    AudioSource& source = AddSource("Audio/BGM/PocketRocket");
    source.loop = true;
    source.Play(static_cast<float>(source.clip.Length() - 2));

    Signal expected = Decode(source.clip);
    // Brings the last two seconds to the front, so the three seconds compared cross the loop
    // point. A gap there would shift the final second and lower the likeness.
    std::ranges::rotate(expected, expected.end() - 2 * Audio::sampleRate);
    expected.resize(3 * Audio::sampleRate);
    EXPECT_GT(Likeness(Listen(3), expected), 0.98);
}

TEST_F(AudioSourceTest, AGroupsLevelIsInDecibelsAndLeavesOtherGroupsAlone)
{
    AudioSource& source = AddSource("Audio/SE/loop_hum");
    const auto energyAt = [&](AudioGroup group, float decibels) {
        Audio::SetLevel(group, decibels);
        source.Play();
        const Signal heard = Listen(1);
        return Dot(heard, heard);
    };
    // Silencing Music does not touch this source, so this run serves as the full-volume reference.
    // Energy goes with the square of amplitude, so -10 decibels leaves a tenth of it.
    const double full = energyAt(AudioGroup::Music, Audio::silentDecibels);
    EXPECT_NEAR(energyAt(AudioGroup::Effects, -10) / full, 0.1, 0.005);
    EXPECT_LT(energyAt(AudioGroup::Effects, Audio::silentDecibels) / full, 1e-5);
}

TEST_F(AudioSourceTest, ACrowdDoesNotClipAndGivesWayToWhatMatters)
{
    std::vector<Ref<AudioSource>> crowd;
    for (int i = 0; i < 300; ++i) {
        crowd.push_back(AddSource("Audio/SE/randomize_2"));
        // Each source starts 3 ms further into the clip than the one before.
        crowd.back()->Play(0.003f * i);
    }
    EXPECT_LT(std::ranges::count_if(Listen(0.2), [](double sample) { return std::abs(sample) >= 32767; }), 10);

    // The crowd is muted but not stopped, so the newcomer must still win a voice among the 300
    // sources.
    for (const Ref<AudioSource>& source : crowd)
        source->volume = 0;
    AudioSource& important = AddSource("Audio/SE/se_te");
    important.priority = 0;
    important.Play();
    EXPECT_GT(Likeness(Listen(0.3), Decode(important.clip)), 0.98);
}

} // namespace
} // namespace engine
