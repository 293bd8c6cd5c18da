#pragma once

#include "core/PoolTags.h"

/// The effects that enemies and their projectiles leave.
namespace outgrow::BattleEffects {

/// Takes an effect from the pool, at a size in the world that owes nothing to its last use.
Ref<Object> Spawn(VfxTag tag, Vec3 position, Quat rotation = {}, float worldScale = 1, Ref<Object> parent = {});

/// The light that gathers at a laser's muzzle, until the beam deactivates it.
Ref<Object> Charge(Color color, Vec3 position, float worldScale, Ref<Object> parent);

/// A fireball under `root`, with an unseen body of `bodyScale` times its size that hurts the ship.
void Explode(VfxTag tag, Object& root, Vec3 position, float worldScale, float bodyScale);

} // namespace outgrow::BattleEffects
