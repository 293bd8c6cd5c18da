#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Sets a clock's hands to the player's local time.
class ClockHandsMover : public Behaviour {
    COMPONENT(ClockHandsMover, Behaviour, hourHand, minuteHand)

    void Update() override;

private:
    Ref<Object> hourHand;
    Ref<Object> minuteHand;
};

} // namespace outgrow
