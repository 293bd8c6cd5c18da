#pragma once

#include "game/ZoneDifficulty.h"

namespace outgrow {

class Spawner;

/// Fits a spawner to the zone's difficulty, before it wakes: shorter in easy zones; longer, better armed and now and
/// then led by a mid-boss in hard ones.
class SpawnerModifier {
public:
    static void MakeUpNormalSpawnerFromDifficulty(Spawner& spawner, ZoneDifficulty difficulty);
    /// Whether a mid-boss goes without its guns.
    static bool IsNoWeapon(bool isNoWeaponNow, ZoneDifficulty difficulty);
};

} // namespace outgrow
