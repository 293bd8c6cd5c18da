#pragma once

#include "core/Engine.h"

namespace outgrow {

/// A globe that starts from the player's own time zone and turns as fast as time flows.
class TimeZoneToLongitude : public Behaviour {
    COMPONENT(TimeZoneToLongitude, Behaviour, rotatingPivot, timeZonePivot, targetHour)

    void Awake() override;
    void Update() override { rotatingPivot->Rotate(earthRotation_eulerAngle * Time::Delta()); }

private:
    Ref<Object> rotatingPivot;
    Ref<Object> timeZonePivot;
    Vec3 earthRotation_eulerAngle{};
    float targetHour = 18;
};

} // namespace outgrow
