#pragma once

#include "engine/content/Fields.h"

/// Shows class-level variables to scripts, each under its unqualified name. Write it in a .cpp file:
///     REGISTER_PROBES(GameController::gameState, GameController::stats);
#define REGISTER_PROBES(...)                                                                                           \
    [[maybe_unused]] static const bool ENGINE_JOIN(areProbesRegistered, __COUNTER__) =                                 \
        (::engine::Probes::Variables().Add(#__VA_ARGS__, __VA_ARGS__), true)

#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)
#define ENGINE_JOIN_EXPANDED(a, b) a##b

/// Reaches the game's state by name, for playtests.
namespace engine::Probes {

FieldList& Variables();

/// The field at a path such as "stats.numberOfBattles" or "powers.2.level". A path may also begin with a component
/// class, and then means the first such component in the scene.
std::optional<Field> Find(std::string_view path);

} // namespace engine::Probes
