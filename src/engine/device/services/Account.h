#pragma once

#include <functional>
#include <string>

namespace engine {

/// A player as the platform knows them. The name is theirs to choose, so it is drawn literally.
struct PlayerProfile {
    std::string id;
    std::string name;
};

/// The player's account with the platform, which score boards and saved games need.
class Account {
public:
    virtual ~Account() = default;

    virtual void SignIn(std::function<void(bool isSuccess)> reply) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual PlayerProfile Player() const = 0;
};

} // namespace engine
