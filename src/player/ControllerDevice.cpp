/*
 * Polls the pad names once a second and takes a single non-empty name as a connected pad.
 */
#include "player/ControllerDevice.h"

namespace outgrow {

REGISTER_COMPONENT(ControllerDevice);

Routine ControllerDevice::Watch()
{
    while (true) {
        isConnected = std::ranges::any_of(Input::PadNames(), [](const std::string& name) { return !name.empty(); });
        co_await Seconds(1);
    }
}

} // namespace outgrow
