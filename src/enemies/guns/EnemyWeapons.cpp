/*
 * Runs the firing side of a gun. `Update` asks `OnUpdate` whether to hold fire, sets the gun up
 * once after each enabling, then starts `Burst` as a coroutine and aims. `Burst` calls `Fire` for
 * each shot, which places a projectile, plays its sound and hands the gun's values to it.
 * `isRunningCoroutineBurst` keeps bursts from overlapping, `isOrderedToRestNow` holds back new
 * bursts and aiming, and `isFiringLaser` holds back aiming alone. Settings in fade times are
 * turned into seconds on the way.
 */
#include "enemies/guns/EnemyWeapons.h"

#include "audio/AudioManager.h"
#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyModifier.h"
#include "enemies/guns/EnemyBullet.h"
#include "enemies/guns/EnemyLaser.h"
#include "game/GameController.h"
#include "player/PlayerController.h"

namespace outgrow {

REGISTER_COMPONENT(EnemyWeapons);

namespace {

/// How far outside the stage a gun may fire from, and the gap between the shots of a row; both at root scale 1.
constexpr float firingMargin = 2;
constexpr float rowSpacing = 0.4f;
/// An arc this wide is a ring, whose last shot must not fall on its first.
constexpr float ringAngle = 330;
constexpr float leastArcTurn = 0.25f;
/// A boss's own guns fire as in a zone that is this much harder.
constexpr int bossDifficultyBonus = 2;
/// Thread rays in one cycle, before their sounds cut the older ones short.
constexpr int maxSeCount = 16;

struct ShotSound {
    BulletsTag bullet;
    std::string_view clip;
    float pitch = 1;
};

constexpr ShotSound extraSounds[] = {
    {BulletsTag::EnemyBubbleLaser, "se_pow_1"},
    {BulletsTag::EnemyThreadRay, "laser_shot_6"},
    {BulletsTag::EnemyHomingMissile, "missil_1"},
    {BulletsTag::EnemyRifleBullet, "se_rifle_1"},
    {BulletsTag::EnemySlashBullet, "se_attacksword_3", 0.8f},
    {BulletsTag::EnemyWindingRay, "se_pyuun"},
};

} // namespace

void EnemyWeapons::Awake()
{
    initLocalRotation = Owner().LocalRotation();
    myOwner = Owner().GetInParents<Enemy>();
}

void EnemyWeapons::OnEnable()
{
    // The set-up waits for the first update outside a break.
    isFirstTimeAfterEnabled = true;
    // A burst cut short by disabling does not reach the line that clears this, and the gun would
    // not fire again.
    isRunningCoroutineBurst = false;
}

void EnemyWeapons::Start()
{
    targetT = PlayerController::Instance->Owner();
}

void EnemyWeapons::Update()
{
    OnUpdate();
    // Comes before the check for a break, so that the count starts afresh with each cycle even
    // while the gun holds its fire.
    if (isSyncTimeFrame && Time::FrameCount() % CycleFrames() == 0)
        syncSeCount = 0;
    if (isAtBreak)
        return;
    if (std::exchange(isFirstTimeAfterEnabled, false))
        Initialize();

    if (!isOrderedToRestNow) {
        if (!isRunningCoroutineBurst && IsPermittedToFire())
            Run(Burst());
        if (!isFiringLaser)
            Aim();
    }
    if (isRestMovingForStartWaitPeriodically)
        UpdateRestCycle();
    startWait -= Time::Delta();
}

void EnemyWeapons::OnUpdate()
{
    isAtBreak = GameController::gameState != GAME_STATE::Battle;
}

void EnemyWeapons::Initialize()
{
    const float fadeTime = GameController::FadeTime();
    Owner().SetLocalRotation(initLocalRotation);
    startWait = startWaitFT * fadeTime;
    isOrderedToRestNow = isFiringLaser = false;
    yoyoCt = 0;
    // An arc needs two shots to have ends.
    burstCount = burstFormation == BURST_FORMATION::CirculerArc ? std::max(bulletsPerBurst, 2) : bulletsPerBurst;

    // Has to stand here: it may change the burst count set above, and it sets the
    // `interval_Adjuster` that the lines below use.
    OnInitialize();

    // The shots of a row or wedge leave together, whatever the template's fire interval.
    const bool isFusillade = burstFormation == BURST_FORMATION::Line || burstFormation == BURST_FORMATION::Delta;
    fireInterval = isFusillade ? 0 : fireIntervalFT * fadeTime * interval_Adjuster;
    burstInterval = burstIntervalFT * fadeTime * interval_Adjuster;
}

void EnemyWeapons::OnInitialize()
{
    if (isEnabledFromNoWeapon) {
        interval_Adjuster = bulletSize_Adjuster = bulletSpeed_Adjuster = 1;
        return;
    }
    const EnemyRank rank = myOwner->myRank;
    const int level =
        static_cast<int>(GameController::Difficulty_Msec()) + (rank == EnemyRank::Boss ? bossDifficultyBonus : 0);
    // Stops at the hardest level: with 5 levels, a boss in level 3 would come to 5 and is held at
    // 4.
    const auto difficulty = static_cast<ZoneDifficulty>(std::min(level, GameController::MS_DifficultyLength - 1));
    if (!IsLaserGun())
        burstCount = EnemyModifier::GetbulletsPerBurst_ModifiedNum(burstCount, rank, difficulty);
    interval_Adjuster = EnemyModifier::GetInterval_Mulitiplier(rank, difficulty);
    bulletSize_Adjuster = EnemyModifier::GetbulletSize_Multiplier(rank, difficulty);
    bulletSpeed_Adjuster = EnemyModifier::GetBulletSpeed_Multiplier(rank, difficulty);
}

bool EnemyWeapons::IsPermittedToFire() const
{
    return startWait <= 0 &&
           UtilityTool::IsInBoundary(Owner().Position(), firingMargin * Owner().Root().LocalScale().x);
}

// Must run after `Update` has had its chance to fire, because the first frame at which the wait is
// below 0 still has to start the burst; only then does the rest begin. With a wait of 2 seconds
// the gun aims from 2 down to 0, fires, rests down to -2 and begins again at 2. A gun outside the
// stage at that moment misses its turn.
void EnemyWeapons::UpdateRestCycle()
{
    const float wait = startWaitFT * GameController::FadeTime();
    isOrderedToRestNow = startWait < 0;
    if (startWait < -wait)
        startWait = wait;
}

Routine EnemyWeapons::Burst()
{
    isRunningCoroutineBurst = true;
    // Replaces the count from the set-up, with what rank and difficulty made of it.
    if (animatedBulletNumMax > 0)
        burstCount = YoyoInt(bulletsPerBurst, animatedBulletNumMax);
    for (int id = 0; id < burstCount; ++id) {
        Fire(id);
        // At 0 it does not yield at all, so the whole burst leaves in one frame. Otherwise the
        // last shot is followed by this wait too, before the burst interval.
        if (fireInterval > 0)
            co_await Seconds(fireInterval);
    }

    if (isSyncTimeFrame) {
        // With a cycle of 60 this ends on frames 59, 119 and so on, whenever the burst began,
        // which brings guns of equal cycles back into step.
        co_await Until([this] { return Time::FrameCount() % CycleFrames() == CycleFrames() - 1; });
        co_await While([] { return GameController::hasBattlePaused; });
    } else if (burstInterval > 0) {
        co_await Seconds(burstInterval);
    }
    isRunningCoroutineBurst = false;
}

int EnemyWeapons::YoyoInt(int start, int end)
{
    const int rise = end - start;
    const int length = 2 * rise - 1;
    const int step = std::exchange(yoyoCt, yoyoCt + 1 >= length ? 0 : yoyoCt + 1);
    if (step < rise)
        return start + step;
    return step < length ? 2 * rise - step : -1;
}

void EnemyWeapons::Fire(int id)
{
    Object& root = Owner().Root();
    // The offset turns with the gun and grows with the root, so a row stays square to the aim.
    Vec3 position = muzzlePoint->Position() + Owner().Rotation() * (GetBurstFormationPos(id) * root.LocalScale().x);
    position.y = 0;
    const Quat rotation = AdjustBulletRotation(muzzlePoint->Rotation() * GetBurstFormationRot(id));
    // If nothing is spawned, the shot is dropped without a sound and the burst goes on.
    if (const Ref<Object> projectile = PrefabAtlas::SpawnWithParent(root, bulletName, position, rotation)) {
        PlaySE();
        HandOverFieldsToBullet(*projectile);
    }
}

Vec3 EnemyWeapons::GetBurstFormationPos(int id) const
{
    // Shots alternate outwards from the middle: ids 0 to 4 get columns 0, -1, 1, -2 and 2. A wedge
    // also sets each pair one row further back.
    const int pair = (id + 1) / 2;
    const int column = id % 2 == 1 ? -pair : pair;
    if (burstFormation == BURST_FORMATION::Line)
        return Vec3(column, 0, 0) * rowSpacing;
    return burstFormation == BURST_FORMATION::Delta ? Vec3(column, 0, -pair) * rowSpacing : Vec3(0);
}

Quat EnemyWeapons::GetBurstFormationRot(int id) const
{
    // An open arc has one gap fewer than shots: 4 shots over 90 degrees stand at -45, -15, 15 and
    // 45. A full ring has as many gaps as shots: 4 over 360 stand at -180, -90, 0 and 90. A single
    // shot in an open arc has no gap and goes straight ahead.
    const int gaps = bArcAngle < ringAngle ? burstCount - 1 : burstCount;
    if (burstFormation != BURST_FORMATION::CirculerArc || gaps < 1)
        return {};
    const float angle = static_cast<float>(id) * (bArcAngle / static_cast<float>(gaps)) - bArcAngle / 2;
    return std::abs(angle) > leastArcTurn ? AngleAxis(angle, Axis::up) : Quat();
}

void EnemyWeapons::PlaySE()
{
    const std::string_view report = IsLaserGun() ? "se_lockon_1" : "se_zugyan";
    AudioManager::RestartSE(report);

    const ShotSound* extra = std::ranges::find(extraSounds, bulletName, &ShotSound::bullet);
    if (extra == std::end(extraSounds))
        return;
    if (isSyncTimeFrame && bulletName == BulletsTag::EnemyThreadRay && syncSeCount++ > maxSeCount)
        AudioManager::StopSE(extra->clip);
    AudioManager::PlaySE_Pitch(extra->clip, 0, extra->pitch);
}

void EnemyWeapons::HandOverFieldsToBullet(Object& projectile)
{
    if (IsLaserGun())
        HandOverToLaser(projectile.Require<EnemyLaser>());
    else
        HandOverToBullet(*Ref<EnemyBullet>(projectile.GetInChildren<EnemyBullet>()));
}

void EnemyWeapons::HandOverToBullet(EnemyBullet& bullet) const
{
    // Starts from `initScale`, so that a pooled bullet does not pile up the factors of successive
    // guns.
    bullet.currentInitScale = bullet.initScale * bulletSize_Adjuster;
    bullet.speedAdjuster = bulletSpeed_Adjuster;
    if (!isCustomBullet)
        return;
    bullet.launchSpeed = speed;
    bullet.lifetimeFT = lifeTimeFT;
    bullet.timeDamage = timeDamage;
    bullet.accelation = accelation;
    bullet.homingAccelation = homingAccelation;
    bullet.isExplosive = isExplosive;
}

void EnemyWeapons::HandOverToLaser(EnemyLaser& laser)
{
    laser.baseMuzzleT = muzzlePoint;
    if (isCustomBullet) {
        laser.warningTimeFT = warningTimeFT;
        laser.lifetimeFT = lifeTimeFT;
        laser.timeDamage = timeDamage;
        laser.initWarmUpStartScaleMag = warmUpStartSize;
        laser.initWarmUpEndScaleMag = warmUpEndSize;
    }
    laser.sizeAdjuster = bulletSize_Adjuster;
    laser.initColor = laserTintColor;
    // Comes after the custom times, which `Duration` reads. Further lasers fired during a hold do
    // not start another.
    if (isFixedWhileFiringLaser && !isFiringLaser)
        Run(HoldAim(laser.Duration()));

    laser.isSizeDrainer = isSizeDrainer;
    // What a boss's weapon drains goes to the boss.
    const Object* mount = myOwner && myOwner->isBossWeapon ? myOwner->Owner().Parent() : nullptr;
    // The search starts above the weapon, which is an enemy itself and could otherwise be found
    // first.
    laser.myOwner = mount ? mount->GetInParents<Enemy>() : myOwner.Get();
}

Routine EnemyWeapons::HoldAim(float seconds)
{
    // If disabling cuts the hold short, `Initialize` lowers the flag.
    isFiringLaser = true;
    co_await Seconds(seconds);
    isFiringLaser = false;
}

} // namespace outgrow
