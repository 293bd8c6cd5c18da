#pragma once

#include "core/Engine.h"

namespace outgrow {

/// A princess's picture: a cut-out puppet that fades in, idles, and makes one flourish at her rescue.
class Anim2D : public Behaviour {
    COMPONENT(Anim2D, Behaviour, serialNumber, kidNapStandPos, rescueStandPos)

    void PlayAttack() const { puppet->CrossFade("Atk_" + serialNumber); }
    /// Once it has faded out, it goes back to the pool.
    void FadeMesh(bool isFadingIn, float seconds);

    void Awake() override { puppet = Owner().Require<Puppet>(); }
    void OnEnable() override;
    void OnDisable() override { fading.Kill(); }

private:
    Routine TakeStand();
    void SetAlpha(float alpha) const;

    /// Ends the names of its clips.
    std::string serialNumber;
    Vec3 kidNapStandPos{0, 2, 3};
    Vec3 rescueStandPos{0, 2, 3};

    Ref<Puppet> puppet;
    Tween fading;
};

} // namespace outgrow
