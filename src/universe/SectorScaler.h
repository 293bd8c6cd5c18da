#pragma once

#include "core/BaseBehaviour.h"

namespace outgrow {

/// On a sector's pivot: shrinks the sector as the ship flies on, scrolls it away while a boss dies, and removes it
/// once its zone has been left.
class SectorScaler : public BaseBehaviour {
    COMPONENT(SectorScaler, BaseBehaviour)

    void Awake() override;
    void Start() override { Reset(); }
    void Update() override;

private:
    void Reset();
    bool IsSectorChanged();
    bool IsLeftBehind() const;
    float GetCurrentMag() const;
    void Rescale();
    Routine RemoveIfLeftBehind();
    Routine ScrollOut();

    int birthSectorNumber = 0;
    int oldSectorIndex = 0;
    /// The sector's own scale, before the ship's share is multiplied in.
    float currentMagnitude = 1;
    Vec3 initPos{};
    /// In seconds.
    float bossDeathWait = 0;
    bool isInitializedForBattle = false;
    bool isScrolled = false;
    bool hasFinishedUnivClearProcess = false;
    RoutineHandle coChScMg;
};

} // namespace outgrow
