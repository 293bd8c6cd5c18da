#pragma once

#include "core/PoolTags.h"

namespace outgrow {

/// What a gun's template says: what it fires, when, and which way.
struct GunSettings {
    NAMED_MEMBER_ENUM(BURST_FORMATION, Unset, Line, Delta, CirculerArc, None = 15);
    NAMED_MEMBER_ENUM(GUN_DIRECTION, ScreenDownward, FixedOnBody, Target, PredictedTarget, Rotate_World = 9,
                      YoyoRotating, AtRandom, None = 250);

    BulletsTag bulletName = BulletsTag::None;

    float startWaitFT = 2;
    /// It aims for as long as its start wait, fires one burst, rests for as long again, and so on.
    bool isRestMovingForStartWaitPeriodically = false;
    /// Between the shots of a burst, and after a burst.
    float fireIntervalFT = 0.25f;
    float burstIntervalFT = 6;
    /// In place of the burst interval, it waits for the end of a cycle of frames that all such guns share.
    bool isSyncTimeFrame = false;
    int syncCycleFrameNum = 60;

    BURST_FORMATION burstFormation = BURST_FORMATION::Unset;
    /// Before rank and difficulty have had their say.
    int bulletsPerBurst = 1;
    /// Above 0, bursts swell from `bulletsPerBurst` towards this and shrink again.
    int animatedBulletNumMax = 0;
    /// The width of an arc, in degrees.
    float bArcAngle = 90;

    GUN_DIRECTION gunDirection = GUN_DIRECTION::ScreenDownward;
    /// The rate of sweeping, and the limit to that of aiming if `isRotateSpeedLimited`.
    float anglePerFT = 5;
    bool isRotateSpeedLimited = false;
    /// The least and the greatest yaw against its parent.
    Vec2 rotateAngleLimit{-60, 60};
    bool isLimitedLocalRotationAngle = false;

    bool isFixedWhileFiringLaser = true;
    bool isSizeDrainer = false;
    Color laserTintColor = Color::white;

    /// Its projectiles take the values below in place of their own.
    bool isCustomBullet = false;
    float lifeTimeFT = 6;
    float timeDamage = 3;
    float speed = 3;
    float accelation = 0;
    float homingAccelation = 0;
    bool isExplosive = false;
    /// A laser's width while it warns and once it fires.
    float warmUpStartSize = 0.1f;
    float warmUpEndSize = 0;
    float warningTimeFT = 2;
};

} // namespace outgrow
