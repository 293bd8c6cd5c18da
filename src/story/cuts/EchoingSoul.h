#pragma once

#include "core/Engine.h"

namespace outgrow {

/// A soul: one that flies from a fallen boss to the ship, is drawn into the kidnapper's cage, or dances round the freed
/// princess. Whoever spawns it sets the public fields.
class EchoingSoul : public Behaviour {
    COMPONENT(EchoingSoul, Behaviour)

    enum class CUT { None, Kidnap, Liberation };

    CUT cut = CUT::None;
    /// Its place in its group.
    int id = 0;
    /// The decimal place that it stands for, from 1; the higher, the larger it is.
    int digit = 1;
    /// Where it gathers; without one, at the ship.
    Ref<Object> targetT;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetUp();
    void Burst();
    void Rise();
    void Spiral();
    void Gather();
    void End();

    Ref<ParticleSystem> particles;
    float initSizeM = 1;
    float initStartSpeedM = 1;
    float spreadingDuration = 0;
    float gatheringDuration = 0;

    float digitScaleMag = 1;
    float gatheringWait = 0;
    bool isSetUp = false;
    /// It has spread out, and is gathering.
    bool isReached = false;
};

} // namespace outgrow
