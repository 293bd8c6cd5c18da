/*
 * Keeps each playing source's place in its clip by the clock and asks the mixer for a voice at
 * each step. Play enters the source in a shared list that AdvanceAll walks; Stop, or the end of
 * the clip, takes it out again.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/Behaviour.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

namespace {

std::vector<AudioSource*> playingSources;

} // namespace

void AudioSource::Play(float position, float delay)
{
    Stop();
    // The length must be above 0, since Advance divides by it when looping.
    if (!IsLive() || clip.Length() <= 0)
        return;
    playing = clip;
    place = position > 0 && position < clip.Length() ? position : 0;
    delayLeft = delay;
    playingSources.push_back(this);
}

void AudioSource::Stop()
{
    if (!playing)
        return;
    playing = {};
    std::erase(playingSources, this);
    if (Mixer* mixer = Mixer::Current())
        mixer->Release(*this, /*cutsShort=*/true);
}

void AudioSource::OnEnable()
{
    if (playOnEnable)
        Play();
}

void AudioSource::AdvanceAll(double seconds)
{
    for (AudioSource* source : playingSources)
        source->Advance(seconds);
    // A source that ends only clears `playing` during the walk, so the list is not changed until
    // the loop is over.
    std::erase_if(playingSources, [](const AudioSource* source) { return !source->playing; });
}

void AudioSource::Advance(double seconds)
{
    if (delayLeft > 0) {
        delayLeft -= seconds;
        return;
    }
    Mixer* mixer = Mixer::Current();
    // Asked before the place moves on, so a new voice is cued where this step begins.
    if (mixer)
        mixer->Play(*this, playing, place);

    const double length = playing.Length();
    place += seconds * pitch;
    if (loop) {
        // Wraps in both directions: in a clip of 4 s, 4.5 becomes 0.5 and -0.5 becomes 3.5.
        place -= std::floor(place / length) * length;
    } else if (place < 0 || place >= length) {
        playing = {};
        // The sound card runs a little behind the clock.
        if (mixer)
            mixer->Release(*this, /*cutsShort=*/false);
    }
}

} // namespace engine
