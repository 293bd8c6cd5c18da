/*
 * Watches for slow motion or a pause in battle and, when that changes, fades lights, backdrop and
 * glow together through the one value darkness.
 */
#include "services/LightManager.h"

#include "game/GameController.h"
#include "player/PlayerController.h"

namespace outgrow {

REGISTER_COMPONENT(LightManager);

namespace {

constexpr Color darkColor{0.5f, 0.25f, 0.125f};
constexpr float darkGlowShare = 0.75f;

} // namespace

void LightManager::Update()
{
    const bool shouldBeDark = GameController::gameState == GAME_STATE::Battle &&
                              (PlayerController::IsSlow() || GameController::hasBattlePaused);
    // Swaps in the new state and compares the old, so a fade starts only on a change.
    if (std::exchange(isDark, shouldBeDark) == shouldBeDark)
        return;
    // Two fades must not write darkness at once. The new one starts from its present value, so
    // turning back midway makes no jump.
    transition.Kill();
    transition = Tweens::Value(this, darkness, isDark ? 1.0f : 0.0f, GameController::FadeTime(), [this](float value) {
                     SetDarkness(value);
                 }).OnRealTime();
}

void LightManager::SetDarkness(float value)
{
    darkness = value;
    const Color color = Lerp(Color::white, darkColor, darkness);
    for (const Ref<Light>& light : lights)
        light->color = color;
    backdrop->underlayTint = color;
    glow->intensity = orgGlowIntensity * Lerp(1.0f, darkGlowShare, darkness);
}

} // namespace outgrow
