#pragma once

#include "audio/BGMHandler.h"
#include "audio/Bgm.h"
#include "core/BaseBehaviour.h"

namespace outgrow {

/// Plays every sound effect and every track, and keeps the player's volume settings. Its class-level operations do
/// nothing while the scene has no manager.
class AudioManager : public BaseBehaviour {
    COMPONENT(AudioManager, BaseBehaviour, typeWriterSound, coininSound)

    enum class SE_STAT { On, Off, WarmingUp };

    struct SaveData {
        /// The music slider's value plus `defaultSliderValue`.
        float bgmSliderVolume = 1;
        /// In dB.
        float soundSliderVolume = 0;
        FIELDS(bgmSliderVolume, soundSliderVolume)
    };

    static constexpr int BGM_HANDLE_NUM = 3;
    static constexpr int SE_SOURCE_NUM = 64;
    static constexpr std::array<std::string_view, 5> praiseVoiceNames{"voice_0good", "voice_1nice", "voice_2great",
                                                                      "voice_3amazing", "voice_4excellent"};

    static inline Ref<AudioManager> Instance;
    /// The music switch: 1 or 0.
    static inline float bgmMasterVolumeFloat = 1;
    static SaveData data;

    SE_STAT seStatus = SE_STAT::WarmingUp;
    /// The track that was last interrupted (never the coin box's), and how far it had got.
    const Bgm::Data* prevBGM = &Bgm::battle.front();
    float bgmRestartTime = 0;
    /// Screens start and stop these two themselves.
    Ref<AudioSource> typeWriterSound;
    Ref<AudioSource> coininSound;

    // Effects

    static void PlaySE(std::string_view clipName, float delay = 0) { PlaySE_Pitch(clipName, delay, 1); }
    /// A negative pitch plays the clip backwards.
    static void PlaySE_Pitch(std::string_view clipName, float delay, float pitch);
    /// With no name, stops every effect.
    static void StopSE(std::string_view clipName = {});
    /// Cuts off the effect if it is playing, so that rapid repeats do not pile up.
    static void RestartSE(std::string_view clipName, float pitch = 1)
    {
        StopSE(clipName);
        PlaySE_Pitch(clipName, 0, pitch);
    }
    static void StopLoopSEAll();

    // Music

    /// A track that is playing already goes on undisturbed.
    void PlayBGM(const Bgm::Data& track, float fadeInSeconds, float startTime, float pitch = 1);
    static void StopBGM(float fadeOutSeconds);

    // Settings

    static void SetBgmMasterVolumeFloat(float value);
    static void SetSoundSliderVolume_Db(float decibels);
    void SetMusicSliderValue(float value);
    /// The music slider's value, or the effects' level in dB.
    float GetSliderValue(bool isMusic) const;
    void ToggleSE_Active();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    static void Load();
    void Save() const;
    void Initialize();
    SE_STAT LoadOrGetMySeStatus() const;
    void Set_SeStat_ToMixer() const;

    Routine PreloadEffects();
    void StartEffect(AudioClip clip, float delay, float pitch);
    AudioSource* ChooseSource(AudioClip clip);

    static float TargetVolume(const Bgm::Data& track);
    void StopPlayer(BGMHandler& player, float fadeOutSeconds);
    void UpdateBGM_VolumeFloat();
    void FadeBGM();

    std::map<std::string_view, AudioClip> seDicionary;
    std::array<Ref<AudioSource>, SE_SOURCE_NUM> seSourceList;
    int currentFrameSeNum = 0;
    int currentFrameDelaySeNum = 0;
    int playinSeNum = 0;

    std::array<BGMHandler, BGM_HANDLE_NUM> bgmHandles;
    const Bgm::Data* currentBGM = nullptr;
    BGMHandler* currentBGMHandle = nullptr;
};

} // namespace outgrow
