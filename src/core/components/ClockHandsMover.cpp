/*
 * Reads the local clock every frame and turns both hands about their y axis in whole steps.
 */
#include "core/components/ClockHandsMover.h"

namespace outgrow {
namespace {

constexpr int degreesPerHour = 30;
constexpr int degreesPerMinute = 6;

} // namespace

REGISTER_COMPONENT(ClockHandsMover);

void ClockHandsMover::Update()
{
    const DateTime now = DateTime::LocalNow();
    // The hour hand ignores minutes: 15:45 gives 3 * 30 = 90 degrees.
    hourHand->SetLocalEulerAngles({0, now.Hour() % 12 * degreesPerHour, 0});
    minuteHand->SetLocalEulerAngles({0, now.Minute() * degreesPerMinute, 0});
}

} // namespace outgrow
