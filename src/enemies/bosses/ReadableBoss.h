#pragma once

#include "core/Engine.h"

namespace outgrow {

class Enemy;

/// Keeps a boss that the ship has outgrown readable: its body, with the weapons that it carries, is drawn no narrower
/// than `readableWidth`, about its centre, until it is put away. That is the body's magnifier, and for the eye alone:
/// what the boss hits and is hit by, and where it fires from, stay as small as it is. Any other enemy is drawn as it
/// is.
class ReadableBoss : public Behaviour {
    COMPONENT(ReadableBoss, Behaviour, readableWidth)

    /// In world units.
    float readableWidth = 3;

    void Awake() override;
    /// After every update, so that it reads the size that the boss is drawn at in this frame.
    void LateUpdate() override;

private:
    Ref<Enemy> enemy;
    Ref<Magnifier> magnifier;
    /// The boss's width at scale 1, from its model.
    float modelWidth = 0;
};

} // namespace outgrow
