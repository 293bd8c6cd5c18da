/*
 * Wraps small operations on canvas groups, buttons, images, transforms and particle systems, with
 * no state of its own between calls. Setters act directly on the object they are handed, and
 * blinking is timed by the global frame count, so callers keep no timers. SetUpAsUIObj builds on
 * SetLayerRecursively to move a whole tree to another layer, then places and spins its root.
 */
#include "core/UtilityTool.h"

#include "game/GameController.h"

namespace outgrow::UtilityTool {
namespace {

constexpr int framesPerBlink = 16;
constexpr float uiObjectTurnFT = 16;
constexpr float semitone = 1.0594631f;
constexpr float lowestCountPitch = 0.5f;
constexpr float widestPitchRatio = 8;

// True on one frame in sixteen, the same frame for every caller, so everything that blinks here
// does so in step.
bool IsBlinkFrame()
{
    return Time::FrameCount() % framesPerBlink == 0;
}

} // namespace

void SetCanvasGroup(Ref<CanvasGroup> target, bool isActive, bool isTweening, float duration, float lowLimAlpha,
                    bool isUnscaledTime)
{
    // Taps and interaction switch at once, even while the alpha is still fading.
    target->SetBlocksTaps(isActive);
    target->SetInteractable(isActive);
    const float alpha = isActive ? 1 : lowLimAlpha;
    if (isTweening)
        Tweens::Fade(target, alpha, duration).OnRealTime(isUnscaledTime);
    else
        target->SetAlpha(alpha);
}

void SetButton(Ref<Button> target, bool isActive)
{
    target->SetInteractable(isActive);
    target->GetImage().SetTakesTaps(isActive);
}

void SetButtonVisible(bool isVisible, Ref<Button> target)
{
    target->GetImage().SetEnabled(isVisible);
    target->SetInteractable(isVisible);
}

void BlinkTargetActiveButton(Ref<Button> target, Color blinkColor)
{
    if (target->IsInteractable() && IsBlinkFrame())
        target->GetImage().SetColor(blinkColor);
}

void BlinkImage(Ref<Graphic> target, Color orgColor, Color blinkColor)
{
    target->SetColor(IsBlinkFrame() ? blinkColor : orgColor);
}

Vec2 WorldToCanvasPosition(const Rect& canvasRect, const Camera& camera, Vec3 position)
{
    const Vec2 size = canvasRect.Size();
    // With a centred pivot and a width of 900, viewport x 1 gives (900 - 450) * 0.8889, about 400.
    return (camera.WorldToViewport(position) * size - size * canvasRect.Pivot()) * aspectAdjuster;
}

Vec3 GetCenterWorldPosFromUiRect(Ref<Rect> rect)
{
    return rect ? rect->WorldCenter() : GameController::DummyTarget->Position();
}

void ResetTransformLocal(Object& object)
{
    object.SetLocalPosition({});
    object.SetLocalRotation({});
    object.SetLocalScale(1);
}

void SetLayerRecursively(Object& object, Layer layer)
{
    object.layer = layer;
    for (Object* child : object.Children())
        SetLayerRecursively(*child, layer);
}

void SetUpAsUIObj(Object& object, Vec3 worldPos)
{
    SetLayerRecursively(object, Layer::Named("Upper_Particles"));
    object.SetPosition(worldPos);
    Tweens::RotateBy(object, {0, 0, 360}, uiObjectTurnFT * GameController::FadeTime())
        .SetLoops(Tween::forever, Loop::Incremental);
}

bool IsAnyChildActive(const Object& object)
{
    return std::ranges::any_of(object.Children(), &Object::IsActive);
}

void ScaleParticle(ParticleSystem& system, float magnitude)
{
    // Multiplies the current values, so repeated calls compound.
    system.size *= magnitude;
    system.speed *= magnitude;
}

float GetPitchFromCount(int count)
{
    // A count of 12 gives 2 * 0.5 = 1; the clamp holds counts from about 36 up at 4 and negative
    // ones at 0.5.
    return Clamp(std::pow(semitone, static_cast<float>(count)), 1, widestPitchRatio) * lowestCountPitch;
}

bool IsAscii(std::string_view text)
{
    // With a signed char, bytes from 0x80 up would be negative and pass the test. Empty text
    // counts as ASCII.
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

} // namespace outgrow::UtilityTool
