#pragma once

#include "core/Engine.h"
#include "game/GameStates.h"

namespace outgrow {

/// Moves the point at which idle guns aim about the screen while the coin centre is open, so that the allies on show
/// there have something to follow.
class DummyMover : public Behaviour {
    COMPONENT(DummyMover, Behaviour, adjustVec)

    void Awake() override { initPos = Owner().Position(); }
    void Update() override;

private:
    Vec3 adjustVec{0, 0, 3};
    Vec3 initPos{};
    GAME_STATE prevState = GAME_STATE::MainMenu;
};

} // namespace outgrow
