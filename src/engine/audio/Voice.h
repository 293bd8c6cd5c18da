#pragma once

#include "engine/audio/OggFile.h"

#include <array>
#include <span>

namespace engine {

/// One of the mixer's channels. It plays a clip that is held in a buffer, or streams a long one from its file.
class Voice {
public:
    Voice();
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Makes ready what the next `Play` starts.
    void Cue(unsigned buffer, double seconds);
    void Cue(std::unique_ptr<OggFile> file, double seconds);
    /// Starts what was cued or keeps it going, with these settings. Call it every frame.
    void Play(float gain, float pitch, bool isLooping);
    /// Silences the voice over a moment, where stopping dead would click.
    void Damp();
    void Update(double seconds);
    bool IsSounding() const;

    /// Copies samples that came from `file` into a buffer.
    static void Fill(unsigned buffer, const OggFile& file, std::span<const int16_t> samples);

private:
    static constexpr size_t streamBufferCount = 12;

    void Reset();
    void Stream(bool isLooping);

    unsigned source = 0;
    bool isCued = false;
    double dampingLeft = 0;

    std::unique_ptr<OggFile> stream;
    std::array<unsigned, streamBufferCount> streamBuffers{};
    size_t nextStreamBuffer = 0;
};

} // namespace engine
