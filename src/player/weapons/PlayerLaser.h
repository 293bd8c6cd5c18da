#pragma once

#include "player/BaseBullet.h"

namespace outgrow {

class Enemy;

/// The wide-laser bomb: a beam fixed to the ship's weapon. It shows as a faint line while it charges, and then burns
/// every enemy along its length, several times in each fade time.
class PlayerLaser : public BaseBullet {
    COMPONENT(PlayerLaser, BaseBullet, damagePerFT, warmUpStartScaleMag, warmUpEndScaleMag)

    /// What it follows.
    Ref<Object> muzzleT;

    /// The ship moves after the updates, and the beam must not trail it.
    void LateUpdate() override { FollowMuzzle(); }

private:
    void OnAwake() override;
    void OnInitialize() override;
    void OnUpdate() override;
    void OnEnd() override;

    Routine WarmUpLaser(float warningTime);
    /// Swings from `endW` to `startW` and back.
    Routine ChangeWidth(float duration, float startW, float endW);
    void SetLaserColor(Color color) { bodyRenderer->OwnMaterial().tintColor = color; }
    void FollowMuzzle();
    void HitTargets();
    void Burn(Enemy& enemy, Vec3 point) const;

    double damagePerFT = 16;
    /// The beam's narrowest and full width.
    float warmUpStartScaleMag = 1;
    float warmUpEndScaleMag = 1;

    double initDamagePerFT = 0;
    Color initColor;
    bool isWarmingUp = true;
    /// Until the next damage tick.
    float wait = 0;
    RoutineHandle widthPulse;
    Ref<Object> chargingLaserVfx;
    std::vector<CastHit> hitTargets;
};

} // namespace outgrow
