#pragma once

#include "economy/PowerUP.h"

namespace outgrow {

/// The portal screen's card of the levels that the next universe will start with, and of those that clearing this one
/// would add.
class CarryOverDisplay : public Behaviour {
    COMPONENT(CarryOverDisplay, Behaviour, levelLabels, icons, carryOverLabel)

    /// Stands in for whatever the common daily run does not take from the player's mementos.
    static constexpr auto commonRunNote = "(DAILYRUN.ALPHA.01)";

    void Awake() override;
    void SetCarryOver() const;

private:
    PerPowerUp<Ref<Label>> levelLabels;
    PerPowerUp<Ref<Image>> icons;
    Ref<Label> carryOverLabel;
};

} // namespace outgrow
