#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Destroys, once the battle is over, objects that have left their sector's map and so would outlive it.
class CleanSectorAfterBattle : public Behaviour {
    COMPONENT(CleanSectorAfterBattle, Behaviour)

    std::vector<Ref<Object>> toBeKilled;

    /// A new empty object that takes `stray` with it when the battle ends.
    static Object& CreateFor(Object& stray);

    void Update() override;
};

} // namespace outgrow
