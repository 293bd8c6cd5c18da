#pragma once

#include "core/PoolTags.h"

namespace outgrow {

class CharacterAnimator;
class Enemy;

/// What a boss brings along: the princess's cage in the goal zone, and now and then a reward box elsewhere. It circles
/// the boss, then flies to the ship, where a box opens and a cage waits for the rescue.
class BossContainer : public Behaviour {
    COMPONENT(BossContainer, Behaviour, isCage, initSpeed, homingAccel, initLifeTime, cageDoorT, characterAnchorT,
              doorOpenEulerAngle, princessAnim)

    enum class STATE {
        MoveAround,
        MoveToPlayer,
        ControlledBy ///< A cut-scene moves it.
    };

    Ref<Enemy> ownerEnemy;
    STATE state = STATE::MoveAround;
    Ref<Body> rg;
    Ref<Object> cageDoorT;
    Vec3 doorOpenEulerAngle{0, -135, 0};
    Ref<CharacterAnimator> princess;

    void SpawnPrincessInCage(bool isWithEffect);
    void SetPrincessFree();
    /// Destroys it, and the princess too.
    void Dispose();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Initialize();
    bool IsPlayerFar() const;
    void MoveAround();
    void PrincessVoice();
    void MoveToPlayer();
    void OpenBox();

    bool isCage = false;
    /// While it circles: its top speed, and the pull towards the boss.
    float initSpeed = 8;
    float homingAccel = 4;
    /// The seconds that a box lasts.
    float initLifeTime = 3600;
    Ref<Object> characterAnchorT;
    ChrAnimsTag princessAnim = ChrAnimsTag::chrAnim_SittingInBox;

    float lifeTime = 0;
    float approachingTimeLeft = 0;
    float voiceInterval = 0;
    float voiceWait = 0;
    bool isInitialized = false;
    /// It is the cage from which the princess will be rescued.
    bool isLiberation = false;
    bool isReachedTargetOnce = false;
};

} // namespace outgrow
