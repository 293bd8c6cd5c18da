/*
 * Runs the audio code in a booted engine and checks what would be heard: which sources play, how
 * loud they are and where in their clip they stand. Most tests launch the manager from its prefab,
 * call it, advance time by frames or seconds and then look up the scene's sources by clip name.
 * Settings are tested through Preferences, by launching again.
 */
#include "audio/AudioManager.h"

#include "audio/LimitLoopAudio.h"
#include "audio/StopAudioWhenOutOfBoundary.h"
#include "game/GameController.h"
#include "tests/support/EngineTest.h"

namespace outgrow {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class AudioManagerTest : public EngineTest {
protected:
    // The warm-up test sets this flag again before its launch; the others expect sound.
    AudioManagerTest() { GameController::isWarmingUpApp = false; }

    AudioManager& Launch()
    {
        // Clearing the scene first lets a second launch in one test start with a fresh manager,
        // which reads its settings anew.
        Scene::Clear();
        Instantiate(*LoadTemplate("Prefabs/Managers/AudioManager"));
        RunFrame();
        return *AudioManager::Instance;
    }

    static std::vector<Ref<AudioSource>> Playing(std::string_view clipName)
    {
        auto sources = Scene::FindAll<AudioSource>();
        std::erase_if(sources, [&](auto source) { return !source->IsPlaying() || source->clip.Name() != clipName; });
        return sources;
    }

    /// -1 for a clip that is not playing.
    static float VolumeOf(std::string_view clipName)
    {
        const auto sources = Playing(clipName);
        return sources.empty() ? -1 : sources.front()->volume;
    }

    static AudioSource& AddLoop()
    {
        auto& source = Scene::Create("Saucer").Add<AudioSource>();
        source.clip = AudioClip::Load("Audio/SE/loop_hum");
        source.loop = true;
        source.Play();
        return source;
    }

    const Bgm::Data& first = Bgm::battle[0];
    const Bgm::Data& second = Bgm::battle[1];
};

TEST_F(AudioManagerTest, AFrameStartsNineEffectsAndDelaysThree)
{
    Launch();
    for (int i = 0; i < 10; ++i)
        AudioManager::PlaySE("se_alert", 0.5f);
    RunFrame();
    const auto started = Playing("se_alert");
    EXPECT_THAT(started, SizeIs(9));
    // Of the nine sources, the three delayed ones still stand at 0 after the frame, while the
    // other six have moved on.
    EXPECT_EQ(std::ranges::count(started, 0, [](auto source) { return source->Position(); }), 3);

    AudioManager::PlaySE_Pitch("coin_9", 0, -1);
    const Ref<AudioSource> backwards = Playing("coin_9").at(0);
    // At pitch -1 a clip runs towards its start, so it has to begin near its end.
    EXPECT_NEAR(backwards->Position(), 0.99 * backwards->clip.Length(), 1e-4);
}

TEST_F(AudioManagerTest, ACrowdQuietensOnlyOrdinaryEffects)
{
    Launch();
    for (int i = 0; i < 30; ++i) {
        AudioManager::PlaySE("se_pipipi_1");
        // One effect a frame, so that the limit within a frame, tested above, does not thin out
        // the crowd.
        RunFrame();
    }
    AudioManager::PlaySE("Hit_00");
    AudioManager::PlaySE("coin_9");
    EXPECT_FLOAT_EQ(VolumeOf("Hit_00"), 0.6625f);
    EXPECT_EQ(VolumeOf("coin_9"), 1);

    AudioManager::StopLoopSEAll();
    AudioManager::StopSE("Hit_00");
    EXPECT_THAT(Playing("se_pipipi_1"), IsEmpty());
    EXPECT_THAT(Playing("Hit_00"), IsEmpty());
    // Neither the call for loops nor the one with a name may touch another clip; only StopSE
    // without a name, below, ends coin_9.
    EXPECT_THAT(Playing("coin_9"), SizeIs(1));

    AudioManager::PlaySE("se_te");
    EXPECT_FALSE(Playing("se_te").at(0)->loop);
    AudioManager::StopSE();
    EXPECT_THAT(Playing("coin_9"), IsEmpty());
}

TEST_F(AudioManagerTest, TheLaunchWarmUpIsSilentAndLeavesTheSwitchAlone)
{
    GameController::isWarmingUpApp = true;
    AudioManager& manager = Launch();
    manager.ToggleSE_Active();
    AudioManager::SetSoundSliderVolume_Db(-6);
    // During the warm-up the group stays at -80 dB despite the slider. The toggle is ignored too,
    // so the status is still On afterwards and the slider's -6 dB takes effect.
    EXPECT_THAT(Playing("randomize_10"), IsEmpty());
    EXPECT_EQ(Audio::Level(AudioGroup::Effects), -80);

    GameController::isJustAfterUniverseGen = true;
    RunFrame();
    EXPECT_EQ(manager.seStatus, AudioManager::SE_STAT::On);
    EXPECT_EQ(Audio::Level(AudioGroup::Effects), -6);
}

TEST_F(AudioManagerTest, SettingsLastAndTheSliderCannotUnmute)
{
    Launch().ToggleSE_Active();
    AudioManager::SetSoundSliderVolume_Db(-12);
    // The slider's -12 is stored but not heard while effects are off; it comes out when they are
    // switched on after the restart.
    EXPECT_EQ(Audio::Level(AudioGroup::Effects), -80);
    AudioManager::Instance->SetMusicSliderValue(0.3f);

    Restart();
    AudioManager& manager = Launch();
    EXPECT_EQ(manager.seStatus, AudioManager::SE_STAT::Off);
    EXPECT_FLOAT_EQ(manager.GetSliderValue(true), 0.3f);
    manager.ToggleSE_Active();
    EXPECT_EQ(Audio::Level(AudioGroup::Effects), -12);
}

TEST_F(AudioManagerTest, DamagedSettingsAreBroughtIntoRange)
{
    Preferences::SetFloat("BGM_VOLUME_KEY", 40);
    Preferences::SetString("audioManagerKey", R"({"bgmSliderVolume":-3,"soundSliderVolume":60})");
    // The slider's -3 becomes 0, the level of 60 dB becomes 0 dB and the master volume of 40
    // becomes 1. Text that is not JSON, below, leaves the slider at 0.8.
    EXPECT_EQ(Launch().GetSliderValue(true), 0);
    EXPECT_EQ(Audio::Level(AudioGroup::Effects), 0);
    EXPECT_EQ(AudioManager::bgmMasterVolumeFloat, 1);

    Preferences::SetString("audioManagerKey", "{oops");
    EXPECT_FLOAT_EQ(Launch().GetSliderValue(true), 0.8f);
}

TEST_F(AudioManagerTest, TracksCrossFadeAndAFadeInFollowsTheVolume)
{
    AudioManager& manager = Launch();
    manager.PlayBGM(first, 0, 0);
    manager.PlayBGM(first, 5, 0);
    // Asking for the track that is already playing must not start a fade: with one of 5 s the
    // volume would be near 0 here.
    EXPECT_FLOAT_EQ(VolumeOf(first.fileName), 0.8f);

    manager.PlayBGM(second, 2, 0);
    RunSeconds(0.5f);
    // The old track falls by 140/120 a second: after half a second it is at 0.8 * (1 - 0.583),
    // about 0.333. The new one has done a quarter of its 2 s and stands at 0.2.
    EXPECT_NEAR(VolumeOf(first.fileName), 0.8 * (1 - 0.5 * 140 / 120), 0.001);
    EXPECT_NEAR(VolumeOf(second.fileName), 0.2, 0.001);

    AudioManager::SetBgmMasterVolumeFloat(0);
    RunSeconds(0.5f);
    EXPECT_THAT(Playing(first.fileName), IsEmpty());
    // A volume of 0, not -1: the muted track is still playing, and its fade goes on to reach 0.8
    // later.
    EXPECT_EQ(VolumeOf(second.fileName), 0);
    AudioManager::SetBgmMasterVolumeFloat(1);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(VolumeOf(second.fileName), 0.8f);
}

TEST_F(AudioManagerTest, AFadingTrackComesBackWhenAskedForAndOtherwiseStops)
{
    AudioManager& manager = Launch();
    manager.PlayBGM(first, 0, 0);
    manager.PlayBGM(second, 1, 0);
    RunSeconds(0.5f);
    manager.PlayBGM(first, 1, 0);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(VolumeOf(first.fileName), 0.8f);
    // The track goes on from where it was instead of starting over: 0.5 s before it was asked for
    // again and 2 s after make 2.5.
    EXPECT_NEAR(Playing(first.fileName).at(0)->Position(), 2.5, 0.001);
    EXPECT_THAT(Playing(second.fileName), IsEmpty());

    AudioManager::StopBGM(Time::Delta());
    RunFrame();
    EXPECT_THAT(Playing(first.fileName), IsEmpty());
}

TEST_F(AudioManagerTest, TheCoinBoxNeverBecomesTheTrackToReturnTo)
{
    AudioManager& manager = Launch();
    manager.PlayBGM(second, 0, 10);
    manager.PlayBGM(Bgm::coinBox, 1, 0);
    RunSeconds(0.5f);
    AudioManager::StopBGM(0);
    EXPECT_EQ(manager.prevBGM, &second);
    // The second track started at 10 s and played on for half a second under the coin box's fade,
    // hence 10.5.
    EXPECT_NEAR(manager.bgmRestartTime, 10.5, 0.05);
}

TEST_F(AudioManagerTest, OnlySevenObjectsLoopAtOnce)
{
    for (int i = 0; i < 20; ++i)
        AddLoop().Owner().Add<LimitLoopAudio>();
    // No frame has run, so the limit must act as each component is added: 13 of the 20 started
    // loops are silent already.
    EXPECT_THAT(Playing("loop_hum"), SizeIs(7));
}

TEST_F(AudioManagerTest, ALoopDiesAwayOffTheStageAndReturnsWithItsObject)
{
    GameController::gameState = GameController::GAME_STATE::Battle;
    Object& saucer = AddLoop().Owner();
    saucer.Add<StopAudioWhenOutOfBoundary>();
    saucer.SetPosition({100, 0, 0});
    RunFrame();
    // One frame off the stage lowers the volume to 0.2 without stopping the loop; it stops within
    // the next second.
    EXPECT_FLOAT_EQ(VolumeOf("loop_hum"), 0.2f);
    RunSeconds(1);
    EXPECT_THAT(Playing("loop_hum"), IsEmpty());

    saucer.SetPosition({0, 0, 0});
    RunSeconds(2);
    EXPECT_EQ(VolumeOf("loop_hum"), 1);
}

} // namespace
} // namespace outgrow
