#pragma once

#include "economy/Perks.h"
#include "results/DailyPlay.h"

namespace outgrow {

/// Chooses the universes to which the portals and the daily runs lead, by scanning numbers for a fitting goal zone.
/// Everything here re-seeds the shared generator. `GenerateUniverse` derives from this.
class PortalSearch {
public:
    NAMED_MEMBER_ENUM(PORTAL_TYPE, Normal, Premium, Ultra);

    /// Both ends are included.
    struct GoalWindow {
        int low = 0;
        int high = 0;

        bool Holds(int goal) const { return goal >= low && goal <= high; }
        bool operator==(const GoalWindow&) const = default;
    };

    /// Steers a new player towards a short universe whose memento has a useful perk.
    struct PresetUniverse {
        PerkType needed = PerkType::None;
        PerkType forbidden = PerkType::None;
        GoalWindow goals;

        int TryFindingSeed(int startSeed) const;
    };

    /// The universe that a portal opens at this moment.
    static int FindUniverse(PORTAL_TYPE portal);
    static GoalWindow GetGoalWindow(PORTAL_TYPE portal, float portalPower);
    /// The first new universe in the portal's window, or a longer one soon after it. 0 when there is none.
    static int GetBetterUniverseSeed(int seed, PORTAL_TYPE portal, float portalPower);

    /// The same for every player on the same day.
    static int GetDailyEventUnivSeedNumber(DailyPlay::RunType runType);
    /// The first daily universe in the window, or else the one that comes closest from below.
    static int TryFindingSeed(GoalWindow window, int startSeed);
};

} // namespace outgrow
