#pragma once

#include "core/Engine.h"

/// The rings that mark where an enemy is about to appear in plain sight.
namespace outgrow::SpawnWarning {

/// Shows once.
void Flash(Vec3 position, float scale);

/// Sounds, and shows at a spawner's loop until its `loop` is switched off. None when the pool refuses.
Ref<ParticleSystem> Raise(Object& loopParent, Vec3 scale, float spawnerScale, bool isForBoss);

} // namespace outgrow::SpawnWarning
