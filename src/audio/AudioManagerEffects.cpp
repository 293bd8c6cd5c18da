#include "audio/AudioManager.h"

namespace outgrow {

namespace {

/// A start, or a delay, is refused once the frame has had more than these.
constexpr int SE_UPPER_LIM_PER_FRAME = 8;
constexpr int DELAY_SE_UPPER_LIM_PER_FRAME = 2;

/// With more effects than this playing, ordinary ones start quieter, down to their quietest at twice as many.
constexpr int VOLUME_DECAY_BORDER_PLAYING_SE_NUM = 24;
constexpr float loudestInCrowd = 0.8f;
constexpr float quietestInCrowd = 0.25f;

constexpr int LOWEST_PRIORITY = 255;
constexpr int highPriority = 128;
/// Where an effect played backwards begins, as a share of its length.
constexpr double backwardsStart = 0.99;

/// How a clip is played. One that is not listed takes the defaults.
struct SeData {
    std::string_view clipName;
    float volume = 1;
    bool isLoop = false;
    bool ishighPriority = false;

    void CopyDataTo(AudioSource& source) const
    {
        source.volume = volume;
        source.loop = isLoop;
        source.priority = ishighPriority ? highPriority : LOWEST_PRIORITY;
    }
};

constexpr std::array<SeData, 19> seDescs{{
    {"Hit_00", 0.5f, false, false},
    {"Climb_Rope_Loop_00", 1, true, true},
    {"bgm_coinin_1", 1, false, true},
    {"bgm_coinin_3", 1, false, true},
    {"coin_9", 1, false, true},
    {"randomize_2", 1, false, true},
    {"randomize_10", 0.7f, false, true},
    {"randomize_13", 1, false, true},
    {"se_alert", 1, false, true},
    {"se_attacksword_2", 1, false, true},
    {"se_dosun_1", 1, false, true},
    {"se_dosun_2", 1, false, true},
    {"voice_sizeUp", 1, false, true},
    {"voice_shotPowerUpgraded", 1, false, true},
    {"voice_weaponUpgraded", 1, false, true},
    {"voice_timeExtended", 1, false, true},
    {"voice_carryOver", 1, false, true},
    {"se_pipipi_1", 1, true, false},
    {"se_pipipi_2", 1, true, false},
}};

void ApplySeDescTo(AudioSource& source)
{
    const auto row = std::ranges::find(seDescs, source.clip.Name(), &SeData::clipName);
    (row == seDescs.end() ? SeData{} : *row).CopyDataTo(source);
}

float CrowdedVolume(int playingCount)
{
    const float excess = static_cast<float>(playingCount - VOLUME_DECAY_BORDER_PLAYING_SE_NUM);
    return std::lerp(loudestInCrowd, quietestInCrowd, std::min(excess / VOLUME_DECAY_BORDER_PLAYING_SE_NUM, 1.0f));
}

} // namespace

void AudioManager::PlaySE_Pitch(std::string_view clipName, float delay, float pitch)
{
    if (!Instance || clipName.empty())
        return;
    const auto found = Instance->seDicionary.find(clipName);
    if (found == Instance->seDicionary.end())
        Log::Fault("There is no sound effect {}", clipName);
    else
        Instance->StartEffect(found->second, delay, pitch);
}

void AudioManager::StopSE(std::string_view clipName)
{
    if (!Instance)
        return;
    for (const Ref<AudioSource>& source : Instance->seSourceList) {
        if (source && source->IsPlaying() && (clipName.empty() || source->clip.Name() == clipName))
            source->Stop();
    }
}

void AudioManager::StopLoopSEAll()
{
    if (!Instance)
        return;
    for (const Ref<AudioSource>& source : Instance->seSourceList) {
        if (source && source->loop)
            source->Stop();
    }
}

/// One clip a frame, so that neither the first picture nor a battle waits for the disk.
Routine AudioManager::PreloadEffects()
{
    co_await AfterFirstPicture();
    for (const auto& [name, clip] : seDicionary) {
        clip.Preload();
        co_await NextFrame();
    }
}

void AudioManager::StartEffect(AudioClip clip, float delay, float pitch)
{
    if (seStatus != SE_STAT::On || currentFrameSeNum > SE_UPPER_LIM_PER_FRAME)
        return;
    AudioSource* source = ChooseSource(clip);
    if (!source)
        return;

    if (source->clip != clip) {
        source->clip = clip;
        ApplySeDescTo(*source);
    }
    if (playinSeNum > VOLUME_DECAY_BORDER_PLAYING_SE_NUM && source->priority == LOWEST_PRIORITY)
        source->volume = CrowdedVolume(playinSeNum);

    const bool isDelayed = delay > 0 && currentFrameDelaySeNum <= DELAY_SE_UPPER_LIM_PER_FRAME;
    source->pitch = pitch;
    source->Play(pitch < 0 ? static_cast<float>(backwardsStart * clip.Length()) : 0, isDelayed ? delay : 0);
    if (isDelayed)
        ++currentFrameDelaySeNum;
    ++currentFrameSeNum;
}

/// An idle source, by preference one that holds the clip already. Counts the playing ones that it passes on the way.
AudioSource* AudioManager::ChooseSource(AudioClip clip)
{
    playinSeNum = 0;
    AudioSource* firstIdle = nullptr;
    for (const Ref<AudioSource>& source : seSourceList) {
        if (!source)
            continue;
        if (source->IsPlaying())
            ++playinSeNum;
        else if (source->clip == clip)
            return source.Get();
        else if (!firstIdle)
            firstIdle = source.Get();
    }
    return firstIdle;
}

} // namespace outgrow
