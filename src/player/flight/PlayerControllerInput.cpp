/*
 * Turns gamepad and touch input into steering, shots and battle items. TakeInput is the path for
 * play: it keeps the ship in bounds, reads the pad if one is connected, follows the finger, damps
 * leftover drift and looks for a tap of the second finger. TakeGamepadWhilePaused is a separate
 * path for the pause screen.
 */
#include "player/PlayerController.h"

#include "battle/BattleItemManager.h"
#include "core/PrefabAtlas.h"
#include "game/GameController.h"
#include "game/PauseAndResumeBattle.h"
#include "player/ControllerDevice.h"
#include "player/Joystick.h"
#include "player/PlayerWeapon.h"

namespace outgrow {

namespace {

struct PadAction {
    Key key;
    void (*act)();
};

// The lambdas capture nothing, as they must to convert to plain function pointers, so they reach
// their targets through globals when pressed.
constexpr PadAction padActions[] = {
    {Joystick::a, [] { GameController::pWeapon->TapFire(); }},
    {Joystick::x, [] { BattleItemManager::Instance->UseHellfire(); }},
    {Joystick::y, [] { BattleItemManager::Instance->UseGiant(); }},
    {Joystick::b, [] { BattleItemManager::Instance->UseShadowClone(); }},
    {Joystick::lT, [] { BattleItemManager::Instance->UseSharpShooter(); }},
    {Joystick::rT, [] { BattleItemManager::Instance->UseGoldFinger(); }},
    {Joystick::l2T, [] { GameController::pWeapon->ShootBusterWeapon(); }},
    {Joystick::r2T, [] { GameController::pWeapon->ShootBomb(); }},
    {Joystick::start, [] { PauseAndResumeBattle::Instance->PressPauseBattle(); }},
};

constexpr float touchVfxHeight = 5;
constexpr float driftKeptPerFrame = 0.9f;
constexpr float slowestDrift = 0.1f;

// Scaling alone would never reach zero, so a slow remainder is cut off. A speed of 1 stops after
// 22 calls.
Vec3 Damped(Vec3 velocity)
{
    velocity *= driftKeptPerFrame;
    return glm::length(velocity) < slowestDrift ? Vec3(0) : velocity;
}

} // namespace

void PlayerController::TakeInput()
{
    steering.KeepInBounds();
    if (ControllerDevice::isConnected) {
        TakeGamepadButtons();
        // The |= keeps an input already noted by the buttons, and still calls FollowStick in that
        // case.
        isAnyInput |= steering.FollowStick();
    }
    steering.FollowFinger();
    DampDrift();
    TakeTapFire();
}

void PlayerController::TakeGamepadButtons()
{
    // Does not stop at the first match, so several buttons pressed in one frame all act.
    for (const PadAction& action : padActions) {
        if (Input::WasKeyPressed(action.key)) {
            isAnyInput = true;
            action.act();
        }
    }
}

// Reads keys as held, not newly pressed. The left side is tested first, so holding both sides
// aborts.
void PlayerController::TakeGamepadWhilePaused()
{
    if (!ControllerDevice::isConnected)
        return;
    if (Input::IsKeyHeld(Joystick::lT) || Input::IsKeyHeld(Joystick::l2T))
        PauseAndResumeBattle::Instance->PressAbort();
    else if (Input::IsKeyHeld(Joystick::rT) || Input::IsKeyHeld(Joystick::r2T))
        PauseAndResumeBattle::Instance->PressResume();
}

// Wears off both the movement and the spin that physics has left on the body.
void PlayerController::DampDrift()
{
    rg->velocity = Damped(rg->velocity);
    rg->angularVelocity = Damped(rg->angularVelocity);
}

void PlayerController::TakeTapFire()
{
    PlayerWeapon& gun = *GameController::pWeapon;
    // TapFire comes last because it shoots: it must not run without a new press or during
    // automatic fire. Its result decides whether the touch effect appears.
    if (Input::WasPointerPressed(Input::secondaryPointer) && !gun.IsAutoShot() && gun.TapFire())
        SpawnTouchVfx(Camera::Main()->ScreenToWorld(Input::PointerPosition(Input::secondaryPointer)));
}

// Takes x and z from the touch but a fixed height, whatever y the screen conversion gave.
void PlayerController::SpawnTouchVfx(Vec3 position)
{
    PrefabAtlas::Spawn(VfxTag::vfxTouchEffect, {position.x, touchVfxHeight, position.z});
}

} // namespace outgrow
