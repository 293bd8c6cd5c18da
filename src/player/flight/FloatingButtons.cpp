/*
 * Places the battle buttons: FloatBeside follows the finger's height, while Rest returns to the
 * corner of the chosen hand. Both go through MoveTo, which also mirrors the picture.
 */
#include "player/flight/FloatingButtons.h"

#include "core/UtilityTool.h"
#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(FloatingButtons);

namespace {

/// From the middle of a 9:16 canvas.
constexpr float restingX = 180;
constexpr float lowestY = -308;
constexpr float highestY = 76;
constexpr float standardAspect = 1.7777778f;
constexpr float moveSeconds = 0.1f;
constexpr float pausedAlpha = 0.5f;

/// 1 for a right hand, -1 for a left one.
float Side()
{
    return GameController::gameProgress.isRightUi ? 1 : -1;
}

} // namespace

void FloatingButtons::FloatBeside(Vec3 fingerInWorld)
{
    const float fingerY = UtilityTool::WorldToCanvasPosition(*animCanvasRect, *Camera::Main(), fingerInWorld).y;
    // Keeps the current x, so the panel stays on the side where it was.
    MoveTo({Owner().Require<Rect>().AnchoredPosition().x, Clamp(fingerY + uiYposDiff, lowestY, highestY)});
}

void FloatingButtons::Rest()
{
    const Vec2 screen = Device::Current().ScreenSize();
    // A 9:18 screen gives 0.89, which brings the resting x from 180 to 160. Screens wider than
    // 9:16 stay at 1.
    const float narrowing = std::min(standardAspect / (screen.y / screen.x), 1.0f);
    MoveTo({Side() * restingX * narrowing, lowestY});
}

void FloatingButtons::MoveTo(Vec2 position)
{
    // Runs on real time, so slowed game time does not slow the panel.
    Tweens::MoveAnchored(Owner().Require<Rect>(), position, moveSeconds).OnRealTime();
    handedPicture->SetLocalScale({-Side(), 1, 1});
}

void FloatingButtons::SetPaused(bool isPaused)
{
    CanvasGroup& group = Owner().Require<CanvasGroup>();
    UtilityTool::SetCanvasGroup(group, !isPaused);
    // Set after the group call, so that this alpha is the one that stands.
    if (isPaused)
        group.SetAlpha(pausedAlpha);
}

} // namespace outgrow
