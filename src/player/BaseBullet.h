#pragma once

#include "core/BaseBehaviour.h"
#include "core/PoolTags.h"

namespace outgrow {

/// The base of every pooled projectile. A weapon takes one from the pool and writes its settings in the same frame; at
/// its first update it sets itself up, and from then on it owns its life. It keeps its settings from one use to the
/// next.
class BaseBullet : public BaseBehaviour {
    COMPONENT(BaseBullet, BaseBehaviour, bulletTag, speed, lifetimeFT)

    /// Until `AnimateAll`, every projectile ends at its next update.
    static void EndAll() { shouldEndAll = true; }
    static void AnimateAll() { shouldEndAll = false; }

    BulletsTag bulletTag = BulletsTag::None;
    float speed = 0;
    /// The speed at which each flight starts: the template's, unless a weapon has written another.
    float launchSpeed = 0;
    float lifetimeFT = 0;
    /// The scaled seconds left.
    float lifetime = 0;
    /// The template's local scale, and the one at which each flight starts.
    Vec3 initScale{1};
    Vec3 currentInitScale{1};

    Ref<Body> rg;
    /// A model or a sprite; hidden until the flight starts.
    Ref<Renderer> bodyRenderer;
    Ref<ParticleSystem> pS;

    /// Hands it back to the pool.
    void End();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

protected:
    virtual void OnAwake() {}
    virtual void OnInitialize() {}
    virtual void OnEnd() {}
    virtual void OnUpdate() {}

    /// Starts the flight, unless it has started. For a contact that comes before the first update.
    void Initialize();

private:
    static inline bool shouldEndAll = false;
    bool isFirstTimeAfterEnabled = false;
};

} // namespace outgrow
