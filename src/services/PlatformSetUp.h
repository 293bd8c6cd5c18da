#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Keeps the graphics quality and applies it to the cameras, the lights and the physics. During the player's first
/// battles it watches the frame rate, and finds the level that suits the device.
class PlatformSetUp : public Behaviour {
    COMPONENT(PlatformSetUp, Behaviour, cameras, glow, noGlowAltLight, shadowLights, adjustsItself, isAutoSetting)

    enum class G_QUALITY { Low, Middle, High, Ultra };

    static constexpr auto GQKEY = "graphicSettingKey";
    static inline Ref<PlatformSetUp> Instance;
    /// Change it through `SetGraphicQuality`.
    static inline G_QUALITY curretGQ = G_QUALITY::High;

    /// Switched off, the frame rate has no say in the level.
    bool adjustsItself = true;
    /// The adjustment has taken over, and the player cannot choose.
    bool isAutoSetting = false;

    void Awake() override;
    void Start() override;

    /// Applies and saves it.
    void SetGraphicQuality(G_QUALITY level);
    /// The next level, and after the highest the lowest.
    void ToggleGraphicQuality();
    static std::string GQ_Name(G_QUALITY level);
    static bool ShouldMeasureFPS();

    /// The screen's width against that of a 9:16 screen of its height.
    static float CanvasAdjustRatio();
    static bool IsLongScreenPhone() { return CanvasAdjustRatio() < 1; }

private:
    Routine AdjustToFrameRate();
    /// False when the frame rate asks for no change.
    bool FollowFrameRate();
    void AddGQ(bool isAdding);

    std::vector<Ref<Camera>> cameras;
    Ref<Glow> glow;
    /// Makes up for the brightness that is lost with the glow.
    Ref<Light> noGlowAltLight;
    std::vector<Ref<Light>> shadowLights;
};

} // namespace outgrow
