#pragma once

#include "game/controller/ControllerState.h"

namespace outgrow {

/// The controller's ring of built sectors, which the ship flies through. It has a slot more than a zone has sectors, so
/// the last boss map keeps its place while the whole of the next zone is built.
class SectorRing : public ControllerState {
public:
    FIELDS()

    /// One slot of the ring.
    struct Sector {
        /// -1 while the slot is empty.
        int number = -1;
        Ref<Object> map;
        /// The root of the zone's scenery, in the slot of its first sector.
        Ref<Object> metasectorBgObj;
        /// The parent of the map and the backdrop, which scales them.
        Ref<Object> pivot;

        void DestroySelf();
    };

    /// The world shrinks towards the middle of the stage's bottom edge.
    static inline const Vec3 pivotPosition{0, 0, stageBoundary.bottom};

    static inline std::vector<Sector> setUppdSctrs;
    /// The slot of the current zone's first sector.
    static inline int indexForSubsector0 = 0;

    static void InitializeSetUppdSctrs();
    /// Builds the current sector's map, and with a zone's first sector its scenery.
    static void PRNG_GenerateSectors();
    static bool IsBossMap();
    /// Only the maps go: pivots and scenery stay behind the menu.
    static void AbortAllSectors();

private:
    static const Object& ChooseBlueprint();
    static void RenewPivot(Sector& slot);
    static void BuildMap(Sector& slot, const Object& blueprint);
};

} // namespace outgrow
