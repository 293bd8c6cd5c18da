#pragma once

#include "audio/Bgm.h"

namespace outgrow {

/// One of the sound manager's music players: a looping source and its linear fade.
class BGMHandler {
public:
    BGMHandler() = default;
    explicit BGMHandler(AudioSource& source);

    /// None while it is idle.
    const Bgm::Data* Track() const { return audioSource->IsPlaying() ? track : nullptr; }
    float Position() const { return audioSource->Position(); }
    bool IsFading() const { return fadeLeftSec > 0; }
    bool IsFadingOut() const { return IsFading() && isLeaving; }

    /// Starts a track in silence, for `FadeIn` to bring up.
    void Cue(const Bgm::Data& newTrack, float startTime, float pitch);
    void FadeIn(float volume, float seconds);
    /// The player stops when the fade is over.
    void FadeOut(float seconds);
    void Stop();
    /// Changes the volume it plays at, or is fading in to.
    void Retarget(float volume);
    void Update(float seconds);

private:
    void SetVolume(float volume);

    Ref<AudioSource> audioSource;
    const Bgm::Data* track = nullptr;
    float playingVolumeFloat = 0;
    float targetVolume = 0;
    float fadeLeftSec = 0;
    bool isLeaving = false;
};

} // namespace outgrow
