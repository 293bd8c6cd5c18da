#pragma once

#include <string_view>

namespace engine {

/// A record of what players do, for whoever balances the game.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void Record(std::string_view event, std::string_view key, int value) = 0;
};

} // namespace engine
