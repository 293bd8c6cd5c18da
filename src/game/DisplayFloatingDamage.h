#pragma once

#include "core/BaseBehaviour.h"

namespace outgrow {

/// A pooled number that rises from a hit, in a colour that tells its kind, and fades. The more are showing, the
/// shorter each one lives.
class DisplayFloatingDamage : public BaseBehaviour {
    COMPONENT(DisplayFloatingDamage, BaseBehaviour, text)

    static constexpr int maxInstanceNum = 32;
    static inline int instanceNum = 0;

    // Whoever spawns it sets these, and the damage, before its first update.
    bool isGetCriticalHit = false;
    bool isRammingDamage = false;
    bool isPlayerBullet = true;

    void SetDamageNumber(double value) { damage = value; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { --instanceNum; }
    void Update() override;

private:
    void SetUp();

    Ref<WorldText> text;
    double damage = 0;
    float currentSpeed = 0;
    Color startColor, endColor;
    float initLifeTime = 0;
    float lifeTime = 0;
    bool isFirstTimeAfterEnabled = false;
    /// The one frame in ten on which it changes its colour.
    int myframe = 0;
};

} // namespace outgrow
