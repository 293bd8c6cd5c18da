#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Holds the link that opened the game.
class OriginManager {
public:
    // TODO(universe): a stand-in, with only what the game flow calls.
    static inline std::string receivedAbsoluteURL;
};

} // namespace outgrow
