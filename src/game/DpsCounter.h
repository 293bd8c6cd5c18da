#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The meter of damage per second. Once a second it shows the highest of three rates, so that slow, heavy weapons do
/// not make it flicker, and keeps the records.
class DpsCounter : public Behaviour {
    COMPONENT(DpsCounter, Behaviour, dpsLabel, maxDps_UnivLabel)

    static inline Ref<DpsCounter> Instance;

    static void Submit(double damage);
    double DisplayingDPS() const { return std::max({shortWindow.rate, middleWindow.rate, longWindow.rate}); }

    void Awake() override { Instance = this; }
    void Start() override { Init(); }
    void LateUpdate() override;

private:
    struct Window {
        float seconds = 0;
        float elapsed = 0;
        double damage = 0;
        double rate = 0;

        /// Keeps the rate at the window's average so far.
        void Average();
    };

    void Init();
    void Measure();
    void Show(double dps);

    Ref<Label> dpsLabel, maxDps_UnivLabel;
    Window shortWindow, middleWindow, longWindow;
    double maxDPS_battle = 0;
    bool hasInitializedForBattle = false;
    int currentUnivNum = 0;
};

} // namespace outgrow
