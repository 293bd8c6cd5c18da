/*
 * Makes sure that a GL context is current before the base class captures.
 */
#include "platform/headless/HeadlessDevice.h"

#include "platform/headless/OffscreenContext.h"

namespace engine {

Snapshot HeadlessDevice::CaptureScreen()
{
    RequireOffscreenContext();
    return Device::CaptureScreen();
}

} // namespace engine
