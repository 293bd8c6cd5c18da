#pragma once

#include "core/Engine.h"
#include "game/records/UnivProgress.h"

namespace outgrow {

/// Moves the ship's icon along the zone's bar, area by area, from the start on the left to the boss on the right. Where
/// the icon stands is the game's measure of distance.
class ProgressIndicator : public Behaviour {
    COMPONENT(ProgressIndicator, Behaviour, indicator, progressBarImg, bossIconImg, division, ghost, coinIcon)

    /// The bar runs this far to either side of its middle.
    static constexpr float indicatorXUpperLim = UnivProgress::progressBarHalfLength;
    static inline Ref<ProgressIndicator> Instance;
    /// The progress within the current zone, 0 to 1.
    static inline float metaSectorProgressValue_MSec = 0;

    Ref<Image> bossIconImg;

    /// The best progress in the universe's highest zone.
    static float MetaSectorProgressValue_HighestMSec();
    static float ProgressFromLocalPosX(float x) { return (x + indicatorXUpperLim) / (2 * indicatorXUpperLim); }
    /// For the result screen: fills the bar that far, and puts its own icon there.
    void ShowProgress(Object& icon, float progress);

    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;

    void OnStartBattle();
    void OnEnterArea();
    void OnEnterZone();
    void OnExitBattle() { coinIcon->SetActive(false); }
    void OnEnterUniverse() { highestZoneIndex_Univ = -1; }

private:
    float GetIndicatorPosX() const;
    void AnimateProgressBar();
    void DrawIndicators();
    void DrawStuckPulse();
    void InitGhostForHighestZone();
    void PRNG_NewZone(int seed);

    Ref<Object> indicator;
    Ref<Image> progressBarImg;
    /// The mark at which the zone's coin box waits, and the box that hovers over it in the world.
    Ref<Object> division, coinIcon;
    /// Stands at the farthest point ever reached.
    Ref<Object> ghost;

    float coinBoxPosX_Msec = 0;
    float elapsedTimeInArea = 0;
    /// The seconds in which the icon crosses this area.
    float standardDurationInArea = 12;
    float xLengthPerArea = 0;
    int highestZoneIndex_Univ = 0;
    Tween enLargeIconFighter, yellowIconFighter;
};

} // namespace outgrow
