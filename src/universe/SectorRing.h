#pragma once

#include "game/controller/ControllerState.h"

namespace outgrow {

/// The controller's ring of built sectors, which the ship flies through.
class SectorRing : public ControllerState {
public:
    FIELDS()

    /// One slot of the ring.
    struct Sector {
        /// -1 while the slot is empty.
        int number = -1;
        Ref<Object> map;
        Ref<Object> metasectorBgObj;
        Ref<Object> pivot;

        // TODO(universe): destroy the objects.
        void DestroySelf() { number = -1; }
    };

    static inline std::vector<Sector> setUppdSctrs;
    /// The slot of the current zone's first sector.
    static inline int indexForSubsector0 = 0;

    static void InitializeSetUppdSctrs() { setUppdSctrs.assign(bossSectorInterval_Univ + 1, {}); }
    // TODO(universe): build and remove the sectors. A battle waits for the first one's pivot.
    static void PRNG_GenerateSectors() { setUppdSctrs[0].pivot = DummyTarget; }
    static void AbortAllSectors() {}
};

} // namespace outgrow
