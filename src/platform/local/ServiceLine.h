#pragma once

#include <functional>
#include <vector>

namespace engine {

enum class ServiceCondition { Working, Failing, Stalled };

/// The way to one local service. It makes the service behave like a distant one: a request is carried out on a later
/// frame, fails while the device is offline, and can be made to fail or to hang.
class ServiceLine {
public:
    /// Runs `request` on a later frame, telling it whether it got through.
    void Send(std::function<void(bool isThrough)> request);
    /// Requests that a stall has held back go on under the new condition.
    void SetCondition(ServiceCondition value);

private:
    ServiceCondition condition = ServiceCondition::Working;
    std::vector<std::function<void(bool)>> held;
};

} // namespace engine
