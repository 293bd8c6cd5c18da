#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Asks the store for a review.
class ReviewManager {
public:
    // TODO(services): a stand-in, with only what the economy and the dialog call.
    static void RequestReview() {}
};

} // namespace outgrow
