#pragma once

#include "enemies/Enemy.h"
#include "engine/input/InputFeed.h"
#include "player/PlayerBullet.h"
#include "player/PlayerController.h"
#include "player/PlayerWeapon.h"
#include "tests/support/EmptyStage.h"
#include "tests/support/GameTest.h"

namespace outgrow {

/// A battle with the ship in mid-stage, time to spare, and nothing in it but what the test puts there.
class ShipTest : public UnbootedGameTest {
protected:
    static constexpr int finger = 7;
    static constexpr float pixelsPerUnit = 48;
    static inline const Vec2 touchPoint{200, 400};

    void Fly()
    {
        Boot();
        LaunchBattle();
        EmptyStage();
        RunSeconds(1);
    }

    static PlayerController& Player() { return *PlayerController::Instance; }
    static PlayerWeapon& Gun() { return *GameController::pWeapon; }
    static Vec3 ShipPosition() { return GameController::player->Position(); }

    static std::vector<Ref<PlayerBullet>> Shots(BulletsTag tag)
    {
        auto shots = Scene::FindAll<PlayerBullet>();
        std::erase_if(shots, [tag](Ref<PlayerBullet> shot) { return shot->bulletTag != tag; });
        return shots;
    }

    /// Keeps a finger down, and just moving, as a player's is.
    void HoldFinger(float seconds)
    {
        InputFeed::FingerDown(finger, touchPoint);
        for (int frame = 0; frame < RoundToInt(seconds * framesPerSecond); ++frame) {
            InputFeed::FingerMove(finger, touchPoint + Vec2(frame % 2, 0));
            RunFrame();
        }
    }

    void LiftFinger()
    {
        InputFeed::FingerUp(finger, touchPoint);
        RunSeconds(0.25f);
    }
};

} // namespace outgrow
