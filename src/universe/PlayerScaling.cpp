/*
 * Derives the ship's magnitude from its size level and the sector count, and eases to it when the
 * level or the sector has changed. ScalePlayer may be called repeatedly, since
 * ShouldChangeScaleMag remembers what it last saw. The state is static, and a new ease replaces
 * the running one.
 */
#include "universe/PlayerScaling.h"

#include "audio/AudioManager.h"
#include "game/GameController.h"
#include "universe/KeptRoundings.h"

namespace outgrow {

void PlayerScaling::ScalePlayer()
{
    UpdateSSModifier();
    if (!ShouldChangeScaleMag())
        return;
    // An interrupted ease is taken up from where it stands, so the ship does not jump.
    const float start = chngPlScMgFr.IsRunning() ? realPlayerScaleMag.Get() : prevMagnitude;
    const float end = GetRawPlayerDrawScaleMagFrom(playerSizeLevel_InBattle, Scaling::SecNumAffectedByBoss());
    chngPlScMgFr.Stop();
    chngPlScMgFr = Instance->Run(ChangePlayerScaleMagnitude(start, end));
    prevMagnitude = end;
}

void PlayerScaling::UpdateSSModifier()
{
    sectorScaleModifierByPlayer = playerScaleMagOnDraw / realPlayerScaleMag;
}

bool PlayerScaling::ShouldChangeScaleMag()
{
    // Both exchanges need their own statement: inside the `||` a new level would leave the old
    // sector remembered.
    const bool isNewLevel = std::exchange(prevPlayerSizeLevel, playerSizeLevel_InBattle) != playerSizeLevel_InBattle;
    const bool isNewSector = std::exchange(prevSecNum, sectorIndex) != sectorIndex;
    return isNewLevel || isNewSector;
}

float PlayerScaling::GetRawPlayerDrawScaleMagFrom(int sizeLevel, int sectorCount)
{
    const double ship = KeptRoundings::Pow(double{Scaling::playerSizeUpByLevel_Univ}, sizeLevel);
    const double world = KeptRoundings::Pow(double{Scaling::sectorSizeUpByLevel_Univ}, sectorCount);
    // Capped while still a double, as a larger value would not fit a float.
    return static_cast<float>(std::min(ship / world, double{std::numeric_limits<float>::max()}));
}

Routine PlayerScaling::ChangePlayerScaleMagnitude(float start, float end)
{
    if (gameState == GAME_STATE::Battle && !isFirstScaleChangeInThisBattle)
        AudioManager::PlaySE("se_gyuin", FadeTime());
    co_await EaseMagnitude(start, end, [](float magnitude) {
        realPlayerScaleMag = magnitude;
        playerScaleMagOnDraw = magnitude;
    });
    isFirstScaleChangeInThisBattle = false;
}

Routine PlayerScaling::EaseMagnitude(float start, float end, std::function<void(float)> set)
{
    const float duration = ChangingSectorTime() * (isBossMap ? cstBossMultiplier : 1);
    for (float left = duration; left > 0 && gameState == GAME_STATE::Battle;) {
        // Fast at first, then slowing: with half the time left, the share covered is 1 - 0.25 =
        // 0.75.
        const float shareLeft = left / duration;
        set(Lerp(start, end, 1 - shareLeft * shareLeft));
        left -= Time::Delta();
        co_await NextFrame();
    }
    set(end);
}

} // namespace outgrow
