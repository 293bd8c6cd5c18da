#pragma once

#include "player/BaseBullet.h"

namespace outgrow {

class Enemy;

/// A beam that hangs on the muzzle of an enemy's gun. It shows as a thin, harmless line first, then fires at full width
/// until it meets the first body, shield or ship in its way. Its local scale is its width, 1, and its length.
class EnemyLaser : public BaseBullet {
    COMPONENT(EnemyLaser, BaseBullet, timeDamage, warningTimeFT, initWarmUpStartScaleMag, initWarmUpEndScaleMag,
              laserMask)

    /// The seconds that a hit costs.
    float timeDamage = 3;
    float warningTimeFT = 2;
    /// Its width while it warns and once it fires, and the firing gun's factor on both for this shot alone.
    float initWarmUpStartScaleMag = 0;
    float initWarmUpEndScaleMag = 0;
    float sizeAdjuster = 1;
    Color initColor = Color::white;
    Ref<Object> baseMuzzleT;
    /// Its first hit shrinks the ship and feeds `myOwner`.
    bool isSizeDrainer = false;
    Ref<Enemy> myOwner;

    /// In seconds, from the start of the warning.
    float Duration() const;

private:
    void OnInitialize() override;
    void OnUpdate() override;
    void OnEnd() override;

    Routine WarmUpLaser();
    /// The local width at which it looks `width` wide at root scale 1.
    float LocalWidth(float width) const;
    void SetWidth(float width);
    void ExtendLaser();
    std::optional<CastHit> FirstObstacle(Vec3 origin, float radius, float reach);
    void ScrollTexture(float worldLength);
    void HitShip();
    void DrainSize();
    void ShowImpact(const CastHit& hit);

    /// What stops it: the ship, and any body or shield in its way but the one that fires it.
    LayerMask laserMask;
    /// The outermost enemy that carries its gun.
    Ref<Object> firingBody;
    std::vector<CastHit> castHits;
    Ref<Object> chargingLaserVfx;
    Vec3 spawnLocalPosition{};
    Quat spawnLocalRotation;
    float oldMag = 0;
    /// Seconds until the same spot shows another impact.
    float impactWait = 0;
    bool isWarmingUp = true;
    bool hasDrained = false;
};

} // namespace outgrow
