#pragma once

#include "core/BaseBehaviour.h"
#include "enemies/guns/GunSettings.h"

namespace outgrow {

class Enemy;
class EnemyBullet;
class EnemyLaser;

/// A gun on an enemy. It aims, and fires bursts of pooled projectiles in a formation, more fiercely the higher its
/// owner's rank and the zone's difficulty. The allies' guns derive from it.
class EnemyWeapons : public BaseBehaviour, public GunSettings {
    COMPONENT(EnemyWeapons, BaseBehaviour, muzzlePoint, bulletName, startWaitFT, isRestMovingForStartWaitPeriodically,
              fireIntervalFT, burstIntervalFT, isSyncTimeFrame, syncCycleFrameNum, burstFormation, bulletsPerBurst,
              animatedBulletNumMax, bArcAngle, gunDirection, anglePerFT, isRotateSpeedLimited, rotateAngleLimit,
              isLimitedLocalRotationAngle, isFixedWhileFiringLaser, isSizeDrainer, laserTintColor, isCustomBullet,
              lifeTimeFT, timeDamage, speed, accelation, homingAccelation, isExplosive, warmUpStartSize, warmUpEndSize,
              warningTimeFT)

    Ref<Object> muzzlePoint;
    /// Its owner was to have been unarmed, so rank and difficulty leave this gun as it is.
    bool isEnabledFromNoWeapon = false;

    /// The rotation to which each set-up returns it.
    void SetInitLocalRotation(Quat rotation) { initLocalRotation = rotation; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override { isEnabledFromNoWeapon = false; }

protected:
    /// Decides whether it holds its fire in this frame.
    virtual void OnUpdate();
    /// Sets the burst count and the adjusters, at the end of each set-up.
    virtual void OnInitialize();
    virtual Quat AdjustBulletRotation(Quat rotation) { return rotation; }
    virtual void PlaySE();
    virtual void HandOverFieldsToBullet(Object& projectile);
    virtual void Move_Target();

    void RotateToTargetWorldPos(Vec3 point);

    Ref<Object> targetT;
    /// Holding its fire: it starts nothing, and neither aims nor counts down.
    bool isAtBreak = false;

private:
    // Firing (EnemyWeapons.cpp)
    void Initialize();
    bool IsPermittedToFire() const;
    void UpdateRestCycle();
    Routine Burst();
    int YoyoInt(int start, int end);
    void Fire(int id);
    Vec3 GetBurstFormationPos(int id) const;
    Quat GetBurstFormationRot(int id) const;
    void HandOverToBullet(EnemyBullet& bullet) const;
    void HandOverToLaser(EnemyLaser& laser);
    Routine HoldAim(float seconds);
    bool IsLaserGun() const { return bulletName == BulletsTag::EnemyLaser; }
    int CycleFrames() const { return std::max(syncCycleFrameNum, 1); }

    // Aiming (EnemyWeaponsAiming.cpp)
    void Aim();
    void SetLocalYaw(float degrees);
    float SweepYaw() const;
    /// How far a steady turn at its rate would have come by now.
    double DegreesSinceLaunch() const;

    Ref<Enemy> myOwner;
    Quat initLocalRotation;

    /// The shots in a burst, and the time between shots and bursts in seconds, as adjusted.
    int burstCount = 0;
    float fireInterval = 0;
    float burstInterval = 0;
    float interval_Adjuster = 1;
    float bulletSize_Adjuster = 1;
    float bulletSpeed_Adjuster = 1;

    /// Runs on below 0.
    float startWait = 0;
    int yoyoCt = 0;
    int syncSeCount = 0;
    bool isFirstTimeAfterEnabled = true;
    bool isRunningCoroutineBurst = false;
    bool isOrderedToRestNow = false;
    bool isFiringLaser = false;
};

} // namespace outgrow
