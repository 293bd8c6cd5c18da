/*
 * Runs one player's fades by moving the volume a share of the remaining way on each Update. FadeIn
 * and FadeOut set the direction, time and target; a finished fade-out stops the source, which
 * makes Track() report the player as idle.
 */
#include "audio/BGMHandler.h"

namespace outgrow {

namespace {

constexpr std::string_view BGM_FILE_PATH = "Audio/BGM/";
constexpr int highestPriority = 0;

} // namespace

BGMHandler::BGMHandler(AudioSource& source) : audioSource(source)
{
    source.group = AudioGroup::Music;
    source.priority = highestPriority;
    source.loop = true;
}

void BGMHandler::Cue(const Bgm::Data& newTrack, float startTime, float pitch)
{
    track = &newTrack;
    SetVolume(0);
    audioSource->clip = AudioClip::Load(fmt::format("{}{}", BGM_FILE_PATH, newTrack.fileName));
    audioSource->pitch = pitch;
    audioSource->Play(startTime);
}

void BGMHandler::FadeIn(float volume, float seconds)
{
    isLeaving = false;
    fadeLeftSec = seconds;
    // Comes last because Retarget reads both fields above: with zero seconds the volume jumps
    // straight to its target.
    Retarget(volume);
}

void BGMHandler::FadeOut(float seconds)
{
    isLeaving = true;
    fadeLeftSec = seconds;
    targetVolume = 0;
}

void BGMHandler::Stop()
{
    fadeLeftSec = 0;
    audioSource->Stop();
}

void BGMHandler::Retarget(float volume)
{
    if (!isLeaving)
        targetVolume = volume;
    // During a fade a lower volume takes hold at once, but a higher one is left for the fade to
    // reach.
    SetVolume(IsFading() ? std::min(playingVolumeFloat, volume) : volume);
}

void BGMHandler::Update(float seconds)
{
    if (!IsFading())
        return;
    // Dividing by the time left keeps the slope even: from 0 to 0.8 over 2 s in 0.5 s steps, a
    // quarter of the way gives 0.2, then a third of the rest gives 0.4. The cap prevents overshoot
    // on a long frame.
    SetVolume(std::lerp(playingVolumeFloat, targetVolume, std::min(seconds / fadeLeftSec, 1.0f)));
    fadeLeftSec -= seconds;
    if (isLeaving && !IsFading())
        Stop();
}

void BGMHandler::SetVolume(float volume)
{
    playingVolumeFloat = std::clamp(volume, 0.0f, 1.0f);
    audioSource->volume = playingVolumeFloat;
}

} // namespace outgrow
