#pragma once

#include "game/controller/ControllerState.h"

namespace outgrow {

/// Eases the ship's scale towards what its size level and the sector call for.
class PlayerScaling : public ControllerState {
public:
    /// What the last check saw.
    static inline int prevPlayerSizeLevel = 0;
    static inline int prevSecNum = -1;
    static inline bool isFirstScaleChangeInThisBattle = true;

    static void ScalePlayer();
    /// Leaves to the sectors whatever part of the ship's growth is beyond its drawn size.
    static void UpdateSSModifier();
    /// `sectorCount` weighs the boss maps, as `GetSecNumAffectedByBoss` does.
    static float GetRawPlayerDrawScaleMagFrom(int sizeLevel, int sectorCount);

    /// The one curve on which the ship and the sectors change size. Outside a battle it goes straight to `end`.
    static Routine EaseMagnitude(float start, float end, std::function<void(float)> set);

private:
    static bool ShouldChangeScaleMag();
    static Routine ChangePlayerScaleMagnitude(float start, float end);

    /// Where the last ease ends.
    static inline float prevMagnitude = 1;
    static inline RoutineHandle chngPlScMgFr;
};

} // namespace outgrow
