#pragma once

#include "battle/Legion.h"

namespace outgrow {

/// Decides which blueprint each sector of a universe is built from. The blueprints are listed in assets/Sectors.yaml.
class MapTable : public Behaviour {
    COMPONENT(MapTable, Behaviour)

    using Legion = outgrow::Legion;

    void Start() override { Run(Preload()); }

    /// Fills the controller's table from the universe's number, and stores it, unless it is the demo's.
    static void Generate();
    /// The table of an ordinary universe, from the controller's universe and sector, over that many blueprints.
    static Legion PRNG_DrawTable(int blueprintCount);
    /// It has entries, and each names a blueprint.
    static bool IsUsable(const Legion& table);

    static int BlueprintCount();
    static int BossBlueprintCount();
    static const Object& Blueprint(int id);
    static const Object& BossBlueprint(int id);

private:
    /// So that no battle waits for the disk.
    Routine Preload();
};

} // namespace outgrow
