#pragma once

#include "economy/PowerUP.h"

namespace outgrow {

/// Free power-up levels that a universe starts with, known elsewhere as `GenerateUniverse::CarryOvers`.
struct CarryOvers {
    PerPowerUp<int> pows{};

    CarryOvers Add(const CarryOvers& other) const
    {
        CarryOvers sum = *this;
        for (const POW_TYPE type : allPowTypes)
            sum.pows[type] += other.pows[type];
        return sum;
    }

    bool HasAnyPow() const
    {
        return std::ranges::any_of(pows, [](int levels) { return levels > 0; });
    }
};

} // namespace outgrow
