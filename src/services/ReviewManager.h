#pragma once

#include "services/Links.h"

namespace outgrow {

/// Takes the player to the game's page in the store.
class ReviewManager {
public:
    static void RequestReview() { Links::Open("packageIdentifier", "market://details?id="); }
};

} // namespace outgrow
