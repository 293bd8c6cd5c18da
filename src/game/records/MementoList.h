#pragma once

#include "economy/MementoSeed.h"

namespace outgrow {

/// The found mementos in the order found, followed by blank entries. Known elsewhere as `GameController::SaveData`.
struct MementoList {
    static constexpr int initialLength = 32;

    std::vector<MementoSeed> seeds = std::vector<MementoSeed>(initialLength);

    FIELDS(seeds)
};

} // namespace outgrow
