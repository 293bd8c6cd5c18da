#pragma once

#include "player/flight/Pursuit.h"

namespace outgrow {

/// The ghostly copies that trail behind the ship in a chain, each with a copy of its weapon.
class ShadowClones {
public:
    static constexpr size_t cloneUpperLimNum = 7;

    /// Does nothing at the limit.
    void Add(const Object& ship, const Object& bodyTemplate, const Object& weapon, const MaterialRef& material);
    void DisposeOldest();
    void SetActive(bool isActive);
    void Follow(const Object& ship);

private:
    struct Clone {
        Ref<Object> body;
        Pursuit move{};
        Pursuit turn{};
    };

    /// Oldest first.
    std::vector<Clone> clonedBodiesList;
};

} // namespace outgrow
