/*
 * Shares three players among the tracks so that one can fade in while others fade out. PlayBGM
 * picks a player, dismisses the rest and records the current pair; StopPlayer notes in prevBGM and
 * bgmRestartTime what was interrupted and where. FadeBGM advances the fades by frame time, so it
 * belongs in a per-frame update.
 */
#include "audio/AudioManager.h"

namespace outgrow {

namespace {

/// How long a track takes to make way for the next.
constexpr float BGM_fadeTimeDefault = 120.0f / 140;

} // namespace

void AudioManager::PlayBGM(const Bgm::Data& track, float fadeInSeconds, float startTime, float pitch)
{
    auto player = std::ranges::find(bgmHandles, &track, &BGMHandler::Track);
    const bool isStillHeard = player != bgmHandles.end();
    if (isStillHeard && !player->IsFadingOut())
        return;
    // A track caught fading out keeps its player and position; otherwise an idle player is taken,
    // or the first one if all three are busy.
    if (!isStillHeard)
        player = std::ranges::find(bgmHandles, nullptr, &BGMHandler::Track);
    if (player == bgmHandles.end())
        player = bgmHandles.begin();

    // Must come before currentBGM and currentBGMHandle change, because StopPlayer reads them to
    // record the interrupted track.
    for (BGMHandler& rival : bgmHandles) {
        if (&rival != &*player)
            StopPlayer(rival, BGM_fadeTimeDefault);
    }
    if (!isStillHeard)
        player->Cue(track, startTime, pitch);
    player->FadeIn(TargetVolume(track), fadeInSeconds);
    currentBGM = &track;
    currentBGMHandle = &*player;
}

void AudioManager::StopBGM(float fadeOutSeconds)
{
    if (!Instance)
        return;
    for (BGMHandler& player : Instance->bgmHandles)
        Instance->StopPlayer(player, fadeOutSeconds);
}

void AudioManager::StopPlayer(BGMHandler& player, float fadeOutSeconds)
{
    if (!player.Track())
        return;
    if (&player == currentBGMHandle && currentBGM != &Bgm::coinBox) {
        prevBGM = currentBGM;
        bgmRestartTime = player.Position();
    }
    // A player already in a fade, in or out, is cut at once rather than given a second fade.
    if (fadeOutSeconds > 0 && !player.IsFading())
        player.FadeOut(fadeOutSeconds);
    else
        player.Stop();
}

float AudioManager::TargetVolume(const Bgm::Data& track)
{
    return bgmMasterVolumeFloat * data.bgmSliderVolume * track.vlmValue;
}

void AudioManager::UpdateBGM_VolumeFloat()
{
    if (currentBGM)
        currentBGMHandle->Retarget(TargetVolume(*currentBGM));
}

void AudioManager::FadeBGM()
{
    for (BGMHandler& player : bgmHandles) {
        // The track is still audible while it leaves, so its restart point moves along until the
        // fade ends.
        if (player.Track() == prevBGM && player.IsFadingOut())
            bgmRestartTime = player.Position();
        player.Update(Time::Delta());
    }
}

} // namespace outgrow
