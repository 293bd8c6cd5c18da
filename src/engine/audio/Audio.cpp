/*
 * Owns the audio clock, the group levels and an optional recording, and opens or closes the mixer
 * that makes them heard. Advance moves the clock, then the sources, then the mixer, and while
 * recording it also renders the new stretch into memory. Opening either kind of output first
 * closes the one before, which also discards a recording that was not collected.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"

#include <fstream>

namespace engine::Audio {

namespace {

constexpr int channels = 2;

double clock = 0;
// In decibels, so the initial 0 leaves the sources' own volumes unchanged.
std::array<float, 2> levels{};
std::optional<std::vector<int16_t>> recording;
double recordingStart = 0;

void Record(Mixer& mixer)
{
    const size_t done = recording->size();
    // The length comes from the whole time recorded, so rounding errors do not add up. Eight
    // frames of 1/64 s end at 5512.5, rounded to 5513 stereo frames, whereas eight roundings of
    // 689.06 would give 5512.
    recording->resize(std::llround((clock - recordingStart) * sampleRate) * channels);
    mixer.Render(std::span(*recording).subspan(done));
}

void WriteLittleEndian(std::ostream& out, size_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>(value >> (8 * i)));
}

} // namespace

double Clock()
{
    return clock;
}

float Level(AudioGroup group)
{
    return levels[static_cast<size_t>(group)];
}

void SetLevel(AudioGroup group, float decibels)
{
    levels[static_cast<size_t>(group)] = decibels;
}

void OpenSoundCard()
{
    CloseOutput();
    if (!Mixer::Open(Mixer::Output::SoundCard))
        Log::Warning("No sound card could be opened, so the game runs silent.");
}

void CloseOutput()
{
    Mixer::Close();
    recording.reset();
}

void SetSuspended(bool isSuspended)
{
    // A recording is rendered on request and not by a device, so there is nothing to pause.
    if (Mixer* mixer = Mixer::Current(); mixer && !recording)
        mixer->SetPaused(isSuspended);
}

void Advance(double seconds)
{
    clock += seconds;
    // Sources claim and cue their voices here, so sounds that start in this step are already in
    // what Record renders below.
    AudioSource::AdvanceAll(seconds);
    if (Mixer* mixer = Mixer::Current()) {
        mixer->Update(seconds);
        if (recording)
            Record(*mixer);
    }
}

void StartRecording()
{
    CloseOutput();
    if (!Mixer::Open(Mixer::Output::Memory))
        Log::Fault("The sound cannot be recorded.");
    recording.emplace();
    recordingStart = clock;
}

std::vector<int16_t> StopRecording()
{
    // Taken out before CloseOutput, which would throw the samples away. Without a recording the
    // result is empty.
    std::vector<int16_t> samples = std::move(recording).value_or(std::vector<int16_t>{});
    CloseOutput();
    return samples;
}

bool SaveWav(const std::filesystem::path& file, std::span<const int16_t> samples)
{
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header, then the samples.
    constexpr size_t headerBytes = 36;
    constexpr size_t formatBytes = 16;
    constexpr size_t plainSamples = 1;
    constexpr size_t frameBytes = channels * sizeof(int16_t);

    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    WriteLittleEndian(out, headerBytes + samples.size_bytes(), 4);
    out << "WAVEfmt ";
    WriteLittleEndian(out, formatBytes, 4);
    WriteLittleEndian(out, plainSamples, 2);
    WriteLittleEndian(out, channels, 2);
    WriteLittleEndian(out, sampleRate, 4);
    WriteLittleEndian(out, sampleRate * frameBytes, 4);
    WriteLittleEndian(out, frameBytes, 2);
    WriteLittleEndian(out, 8 * sizeof(int16_t), 2);
    out << "data";
    WriteLittleEndian(out, samples.size_bytes(), 4);
    for (const int16_t sample : samples)
        WriteLittleEndian(out, static_cast<uint16_t>(sample), sizeof(int16_t));
    // A stream keeps its error state, so this one test also covers a failed opening and each write
    // before it.
    return out.flush().good();
}

} // namespace engine::Audio
