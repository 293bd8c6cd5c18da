#pragma once

#include "core/Engine.h"

namespace outgrow {

class BossContainer;
class CutUtility;

/// The kidnap: a saucer drops in, cages the princess and flies off with her. It plays from its first frame.
class Cut_Kidnap : public Behaviour {
    COMPONENT(Cut_Kidnap, Behaviour, act, cageAnchorT, targetPos)

    NAMED_MEMBER_ENUM(ACT, None, InPlay, SpawnCage, SpawnPrincess);

    /// There is one only while a kidnap plays.
    static inline Ref<Cut_Kidnap> Instance;
    ACT act = ACT::None;

    void Awake() override;
    void Start() override { Run(Play()); }
    void Update() override;

private:
    Routine Play();
    void SpawnCage();
    void SpawnPrincess();
    void ReleasePlayer();
    Routine ClosePicture();
    /// Clears away all that it brought, itself included.
    void End();

    Ref<Object> cageAnchorT;
    Vec3 targetPos{0, -5, 11};

    Ref<CutUtility> utility;
    Ref<BossContainer> cage;
};

} // namespace outgrow
