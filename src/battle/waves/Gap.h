#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The difficulty walls: zones from which enemies are tougher, and look it, or the clock runs faster.
class Gap : public Behaviour {
    COMPONENT(Gap, Behaviour, gapDescs)

    NAMED_MEMBER_ENUM(GAP_NAME, None, PowerGapAt3Stars, TimeGapAt5Stars = 3, PowerGapAt6Stars, TimeGapAtMaxMsec);
    NAMED_MEMBER_ENUM(CONNECTED_STAT, None, EnHp, Time);

    struct GapDesc {
        GAP_NAME gapName = GAP_NAME::None;
        CONNECTED_STAT connectedStat = CONNECTED_STAT::None;
        /// The first zone behind the wall.
        int gapWall_MsecIndex = 0;
        double value = 1;

        FIELDS(gapName, connectedStat, gapWall_MsecIndex, value)
    };

    /// What the walls up to the current zone come to.
    static inline double enHpMultiplier = 1;
    static inline float timeFlowMultiplier = 1;
    static inline float gapHue = 0;
    static inline bool isGapSaturation = false;

    void Awake() override;
    void Update() override;

    static void RefreshGapValue(int zone);

private:
    static inline Ref<Gap> Instance;

    std::vector<GapDesc> gapDescs;
    /// The zone that the values hold for; -1 outside a battle.
    int currentMetasectorIndex = -1;
};

} // namespace outgrow
