#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class AudioSource;

/// The open output, with its voices and the clips decoded for it. It lends a voice to each source that is to be heard.
class Mixer {
public:
    enum class Output { SoundCard, Memory };

    /// False when there is no such output.
    static bool Open(Output output);
    static void Close();
    /// Null while no output is open.
    static Mixer* Current();
    ~Mixer();

    /// Decodes a short clip ahead of its first use.
    void Preload(const AudioClip& clip);
    /// Has the next output that opens decode the clip, as if it had been open when this was asked.
    static void PreloadOnOpen(const AudioClip& clip);
    /// Makes a playing source heard for one more frame. One that has no voice yet is given one, cued at `position`,
    /// unless all are busy with sources that matter as much.
    void Play(const AudioSource& source, const AudioClip& clip, double position);
    /// Takes back the source's voice, cutting its sound short or leaving it to ring out.
    void Release(const AudioSource& source, bool cutsShort);

    void Update(double seconds);
    void SetPaused(bool isPaused);
    /// Mixes the next stretch of a memory output.
    void Render(std::span<int16_t> stereo);

private:
    struct Context;
    struct Loan {
        Voice voice;
        const AudioSource* borrower = nullptr;
    };

    explicit Mixer(std::unique_ptr<Context> context);

    Loan* LoanOf(const AudioSource& source);
    Loan* SpareLoan(int priority);
    void Cue(Voice& voice, const AudioClip& clip, double position, bool isBackwards);
    unsigned BufferOf(const AudioClip& clip, bool isBackwards);

    std::unique_ptr<Context> context;
    std::map<std::pair<AudioClip, bool>, unsigned> buffers;
    std::vector<Loan> loans;
};

} // namespace engine
