#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Measures the frame rate for the graphics set-up, and shows it while the level is being adjusted. It removes itself
/// once there is nothing left to adjust.
class FpsCounter : public Behaviour {
    COMPONENT(FpsCounter, Behaviour, fpsLabel)

    static inline Ref<FpsCounter> Instance;

    Ref<Label> fpsLabel;

    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;

    /// Over half a second, and over five.
    float Fps() const { return shortWindow.rate; }
    float Fp5s() const { return longWindow.rate; }
    void Dispose() { Destroy(Owner()); }

private:
    struct Window {
        float seconds = 0;
        float elapsed = 0;
        int frames = 0;
        float rate = 0;

        /// True when the window has closed, and has a new rate.
        bool CountFrame();
    };

    Window shortWindow{0.5f};
    Window longWindow{5};
};

} // namespace outgrow
