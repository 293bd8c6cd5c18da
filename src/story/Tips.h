#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The advice that the cover gives when it has no story to tell.
class Tips {
public:
    static std::string GetTitle() { return "TIPS"; }
    /// Each portal entered brings the next one.
    static std::string PRNG_GetTips_Univ();
};

} // namespace outgrow
