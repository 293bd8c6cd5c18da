#pragma once

#include "economy/MementoSeed.h"

namespace outgrow {

/// The address by which a memento travels to another player: the game's site, then the record as enciphered JSON.
class GiftLink {
public:
    /// Several times the length of any link that the game writes.
    static constexpr size_t maxLength = 4096;

    static std::string Write(const MementoSeed& gift);
    /// Anyone can write a link, so the record comes back within the game's limits, or not at all. `now` stands in for
    /// a bad date. Re-seeds the shared generator.
    static std::optional<MementoSeed> Read(std::string_view address, DateTime now);
};

} // namespace outgrow
