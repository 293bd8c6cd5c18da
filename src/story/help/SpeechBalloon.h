#pragma once

#include "battle/ItemType.h"

namespace outgrow {

/// Someone in the scenery calls out what the player should go for next: a skill that is on sale, a power-up that lags
/// behind the zone, or a bonus. They speak once each time they come well onto the stage.
class SpeechBalloon : public Behaviour {
    COMPONENT(SpeechBalloon, Behaviour, balloon, iconPos)

    /// Draws from the shared generator.
    static ItemType GetPowUpIconTypeForTutorial();

    void OnEnable() override;
    void Update() override;

private:
    Routine Speak();

    Ref<Object> balloon, iconPos;

    Ref<Object> spawnedIcon;
    /// It has spoken since it last came onto the stage.
    bool isDisplaying = false;
};

} // namespace outgrow
