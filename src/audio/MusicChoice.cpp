/*
 * Picks the track for the current state, hands it to the sound manager and sets the game's tempo
 * from it, then shows a credit line in battle when one is due. The pick depends on universe and
 * zone through a seed, so returning to a place brings back its music.
 */
#include "audio/MusicChoice.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "game/GameController.h"

namespace outgrow {

namespace {

/// A universe's battle track is drawn afresh every so many zones.
constexpr int BGM_CHANGE_METASECTOR_IVTERVAL = 5;
constexpr float fadeInFT = 8;

/// A battle this soon after launch credits its track in any zone.
constexpr double justLaunchedSeconds = 8;
constexpr float musicDataDisplayingDurationFT = 4;
/// After that the line stays for this long again, fading over the last unit.
constexpr float lingerFT = 4;

std::string CreditLine(const Bgm::Data& music)
{
    return fmt::format("♫ \"<i>{}</i>\" by <i>{}</i>  @{}BPM", music.songName, Creator::nameDic.at(music.nameEnum),
                       static_cast<int>(music.orgBPM));
}

} // namespace

void MusicChoice::SelectAndPlayBGM(bool isBoss)
{
    nowOnPlay = &ChooseTrack(isBoss);
    bgmBPM = nowOnPlay->BPM;
    AudioManager::Instance->PlayBGM(*nowOnPlay, fadeInFT * FadeTime(), 0);

    const bool isCreditDue =
        CurrentZoneIndex() % BGM_CHANGE_METASECTOR_IVTERVAL == 0 || Time::Now() < justLaunchedSeconds;
    if (gameState == GAME_STATE::Battle && isCreditDue) {
        // Two running routines would both write the label's text and alpha, so the earlier one
        // ends first.
        coDispMudicData.Stop();
        coDispMudicData =
            Instance->Run(DisplayRulerAndMusicData(musicDataDisplayingDurationFT, nowOnPlay, IsBattleMusicChanged()));
    }
}

const Bgm::Data& MusicChoice::ChooseTrack(bool isBoss)
{
    if (gameState == GAME_STATE::GenUniverse)
        return Bgm::genUniv;
    // A cleared universe gets this track even if a boss was asked for.
    if (gameState == GAME_STATE::Inventory || IsUniverseCleared())
        return Bgm::inventoty;
    using List = std::span<const Bgm::Data>;
    const List list = isBoss ? List(Bgm::boss) : List(Bgm::battle);
    return list[PRNG_GetIndexOfBGM(static_cast<int>(list.size()), isBoss)];
}

int MusicChoice::PRNG_GetIndexOfBGM(int arrayLength, bool isBoss)
{
    if (universeNumber_Univ == 0)
        return 0;
    // Zones 5 to 9 of universe 3 give stretch 1 and seed with 4, as do zones 0 to 4 of universe 4.
    // Boss tracks ignore the zone, so a universe keeps a single one.
    const int64_t stretch = isBoss ? 0 : CurrentZoneIndex() / BGM_CHANGE_METASECTOR_IVTERVAL;
    Random::Seed(Wrap(universeNumber_Univ + stretch));
    return Random::Int(0, arrayLength);
}

bool MusicChoice::IsBattleMusicChanged()
{
    if (std::exchange(isFirsttimeAfterWarmingUp, false))
        return true;
    // Comparing also stores the track, and the caller asks only when a credit is due, so tracks
    // started in between do not count.
    return std::exchange(previousPlay, nowOnPlay) != nowOnPlay;
}

Routine MusicChoice::DisplayRulerAndMusicData(float durationFT, const Bgm::Data* music, bool isBttlMusicChanged)
{
    musicNameLabel->SetColor(UtilityTool::flavorFontIvory);
    // An unchanged track clears the line, and the routine goes straight on to hide it.
    musicNameLabel->SetText(isBttlMusicChanged ? CreditLine(*music) : "");
    if (isBttlMusicChanged) {
        co_await Seconds(durationFT * FadeTime());
        for (float remaining = lingerFT * FadeTime(); remaining > 0;) {
            remaining -= Time::Delta();
            // The clamp holds full alpha until one fade unit remains: with a unit of 0.5 s, alpha
            // is 1 down to 0.5 s left and 0.5 at 0.25 s.
            musicNameLabel->SetAlpha(Clamp(remaining / FadeTime(), 0, 1));
            co_await NextFrame();
        }
    }
    musicNameLabel->SetAlpha(0);
}

} // namespace outgrow
