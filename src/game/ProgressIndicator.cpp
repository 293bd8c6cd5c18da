/*
 * Shows how far the player has come in the current zone, as an icon gliding along a bar, with a
 * ghost at the best place reached and a coin box on the way. The position is an estimate from
 * time, not from the fight: OnEnterZone sets the length of an area, OnEnterArea draws how long one
 * should take, and Update turns the elapsed time into a place. Zone entry must come first, as the
 * place depends on that length. The ghost's position lives in univProgress, so it outlasts the
 * battle.
 */
#include "game/ProgressIndicator.h"

#include "core/UtilityTool.h"
#include "game/BattleManager.h"
#include "game/BattleResult.h"
#include "game/GameController.h"
#include "story/Tutorial.h"

namespace outgrow {

REGISTER_COMPONENT(ProgressIndicator);
REGISTER_PROBES(ProgressIndicator::metaSectorProgressValue_MSec);

namespace {

constexpr float halfLength = ProgressIndicator::indicatorXUpperLim;
// In local units per second: a frame of 0.02 seconds moves the icon forwards by at most 2.56.
constexpr float maxIndicatorSpeed = 128;
/// The icon stops just short of an area's end, until the area is really over.
constexpr float reachableShareOfArea = 0.98f;
constexpr float minAreaSeconds = 12;
constexpr float maxAreaSeconds = 24;
constexpr float stuckFighterScale = 2;

// The coin box's mark, in shares of half the bar.
constexpr float firstCoinBoxPlace = -0.2f;
constexpr float coinBoxSpread = 0.3f;
// The bar's right end in the world, and the height from which the box drops onto the bar.
constexpr float coinIconXUpperLim = 3.35f;
constexpr float coinBoxPosZ = 14.771f;
constexpr float coinBoxDrop = 2;

void SetX(Object& object, float x)
{
    const Vec3 position = object.LocalPosition();
    object.SetLocalPosition({x, position.y, position.z});
}

bool IsAtHighestZone()
{
    return GameController::CurrentZoneIndex() == GameController::HighestMetaSectorIndex_Univ();
}

bool IsCoinBoxWaiting()
{
    return !GameController::univProgress.isAchievedProgressCoin[GameController::CurrentZoneIndex()];
}

/// The boss map takes no room on the bar, and the first zone has one area more than the others.
float AreaLengthInProgressBar()
{
    // With an interval of 5, the first zone has 5 areas of 0.4 half bars each, and later zones
    // have 4 of 0.5. The lower bound of 1 below keeps an interval of 1 from dividing by zero.
    const int areas = GameController::bossSectorInterval_Univ - (GameController::CurrentZoneIndex() == 0 ? 0 : 1);
    return 2 * halfLength / static_cast<float>(std::max(areas, 1));
}

} // namespace

float ProgressIndicator::MetaSectorProgressValue_HighestMSec()
{
    return ProgressFromLocalPosX(GameController::univProgress.highestMetasecGhostPosX);
}

void ProgressIndicator::ShowProgress(Object& icon, float progress)
{
    SetX(icon, Lerp(-halfLength, halfLength, progress));
    progressBarImg->SetFill(progress);
}

void ProgressIndicator::Start()
{
    // Taken over here so that the first OnEnterZone does not mistake a known highest zone for a
    // new one and wipe the stored ghost.
    highestZoneIndex_Univ = GameController::HighestMetaSectorIndex_Univ();
    DrawIndicators();
}

void ProgressIndicator::Update()
{
    if (GameController::gameState != GAME_STATE::Battle || BattleResult::Instance->IsPlaying())
        return;
    DrawIndicators();
    elapsedTimeInArea += Time::Delta();
    AnimateProgressBar();
}

float ProgressIndicator::GetIndicatorPosX() const
{
    const float timeLeft = Clamp01(1 - elapsedTimeInArea / standardDurationInArea);
    const float areaStart = static_cast<float>(GameController::SubSectorIndex()) * xLengthPerArea - halfLength;
    // The square makes the icon start fast and slow down: after half the standard time it has
    // covered 0.98 * (1 - 0.25) = 0.735 of the area, and after the full time it waits at 0.98. The
    // outer limit holds it at the bar's end on the boss map, which has no room of its own.
    return std::min(areaStart + reachableShareOfArea * xLengthPerArea * (1 - timeLeft * timeLeft), halfLength);
}

void ProgressIndicator::AnimateProgressBar()
{
    const float target = GetIndicatorPosX();
    // Compares the target and not the drawn place, so the coins do not wait for an icon that is
    // still gliding.
    if (target > coinBoxPosX_Msec && IsCoinBoxWaiting())
        GameController::PRNG_SetProgressBonusCoinNum(UtilityTool::GetInitStateSeed());

    // Forwards it glides; backwards, into a new zone, it jumps.
    const float x = std::min(target, indicator->LocalPosition().x + maxIndicatorSpeed * Time::Delta());
    SetX(*indicator, x);
    if (IsAtHighestZone()) {
        float& best = GameController::univProgress.highestMetasecGhostPosX;
        // The ghost can only move forwards here; InitGhostForHighestZone is what sends it back.
        best = std::max(best, x);
        SetX(*ghost, best);
    }
    metaSectorProgressValue_MSec = ProgressFromLocalPosX(x);
    progressBarImg->SetFill(metaSectorProgressValue_MSec);
}

void ProgressIndicator::DrawIndicators()
{
    // The boss icon is switched along with the ghost, so both change only when the ghost's state
    // is out of date.
    if (ghost->IsActiveSelf() != IsAtHighestZone()) {
        ghost->SetActive(IsAtHighestZone());
        bossIconImg->SetEnabled(IsAtHighestZone());
    }
    const bool showsCoinBox =
        !GameController::isBossInDestruction && !GameController::isWarmingUpApp && IsCoinBoxWaiting();
    coinIcon->SetActive(showsCoinBox);
    division->SetActive(showsCoinBox);
    DrawStuckPulse();
}

void ProgressIndicator::DrawStuckPulse()
{
    const Ref<Image> icon = BattleResult::Instance->pBarFighterIcon;
    if (!BattleManager::Instance->HasStuckInProgress()) {
        // Killed before the reset, since a tween stopped midway leaves its last scale and colour
        // behind.
        enLargeIconFighter.Kill();
        yellowIconFighter.Kill();
        icon->Owner().SetLocalScale(1);
        icon->SetColor(Color::white);
    } else if (!enLargeIconFighter.IsPlaying()) {
        // Started once and then left to run, because this is called on each frame of a battle. The
        // scale repeats forever, while the tint runs once and stays yellow.
        const float fadeTime = GameController::FadeTime();
        enLargeIconFighter = Tweens::Scale(icon->Owner(), stuckFighterScale, fadeTime).SetLoops(Tween::forever);
        yellowIconFighter = Tweens::Tint(icon, Color::yellow, fadeTime);
    }
}

void ProgressIndicator::OnStartBattle()
{
    metaSectorProgressValue_MSec = 0;
    elapsedTimeInArea = 0;
    SetX(*indicator, -halfLength);
    DrawIndicators();
}

void ProgressIndicator::OnEnterArea()
{
    // Seeding right before the draw gives the same duration for the same seed.
    Random::Seed(UtilityTool::GetInitStateSeed());
    standardDurationInArea = Tutorial::IsinTutorial() ? maxAreaSeconds : Random::Float(minAreaSeconds, maxAreaSeconds);
    elapsedTimeInArea = 0;
}

void ProgressIndicator::OnEnterZone()
{
    const int highestZone = GameController::HighestMetaSectorIndex_Univ();
    // A change in either direction counts, so a highest index that falls back also resets the
    // ghost.
    if (std::exchange(highestZoneIndex_Univ, highestZone) != highestZone)
        InitGhostForHighestZone();
    PRNG_NewZone(UtilityTool::GetInitStateSeed());
}

void ProgressIndicator::InitGhostForHighestZone()
{
    GameController::univProgress.highestMetasecGhostPosX = -halfLength;
    GameController::univProgress.Save();
    SetX(*ghost, -halfLength);
}

void ProgressIndicator::PRNG_NewZone(int seed)
{
    Random::Seed(seed);
    // The fixed place is 40% along the bar, and later ones lie between 35% and 65%.
    coinBoxPosX_Msec = GameController::sectorIndex <= 0
                           ? firstCoinBoxPlace * halfLength
                           : Random::Float(-coinBoxSpread * halfLength, coinBoxSpread * halfLength);
    SetX(*division, coinBoxPosX_Msec);
    if (IsCoinBoxWaiting()) {
        coinIcon->SetPosition({0, 0, coinBoxPosZ + coinBoxDrop});
        // The box moves in world space but the mark in the bar's local space, hence the
        // conversion: the first place, -0.2 half bars, becomes x = -0.67.
        Tweens::Move(coinIcon, {coinIconXUpperLim * coinBoxPosX_Msec / halfLength, 0, coinBoxPosZ},
                     GameController::FadeTime());
    }
    xLengthPerArea = AreaLengthInProgressBar();
}

} // namespace outgrow
