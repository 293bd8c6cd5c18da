/*
 * Keeps the player's sound settings and applies them to the music and the effects mixer. Awake
 * loads them before it creates the sources, because the mixer's level depends on them. The effects
 * switch is read back from the preferences in every Update, so they hold the lasting choice, while
 * both slider volumes sit in a static record that is saved whole.
 */
#include "audio/AudioManager.h"

#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(AudioManager);

namespace {

constexpr std::string_view SE_FILE_PATH = "Audio/SE";
constexpr std::string_view BGM_VOLUME_FLOAT_KEY = "BGM_VOLUME_KEY";
constexpr std::string_view SE_STAT_KEY = "seStatKey";
constexpr std::string_view SAVEKEY = "audioManagerKey";

/// The music's volume with its slider all the way down.
constexpr float defaultSliderValue = 0.2f;
/// The ends of the effects slider.
constexpr float quietestSliderDB = -144;
constexpr float DEFAULT_SE_MIXER_VolumeDB = 0;
constexpr float MINIMUM_SE_MIXER_VolumeDB = Audio::silentDecibels;
/// What the player hears while moving the effects slider.
constexpr std::string_view sampleEffect = "randomize_10";

} // namespace

AudioManager::SaveData AudioManager::data;

void AudioManager::Awake()
{
    Instance = this;
    Load();
    Initialize();
}

void AudioManager::Start()
{
    Run(PreloadEffects());
}

void AudioManager::Update()
{
    // When the app's warm-up ends, the status goes from WarmingUp to the stored choice, and
    // noticing that change here is what lifts the mixer out of silence.
    const SE_STAT prevSeStatus = std::exchange(seStatus, LoadOrGetMySeStatus());
    if (seStatus != prevSeStatus) {
        Save();
        Set_SeStat_ToMixer();
    }
    FadeBGM();
}

void AudioManager::LateUpdate()
{
    currentFrameSeNum = 0;
    currentFrameDelaySeNum = 0;
}

void AudioManager::SetBgmMasterVolumeFloat(float value)
{
    Preferences::SetFloat(BGM_VOLUME_FLOAT_KEY, value);
    bgmMasterVolumeFloat = value;
    if (Instance)
        Instance->UpdateBGM_VolumeFloat();
}

void AudioManager::SetSoundSliderVolume_Db(float decibels)
{
    if (!Instance)
        return;
    data.soundSliderVolume = decibels;
    Instance->Save();
    Instance->Set_SeStat_ToMixer();
    // Stopped first, so that the sample starts afresh at the new level while the slider moves.
    StopSE(sampleEffect);
    PlaySE(sampleEffect);
}

void AudioManager::SetMusicSliderValue(float value)
{
    // A slider value of 0 to 1 is stored as 0.2 to 1.2, so 0.5 becomes 0.7; GetSliderValue takes
    // the 0.2 off again.
    data.bgmSliderVolume = defaultSliderValue + value;
    UpdateBGM_VolumeFloat();
    Preferences::SetRecord(SAVEKEY, data);
}

float AudioManager::GetSliderValue(bool isMusic) const
{
    return isMusic ? data.bgmSliderVolume - defaultSliderValue : data.soundSliderVolume;
}

void AudioManager::ToggleSE_Active()
{
    if (seStatus == SE_STAT::WarmingUp)
        return;
    seStatus = seStatus == SE_STAT::On ? SE_STAT::Off : SE_STAT::On;
    // Without this save, the next Update would read the old choice back and undo the toggle.
    Save();
    Set_SeStat_ToMixer();
}

void AudioManager::Load()
{
    const float master = Preferences::GetFloat(BGM_VOLUME_FLOAT_KEY, 1);
    // std::clamp would let NaN through, since its comparisons are false, so NaN is caught first
    // and becomes full volume.
    bgmMasterVolumeFloat = std::isnan(master) ? 1 : std::clamp(master, 0.0f, 1.0f);

    data = Preferences::GetRecord<SaveData>(SAVEKEY).value_or(SaveData{});
    data.bgmSliderVolume = std::clamp(data.bgmSliderVolume, defaultSliderValue, defaultSliderValue + 1);
    data.soundSliderVolume = std::clamp(data.soundSliderVolume, quietestSliderDB, DEFAULT_SE_MIXER_VolumeDB);
}

void AudioManager::Save() const
{
    // The warm-up's silence is not the player's choice.
    if (seStatus != SE_STAT::WarmingUp)
        Preferences::SetInt(SE_STAT_KEY, seStatus == SE_STAT::On ? 1 : 0);
    Preferences::SetRecord(SAVEKEY, data);
}

void AudioManager::Initialize()
{
    Object& container = Scene::Create("AudioContainer", &Owner());
    for (BGMHandler& player : bgmHandles)
        player = BGMHandler(container.Add<AudioSource>());
    for (Ref<AudioSource>& source : seSourceList)
        source = container.Add<AudioSource>();
    for (const AudioClip clip : AudioClip::LoadAll(SE_FILE_PATH))
        seDicionary[clip.Name()] = clip;
    Set_SeStat_ToMixer();
}

AudioManager::SE_STAT AudioManager::LoadOrGetMySeStatus() const
{
    if (GameController::isWarmingUpApp && !GameController::isJustAfterUniverseGen)
        return SE_STAT::WarmingUp;
    // A missing key reads as 1, so effects are on until the player turns them off.
    return Preferences::GetInt(SE_STAT_KEY, 1) < 1 ? SE_STAT::Off : SE_STAT::On;
}

void AudioManager::Set_SeStat_ToMixer() const
{
    // Off and WarmingUp both give silence, and the slider's level stays in the record for when
    // effects return.
    Audio::SetLevel(AudioGroup::Effects, seStatus == SE_STAT::On ? data.soundSliderVolume : MINIMUM_SE_MIXER_VolumeDB);
}

} // namespace outgrow
