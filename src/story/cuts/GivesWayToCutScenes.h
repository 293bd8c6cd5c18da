#pragma once

#include "core/Engine.h"

namespace outgrow {

/// A part of the battle display that a cut-scene crosses. While the cut-scene holds the battle, when no time can run
/// out and the player can neither fire nor pause, the part fades out of its way; it comes back as the battle goes on.
class GivesWayToCutScenes : public Behaviour {
    COMPONENT(GivesWayToCutScenes, Behaviour, duringKidnap)

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    bool IsGivingWay() const;

    /// The kidnap's saucer only crosses the middle of the top; the rescue's cage and portrait reach its corners.
    bool duringKidnap = true;

    Ref<CanvasGroup> group;
};

} // namespace outgrow
