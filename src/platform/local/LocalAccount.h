#pragma once

#include "engine/device/services/Account.h"
#include "engine/text/Words.h"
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
    /// Without a name of its own, the profile goes by the words for a player of this machine.
    PlayerProfile Player() const override
    {
        return {profile.id, profile.name.empty() ? Words::Get("lcl_PlayerName") : profile.name};
    }

    ServiceLine line;
    PlayerProfile profile{"local", ""};
    bool isSignedIn = false;
};

} // namespace engine
