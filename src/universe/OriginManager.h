#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Holds the link that opened the game, or that reached it while it ran, until the portal screen takes it.
class OriginManager : public Component {
    COMPONENT(OriginManager, Component)

    static inline std::string receivedAbsoluteURL;

    static void TriggerOpenURL(const std::string& address) { receivedAbsoluteURL = address; }

    void Awake() override { Device::Current().SetLinkHandler(TriggerOpenURL); }
};

} // namespace outgrow
