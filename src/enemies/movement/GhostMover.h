#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Lets a ghost or a hero fly freely over the battle: after the ship, after an enemy or at random. It leaves when a
/// boss falls.
class GhostMover : public Behaviour {
    COMPONENT(GhostMover, Behaviour, initSpeed, accelation, speedMultiPlyLimit, isChainedToParent, isHeroMove,
              targetType)

    NAMED_MEMBER_ENUM(TargetType, Player, RandomEnemy, RandomDirection);

    float initSpeed = 0;
    float accelation = 0;
    /// The top speed, as a multiple of `initSpeed`.
    float speedMultiPlyLimit = 0;
    /// Is drawn to a place of its own behind its parent.
    bool isChainedToParent = false;
    bool isHeroMove = false;
    TargetType targetType = TargetType::RandomEnemy;

    void Start() override;
    void Update() override;

    void CopyParamTo(GhostMover& target) const;
    /// Ghosts fly three abreast, above the stage.
    static Vec3 GetFormationAdjuster(int unitId);

private:
    void FreeMoveStart();
    void FreeMoveUpdate();
    bool NeedsNewEnemy() const;
    void DrawHeading();
    void UpdateVelocity();
    /// Head first along its way, banking the more the further it turns from the top of the screen; a hero turns at a
    /// quarter of the rate.
    Quat GetHeadRotation() const;
    void MoveIntoScreen();
    void PullChainFromParent();
    void ExitScreen();

    /// Those started in this battle.
    static inline int totalGhostCount = 0;

    int myId = 0;
    Ref<Object> targetT;
    Vec3 myVelocity{};
    /// The present random heading, which changes every `cycleFrame` frames.
    Vec3 tmpDirection{};
    int cycleFrame = 1;
    bool isExiting = false;
};

} // namespace outgrow
