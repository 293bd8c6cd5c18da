#pragma once

#include "engine/device/Device.h"
#include "platform/local/LocalServices.h"

namespace engine {

/// A device with no window, whose clock moves only when told. Whoever drives it sets its facts and its
/// surroundings, and reads back what the game asked of it.
class HeadlessDevice : public Device {
public:
    explicit HeadlessDevice(DeviceFacts facts) : Device(std::move(facts)) {}

    DateTime UtcNow() const override { return clock.AsUtc(); }
    TimeSpan UtcOffsetAt(DateTime) const override { return utcOffset; }
    bool IsInternetReachable() const override { return isOnline; }
    void OpenAddress(const std::string& address) override { openedAddresses.push_back(address); }
    void Vibrate() override { ++vibrations; }
    void SetTextInput(bool isOn) override { isTakingText = isOn; }
    void Present() override {}
    Snapshot CaptureScreen() override;

    using Device::facts;
    DateTime clock{2027, 1, 4, 12};
    TimeSpan utcOffset;
    bool isOnline = true;
    LocalServices services{DataFolder() / "services", [this](const std::string& text) {
                               clipboard = text;
                               return true;
                           }};

    std::vector<std::string> openedAddresses;
    std::string clipboard;
    int vibrations = 0;
    bool isTakingText = false;
};

} // namespace engine
