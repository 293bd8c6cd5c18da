/*
 * Puts requests off through the device, and decides only when they run whether they get through.
 */
#include "platform/local/ServiceLine.h"

#include "engine/device/Device.h"

namespace engine {

void ServiceLine::Send(std::function<void(bool)> request)
{
    // The request uses this line when it runs, so the line has to live until then.
    Device::Current().AnswerLater([this, request = std::move(request)] {
        if (condition == ServiceCondition::Stalled)
            held.push_back(request);
        else
            request(condition == ServiceCondition::Working && Device::Current().IsInternetReachable());
    });
}

void ServiceLine::SetCondition(ServiceCondition value)
{
    condition = value;
    // Sent anew, a request is held again if the line is stalled when it runs.
    for (auto& request : std::exchange(held, {}))
        Send(std::move(request));
}

} // namespace engine
