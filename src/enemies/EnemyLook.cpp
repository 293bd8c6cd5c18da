/*
 * Keeps the renderers of a body together with copies of their first materials, and recolours them
 * all at once. Collect has to run first, as it also takes the glow that the other methods start
 * from. Reset then prepares each life, ShowWound sets the colour that Flicker throbs with, and
 * Flash is worn off by calling FadeFlash every frame.
 */
#include "enemies/EnemyLook.h"

#include "core/UtilityTool.h"
#include "game/GameController.h"

namespace outgrow {
namespace {

constexpr Color flickerColor{1, 0.2f, 0.2f};
constexpr Color reducedGray{0.8f, 0.8f, 0.8f};
/// Without its colours an enemy would sink into the sky, so it is brightened to bare metal.
constexpr Color steelSheen{1.35f, 1.45f, 1.7f};
constexpr float glowPowerMultiplier = 1.6f;
// A full flash of 1 is gone after 1/7 of a second.
constexpr float flashFadePerSecond = 7;

} // namespace

void EnemyLook::Paint(auto Material::* property, auto value)
{
    for (const Part& part : parts)
        part.renderer->OwnMaterial().*property = value;
}

void EnemyLook::Collect(const Object& object)
{
    object.ForEachInChildren<ModelRenderer>(
        [this](ModelRenderer& renderer) { parts.push_back({renderer, renderer.CurrentMaterial()}); });
    if (parts.empty())
        return;
    // The first part's glow serves for the whole body, since Reset gives it to every part.
    originGlowColor = parts.front().original.glowColor;
    originGlowPower = parts.front().original.glowPower * glowPowerMultiplier;
}

void EnemyLook::SetVisible(bool isVisible)
{
    for (const Part& part : parts)
        part.renderer->SetEnabled(isVisible);
}

void EnemyLook::Reset(float hue, bool isGreyed, bool isBoss)
{
    currentFlickerColor = originGlowColor;
    flickerInterval = GameController::FadeTime();
    flash = 0;
    for (const auto& [renderer, original] : parts) {
        // Starting again from the untouched copy keeps the hue shifts of successive lives from
        // adding up.
        Material& material = renderer->OwnMaterial() = original;
        material.glowColor = originGlowColor;
        material.glowPower = originGlowPower;
        UtilityTool::ShiftGlowRendererHue(*renderer, hue);
        if (isGreyed) {
            UtilityTool::ReduceGlowRendererSaturation(*renderer);
            material.color = material.color * steelSheen;
        }
        if (isBoss)
            UtilityTool::SetGlowTexColor(*renderer, reducedGray);
    }
}

void EnemyLook::ShowWound(float share)
{
    currentFlickerColor = Lerp(originGlowColor, flickerColor, share);
    // With half of the hit points lost, the glow is 1.5 times as strong.
    Paint(&Material::glowPower, Lerp(originGlowPower, 2 * originGlowPower, share));
}

void EnemyLook::Flicker()
{
    // The absolute value turns each swing of the sine into a pulse from dark to full colour and
    // back.
    const auto throb = static_cast<float>(std::abs(std::sin(Time::Now() * flickerInterval * 2)));
    Paint(&Material::glowColor, currentFlickerColor * throb);
}

void EnemyLook::Flash(float strength)
{
    flash = strength;
    Paint(&Material::flash, flash);
}

void EnemyLook::FadeFlash()
{
    // Once the flash has reached 0 the materials are left alone.
    if (flash > 0)
        Flash(std::max(flash - flashFadePerSecond * Time::RealDelta(), 0.0f));
}

} // namespace outgrow
