/*
 * Turns the globe's pivot once in Awake, by an angle worked out from the local clock and the UTC
 * offset, and sets the rate at which the globe then rotates. Nothing here follows later changes of
 * the clock or the time flow.
 */
#include "core/components/TimeZoneToLongitude.h"

#include "battle/DemoBattle.h"
#include "game/GameController.h"

namespace outgrow {
namespace {

constexpr float degreesPerHour = 15;
/// In the demo the globe turns as it would far out in space.
constexpr float demoZone = 10;

} // namespace

REGISTER_COMPONENT(TimeZoneToLongitude);

void TimeZoneToLongitude::Awake()
{
    const DateTime now = DateTime::LocalNow();
    const auto zoneHours = static_cast<float>(Device::Current().UtcOffsetAt(DateTime::UtcNow()).Hours());
    const float hoursToTarget = targetHour - static_cast<float>(now.Hour()) + static_cast<float>(now.Minute()) / 60;
    const float longitude = (zoneHours + hoursToTarget) * degreesPerHour;
    // The longitude is added to the pivot's existing y angle, which therefore serves as the zero
    // point; x and z are reset.
    timeZonePivot->SetLocalEulerAngles({0, timeZonePivot->LocalEulerAngles().y + longitude, 0});

    const float timeFlow = DemoBattle::IsPlaying() ? std::pow(Balance::METASECTOR_TIME_FLOW_ACCELATOR, demoZone)
                                                   : GameController::timeFlowMultiplyer;
    // Turns 15 degrees an hour into degrees a second: a time flow of 240 gives 240 * 15 / 3600 =
    // 1, applied as -1 about y.
    earthRotation_eulerAngle = {0, -timeFlow * degreesPerHour / 3600, 0};
}

} // namespace outgrow
