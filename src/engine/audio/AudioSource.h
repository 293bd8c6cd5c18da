#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time, until it ends, is stopped, or the source is disabled. It keeps its own place in the clip
/// by the audio clock, whether or not anyone can hear it.
class AudioSource : public Component {
    COMPONENT(AudioSource, Component, clip, group, volume, pitch, loop, priority, playOnEnable)

    /// What the next `Play` starts.
    AudioClip clip;
    AudioGroup group = AudioGroup::Effects;
    /// In 0..1.
    float volume = 1;
    /// The speed. A source started with a negative one plays backwards.
    float pitch = 1;
    bool loop = false;
    /// When voices run short, the lowest numbers keep theirs.
    int priority = 128;
    bool playOnEnable = false;

    ~AudioSource() override { Stop(); }

    /// Starts afresh, `position` seconds into the clip (at 0, if that lies outside it), after `delay` real seconds.
    void Play(float position = 0, float delay = 0);
    void Stop();
    /// True during the delay too.
    bool IsPlaying() const { return static_cast<bool>(playing); }
    /// Seconds into the clip; 0 when stopped.
    float Position() const { return playing ? static_cast<float>(place) : 0; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend void Audio::Advance(double seconds);

    static void AdvanceAll(double seconds);
    void Advance(double seconds);

    AudioClip playing;
    double place = 0;
    double delayLeft = 0;
};

} // namespace engine
