/*
 * Lends a fixed set of OpenAL voices to the sources that are playing and keeps the decoded clips
 * in buffers. A source calls Play at each step: the first call finds it a voice and cues the clip,
 * and later ones only adjust gain, speed and looping. Release ends the loan, after which the voice
 * may ring out or be taken by another source. Clips longer than the buffering limit are streamed
 * from their file, unless they run backwards.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioSource.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {

namespace {

constexpr size_t voiceCount = 80;
constexpr double longestBufferedSeconds = 10;

std::unique_ptr<Mixer> current;
std::vector<AudioClip> preloadsOnOpen;

float GainOf(const AudioSource& source)
{
    const float level = Audio::Level(source.group);
    const bool isAudible = level > Audio::silentDecibels && source.volume > 0;
    // 20 dB make a factor of ten, so a volume of 0.5 at -20 dB gives a gain of 0.05. Volumes above
    // 1 count as 1.
    return isAudible ? std::min(source.volume, 1.0f) * std::pow(10.0f, level / 20) : 0;
}

} // namespace

// Members are destroyed in reverse order, so the context goes before the device it was created on.
// Keep the device first.
struct Mixer::Context {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> handle{nullptr, alcDestroyContext};
};

bool Mixer::Open(Output output)
{
    // The limiter is what keeps a crowded battle from clipping.
    std::vector<ALCint> settings{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    // A loopback device has no hardware to take a format from, so it is told one: 16-bit stereo at
    // the rate that Audio counts in.
    if (output == Output::Memory) {
        settings.insert(settings.end(), {ALC_FREQUENCY, Audio::sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT});
    }
    // OpenAL reads the attributes in pairs up to a closing zero.
    settings.push_back(0);

    auto context = std::make_unique<Context>();
    context->device.reset(output == Output::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (context->device)
        context->handle.reset(alcCreateContext(context->device.get(), settings.data()));
    if (!context->handle || !alcMakeContextCurrent(context->handle.get()))
        return false;
    // Any earlier mixer must be closed before Open is called, because its destructor leaves no
    // context current. The voices are made in here, when the new context is already current.
    current.reset(new Mixer(std::move(context)));
    for (const AudioClip& clip : std::exchange(preloadsOnOpen, {}))
        current->Preload(clip);
    return true;
}

void Mixer::PreloadOnOpen(const AudioClip& clip)
{
    if (std::ranges::find(preloadsOnOpen, clip) == preloadsOnOpen.end())
        preloadsOnOpen.push_back(clip);
}

void Mixer::Close()
{
    current.reset();
}

Mixer* Mixer::Current()
{
    return current.get();
}

Mixer::Mixer(std::unique_ptr<Context> context) : context(std::move(context)), loans(voiceCount) {}

Mixer::~Mixer()
{
    // Voices go before the buffers, as OpenAL refuses to delete a buffer that a source still uses.
    // Both need the context, so it is let go last.
    loans.clear();
    for (const auto& [key, buffer] : buffers)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

void Mixer::Preload(const AudioClip& clip)
{
    if (clip.Length() <= longestBufferedSeconds)
        BufferOf(clip, false);
}

void Mixer::Play(const AudioSource& source, const AudioClip& clip, double position)
{
    Loan* loan = LoanOf(source);
    if (!loan) {
        loan = SpareLoan(source.priority);
        // With no voice to be had the source stays unheard for this step. It asks again at the
        // next, with its place moved on, so it comes in at the right spot.
        if (!loan)
            return;
        // This may overwrite another borrower. That source then finds no loan at its next Play and
        // has to ask for a voice like a new one.
        loan->borrower = &source;
        Cue(loan->voice, clip, position, source.pitch < 0);
    }
    loan->voice.Play(GainOf(source), std::abs(source.pitch), source.loop);
}

void Mixer::Release(const AudioSource& source, bool cutsShort)
{
    if (Loan* loan = LoanOf(source)) {
        // Loans are found by the source's address, so a source has to be released before it is
        // destroyed; its destructor does so through Stop.
        loan->borrower = nullptr;
        if (cutsShort)
            loan->voice.Damp();
    }
}

void Mixer::Update(double seconds)
{
    for (Loan& loan : loans)
        loan.voice.Update(seconds);
}

void Mixer::SetPaused(bool isPaused)
{
    if (isPaused)
        alcDevicePauseSOFT(context->device.get());
    else
        alcDeviceResumeSOFT(context->device.get());
}

void Mixer::Render(std::span<int16_t> stereo)
{
    // OpenAL counts frames, and a stereo frame is two values.
    alcRenderSamplesSOFT(context->device.get(), stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

Mixer::Loan* Mixer::LoanOf(const AudioSource& source)
{
    const auto found = std::ranges::find(loans, &source, &Loan::borrower);
    return found == loans.end() ? nullptr : &*found;
}

/// A silent voice if there is one, else one that is ringing out, else that of the source that matters least.
Mixer::Loan* Mixer::SpareLoan(int priority)
{
    Loan* spare = nullptr;
    for (Loan& loan : loans) {
        if (!loan.borrower && !loan.voice.IsSounding())
            return &loan;
        // A voice that is ringing out ranks behind any borrower. For a request of priority 128
        // with voices held at 100, 128 and 200, the one at 200 is taken; were it not there, the
        // request would fail, as equal priority does not displace.
        const int held = loan.borrower ? loan.borrower->priority : std::numeric_limits<int>::max();
        if (held > priority) {
            priority = held;
            spare = &loan;
        }
    }
    return spare;
}

void Mixer::Cue(Voice& voice, const AudioClip& clip, double position, bool isBackwards)
{
    const bool isStreamed = clip.Length() > longestBufferedSeconds && !isBackwards;
    // If the file cannot be opened for streaming, the clip takes the buffered way below.
    if (auto file = isStreamed ? OggFile::Open(clip.File()) : nullptr)
        voice.Cue(std::move(file), position);
    else
        voice.Cue(BufferOf(clip, isBackwards), isBackwards ? clip.Length() - position : position);
}

/// A voice cannot run backwards, so it is given a reversed copy instead.
unsigned Mixer::BufferOf(const AudioClip& clip, bool isBackwards)
{
    // The forward and the reversed copy have separate keys. A clip that cannot be opened keeps
    // AL_NONE, so later calls do not try the file again.
    const auto [entry, isNew] = buffers.try_emplace({clip, isBackwards}, AL_NONE);
    if (const auto file = isNew ? OggFile::Open(clip.File()) : nullptr) {
        std::vector<int16_t> samples = file->ReadAll();
        if (isBackwards)
            std::ranges::reverse(samples);
        alGenBuffers(1, &entry->second);
        Voice::Fill(entry->second, *file, samples);
    }
    return entry->second;
}

} // namespace engine
