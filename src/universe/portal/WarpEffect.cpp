/*
 * Plays the journey as two awaited stages: the gate gives off its stars one after another, then
 * the ship goes through. Each star and the ship run as routines of their own, so they outlive both
 * the stage that threw them and the gate. They hover until the game state leaves `GenUniverse`,
 * and only then land in the menu and are destroyed. Durations whose names end in FT are multiplied
 * by the fade time to get seconds.
 */
#include "universe/portal/WarpEffect.h"

#include "audio/AudioManager.h"
#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "economy/Inventory.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "universe/TotalResult.h"

namespace outgrow {
namespace {

const Vec3 centerInScreen{0, -10, 5};
const Vec3 rotRstar{0, 3600, 360};
const Vec3 playerIconAngle{60, 0, 0};

/// The first star takes this long, the second half of it, and so on.
constexpr float jingleDuration = 4.5711f;
constexpr float fighterFlyingDurationFT = 4;

constexpr float gateStartScale = 1.6f;
constexpr float gateGrowthPerFrame = 1.001f;
constexpr float burstMargin = -4.5f;
constexpr float burstHeight = -15;
constexpr float burstGrowthPerStar = 0.25f;
constexpr float starMidScale = 2;
constexpr float starSpiralSpeed = 2;
constexpr float starSpiralFrequency = 10;
/// Of the time that is left after the spiral.
constexpr float starRiseShare = 0.8f;
constexpr float shipStartScale = 4;
constexpr float shipMidScale = 0.1f;
/// Of the whole throw.
constexpr float landingShare = 0.125f;
constexpr float lingerFT = 0.5f;

float FlyingSeconds()
{
    return fighterFlyingDurationFT * GameController::FadeTime();
}

Routine KeepOnChangingShaderColor(Ref<Object> gate, float cycleFT)
{
    const float cycle = cycleFT * GameController::FadeTime();
    // The loop has no other end than the gate's destruction or a stop from `CycleHue`. The hue
    // runs from 0 up to 1 and starts again: with a cycle of 2 seconds, 5 seconds give 0.5.
    for (float elapsed = Time::Delta(); gate; elapsed += Time::Delta()) {
        gate->ForEachInChildren<Renderer>(
            [&](Renderer& renderer) { UtilityTool::ShiftGlowRendererHue(renderer, Repeat(elapsed, cycle) / cycle); });
        co_await NextFrame();
    }
}

void SpawnBurst(int seed, int star)
{
    // Derived from the seed, so a universe shows its bursts in the same places each time. The sum
    // is widened before `Wrap` so that it cannot overflow.
    const Vec3 position = UtilityTool::PRNG_GetWorldPosInScreen(Wrap(int64_t{seed} + star), burstMargin, burstHeight);
    if (const auto burst = PrefabAtlas::Spawn<ParticleSystem>(VfxTag::vfxWarpGate, position)) {
        burst->color = UtilityTool::GetRarityColor(static_cast<Rarity>(star));
        // Star 0 bursts at speed 1 and size 0.25, star 4 at speed 2 and size 1.25.
        burst->speed = 1 + burstGrowthPerStar * static_cast<float>(star);
        burst->size = burstGrowthPerStar * static_cast<float>(star + 1);
    }
}

// Last leg of both stars and ship. It owns the thrown object from here on and destroys it a little
// after the landing.
Routine LandInMenu(Ref<Object> thrown, float duration, Vec3 goal)
{
    co_await While([] { return GameController::gameState == GAME_STATE::GenUniverse; });
    co_await Tweens::NewSequence(thrown)
        .Then(Tweens::Move(thrown, goal, duration * landingShare))
        .With(Tweens::Scale(thrown, 1.0f, duration * landingShare));
    Destroy(thrown, lingerFT * GameController::FadeTime());
}

Routine ThrowStar(Ref<Object> star, float duration, Vec3 middle, Vec3 goal)
{
    // Half the time goes to the spiral and 0.8 of the other half to the rise, so the star reaches
    // its middle place after 0.9 of its duration, before the next one is released. The spin lasts
    // the whole duration.
    const float half = duration / 2;
    star->SetPosition(centerInScreen);
    Tweens::RotateBy(star, rotRstar, duration);
    co_await Tweens::NewSequence(star)
        .Then(Tweens::Spiral(star, half, Axis::up, SpiralMode::Expand, starSpiralSpeed, starSpiralFrequency))
        .With(Tweens::Scale(star, starMidScale, half))
        .Then(Tweens::Move(star, middle, half * starRiseShare))
        .Call([] { AudioManager::PlaySE("jingle_1up"); });
    co_await LandInMenu(star, duration, goal);
}

Routine ThrowShip(Ref<Object> ship, float duration)
{
    const float half = duration / 2;
    ship->SetPosition(PrepareBattle::playerStartWorldPos);
    ship->SetLocalScale(shipStartScale);
    AudioManager::PlaySE("se_syun");
    // None of these tweens is awaited. They play side by side while `LandInMenu` waits for the
    // state to change, and the turn is over after a quarter of the flight.
    Tweens::RotateBy(ship, playerIconAngle, half / 2);
    Tweens::Move(ship, centerInScreen, half);
    Tweens::Scale(ship, shipMidScale, half).SetEase(Ease::InQuad);
    co_await LandInMenu(ship, duration, PrepareBattle::playerExitBattle_TargetWorldPos);
}

} // namespace

REGISTER_COMPONENT(WarpEffect);

Routine WarpEffect::GeneratingUnivFX(int seed)
{
    TotalResult::Instance->Display(TotalResult::LAYOUT::InGeneration, true, FlyingSeconds() + jingleDuration);
    const Ref<Object> gate = Instantiate(*warpGate, centerInScreen, {});
    gate->SetLocalScale(gate->LocalScale() * gateStartScale);

    co_await ReleaseStars(seed, gate);
    co_await FlyThrough(gate);

    AudioManager::PlaySE("Jingle_Achievement_01");
    // This also ends the hue routine, which checks the gate in each frame.
    Destroy(gate);
    TotalResult::Instance->Hide();
}

Routine WarpEffect::ReleaseStars(int seed, Ref<Object> gate)
{
    const int lastStar = GameController::Rarity_Univ();
    const auto rarity = static_cast<Rarity>(lastStar);
    const Ref<Inventory> inventory = GameController::inventory;
    // Both lists are indexed up to and including `lastStar`, so they need one place more than the
    // rarity's number. Rarity 0 still releases one star.
    const auto midPositions = inventory->GetRarityStarsGlobalPosInMenu(rarity, GAME_STATE::GenUniverse);
    const auto goalPositions = inventory->GetRarityStarsGlobalPosInMenu(rarity, GAME_STATE::MainMenu);

    for (int star = 0; star <= lastStar; ++star) {
        const auto count = static_cast<float>(star + 1);
        // The stars come ever faster: 4.57, 2.29, then 1.52 seconds, or about 8.4 seconds for
        // three.
        const float duration = jingleDuration / count;
        SpawnBurst(seed, star);
        CycleHue(gate, count);
        AudioManager::PlaySE_Pitch("bgm_gamestart_1", 0, count);
        Run(ThrowStar(Instantiate(*inventory->rarityStarPrefab), duration, midPositions[star], goalPositions[star]));
        for (float wait = duration; wait > 0; wait -= Time::Delta()) {
            // The star count is also the gate's greatest scale, so it cannot pass 2 during the
            // second star. Sixty frames add about 6 percent.
            gate->SetLocalScale(std::min(gate->LocalScale().x * gateGrowthPerFrame, count));
            co_await NextFrame();
        }
    }
}

Routine WarpEffect::FlyThrough(Ref<Object> gate)
{
    const float duration = FlyingSeconds();
    Run(ThrowShip(Instantiate(*playerIcon), duration));
    Run(GameController::LerpBgCameraBgColor(duration));
    Tweens::RotateBy(gate, rotRstar * 0.5f, duration).SetEase(Ease::InQuad);
    co_await Seconds(duration);
}

void WarpEffect::CycleHue(Ref<Object> gate, float cycleFT)
{
    // The old cycle has to stop first, or two routines would shift the hue of the same renderers
    // in each frame.
    coKp.Stop();
    coKp = Run(KeepOnChangingShaderColor(gate, cycleFT));
}

} // namespace outgrow
