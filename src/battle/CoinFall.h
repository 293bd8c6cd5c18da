#pragma once

#include "core/Engine.h"

namespace outgrow {

/// What enemies drop as score. A fund cube drifts until the ship touches it or its time is up, and then flies to the
/// score, so it is never lost; a coin from a coin box has to be caught. The dropper sets `giveScore` and
/// `initDirection`.
class CoinFall : public Behaviour {
    COMPONENT(CoinFall, Behaviour, isCoinBoxCoin, isBossFund, rend)

    /// With this many cubes about, enemies drop fewer and richer ones.
    static constexpr int MAX_INSTANCE_NUM = 100;
    static inline int currentFundItemInstanceNum = 0;

    double giveScore = 0;
    Vec3 initDirection{};

    /// All cubes have the colour of the richest since this was called.
    static void InitCube() { st_colorScore = 0; }

    void OnDisable() override;
    void Update() override;

private:
    void Arm();
    void ArmCube();
    bool IsOverdue() const;
    void Move(Vec3 toTargetVector);
    void AddScore() const;
    void End() { Owner().SetActive(false); }

    static inline double st_colorScore = 0;

    bool isCoinBoxCoin = false;
    /// It is thrown farther, and gathers sooner.
    bool isBossFund = false;
    Ref<Renderer> rend;

    bool isArmed = false;
    /// It flies to its target from any distance.
    bool shouldGather = false;
    Ref<Object> target;
    float lifeTime = 0;
    float initSpeed = 0;
    Vec3 myVelocity{};
    Vec3 magnetVelocity{};
};

} // namespace outgrow
