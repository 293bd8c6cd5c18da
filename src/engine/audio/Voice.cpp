#include "engine/audio/Voice.h"

#include <AL/al.h>

namespace engine {

namespace {

/// About a tenth of a second in stereo, so a full queue outlasts a stall of a second.
constexpr size_t streamBufferSamples = 8192;
/// Spreads the decoding at a track's start over a few frames.
constexpr int maxStreamBuffersPerFrame = 4;
constexpr double dampingSeconds = 0.05;

int Query(ALuint source, ALenum what)
{
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

} // namespace

Voice::Voice()
{
    alGenSources(1, &source);
    alGenBuffers(streamBufferCount, streamBuffers.data());
}

Voice::~Voice()
{
    alDeleteSources(1, &source);
    alDeleteBuffers(streamBufferCount, streamBuffers.data());
}

void Voice::Cue(unsigned buffer, double seconds)
{
    Reset();
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(seconds));
    isCued = true;
}

void Voice::Cue(std::unique_ptr<OggFile> file, double seconds)
{
    Reset();
    stream = std::move(file);
    stream->Seek(seconds);
}

void Voice::Play(float gain, float pitch, bool isLooping)
{
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, isLooping && !stream);
    if (stream)
        Stream(isLooping);
    else if (std::exchange(isCued, false))
        alSourcePlay(source);
}

void Voice::Damp()
{
    alSourcef(source, AL_GAIN, 0);
    dampingLeft = dampingSeconds;
}

void Voice::Update(double seconds)
{
    if (dampingLeft <= 0)
        return;
    dampingLeft -= seconds;
    if (dampingLeft <= 0)
        Reset();
}

bool Voice::IsSounding() const
{
    return Query(source, AL_SOURCE_STATE) == AL_PLAYING;
}

void Voice::Fill(unsigned buffer, const OggFile& file, std::span<const int16_t> samples)
{
    alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), file.SampleRate());
}

void Voice::Reset()
{
    alSourceRewind(source);
    alSourcei(source, AL_BUFFER, AL_NONE);
    stream.reset();
    isCued = false;
    dampingLeft = 0;
}

/// Tops up the queue. A loop's end and beginning follow each other in it, so no gap can open between them.
void Voice::Stream(bool isLooping)
{
    // Asked first: a queue that runs dry after this is restarted next frame, once its spent buffers are off it.
    const bool wasSounding = IsSounding();
    std::array<ALuint, streamBufferCount> spent;
    alSourceUnqueueBuffers(source, Query(source, AL_BUFFERS_PROCESSED), spent.data());

    const int room = static_cast<int>(streamBufferCount) - Query(source, AL_BUFFERS_QUEUED);
    for (int i = 0; i < std::min(room, maxStreamBuffersPerFrame); ++i) {
        std::array<int16_t, streamBufferSamples> samples;
        size_t count = stream->Read(samples);
        if (count < samples.size() && isLooping) {
            stream->Seek(0);
            count += stream->Read(std::span(samples).subspan(count));
        }
        if (count == 0)
            break;
        const ALuint buffer = streamBuffers[nextStreamBuffer++ % streamBufferCount];
        Fill(buffer, *stream, std::span(samples).first(count));
        alSourceQueueBuffers(source, 1, &buffer);
    }
    if (!wasSounding)
        alSourcePlay(source);
}

} // namespace engine
