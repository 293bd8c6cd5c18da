#pragma once

#include "engine/device/services/Account.h"
#include "platform/local/ServiceLine.h"

namespace engine {

/// The one profile of this machine. Signing in asks for nothing.
class LocalAccount : public Account {
public:
    void SignIn(std::function<void(bool)> reply) override
    {
        line.Send([this, reply](bool isThrough) {
            isSignedIn = isThrough;
            reply(isThrough);
        });
    }
    bool IsSignedIn() const override { return isSignedIn; }
    PlayerProfile Player() const override { return profile; }

    ServiceLine line;
    PlayerProfile profile{"local", "Local player"};
    bool isSignedIn = false;
};

} // namespace engine
