/*
 * Runs the beam from its charge to its end. OnInitialize sets the damage, lengthens the lifetime
 * and starts WarmUpLaser, which keeps isWarmingUp set until the warning is over; from then on
 * OnUpdate calls HitTargets at intervals to burn what the beam meets. The changing width is only
 * for show: ChangeWidth scales the object, while HitTargets casts with the full width. OnEnd deals
 * with a charge effect that may still be playing.
 */
#include "player/weapons/PlayerLaser.h"

#include "audio/AudioManager.h"
#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "enemies/BattleEffects.h"
#include "enemies/Enemy.h"
#include "game/GameController.h"
#include "player/PlayerController.h"
#include "player/PlayerWeapon.h"

namespace outgrow {

REGISTER_COMPONENT(PlayerLaser);

namespace {

constexpr float warningTimeFT = 2;
constexpr Color warningColor = ColorName::Darkcyan.WithAlpha(0.2f);
const Vec3 initLaserScale{0.5f, 1, 100};
constexpr float chargePitch = 2;
constexpr float openingFT = 1;
/// It flickers through the last share of its life.
constexpr float closingShare = 0.1f;
constexpr float flickerFT = 0.2f;
/// World units a second.
const Vec2 scrollVec{0, -16.11f};

constexpr float damageCalcPerFT = 4;
constexpr float radiusPerWidth = 0.2f;
constexpr float reach = 1000;

} // namespace

void PlayerLaser::OnAwake()
{
    // Kept before WarmUpLaser tints the material with the warning color, and put back when the
    // beam opens.
    initColor = bodyRenderer->CurrentMaterial().tintColor;
    initDamagePerFT = damagePerFT;
}

void PlayerLaser::OnInitialize()
{
    // Starts from initDamagePerFT, so the multipliers do not pile up when the beam is used again.
    damagePerFT = initDamagePerFT * GameController::univProgress.totalSoulEffect_Univ *
                  PlayerWeapon::WeaponLvDamageMultiplier(SubweaponType::B_WideLaser);
    if (!muzzleT)
        muzzleT = GameController::pWeapon->Owner();
    const float warningTime = warningTimeFT * GameController::FadeTime();
    // The warning and the opening come on top of the lifetime: at a fade time of 0.5 s they add 1
    // s and 0.5 s.
    lifetime += warningTime + openingFT * GameController::FadeTime();
    Run(WarmUpLaser(warningTime));
}

Routine PlayerLaser::WarmUpLaser(float warningTime)
{
    isWarmingUp = true;
    SetLaserColor(warningColor);
    // On the ship: the beam's scale would stretch it, and a shadow clone would copy it along with the weapon.
    chargingLaserVfx =
        BattleEffects::Charge(Color::cyan, muzzleT->Position(), muzzleT->WorldScale().x, GameController::player);
    AudioManager::PlaySE_Pitch("se_syun", 0, chargePitch);
    Owner().SetLocalScale(initLaserScale);
    co_await Seconds(warningTime);

    isWarmingUp = false;
    SetLaserColor(initColor);
    AudioManager::PlaySE("randomize_8");
    widthPulse = Run(ChangeWidth(openingFT * GameController::FadeTime(), warmUpStartScaleMag, warmUpEndScaleMag));
}

Routine PlayerLaser::ChangeWidth(float duration, float startW, float endW)
{
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // Runs from -1 to 1, so its square goes from 1 to 0 and back. With startW 1 and endW 5,
        // the width begins at 5, is 2 after a quarter of the time and 1 in the middle.
        const float swing = 2 * elapsed / duration - 1;
        Owner().SetLocalScale({Lerp(startW, endW, swing * swing), 1, Owner().LocalScale().z});
        co_await NextFrame();
    }
}

void PlayerLaser::OnUpdate()
{
    const float fadeTime = GameController::FadeTime();
    wait -= Time::Delta();
    if (wait < 0) {
        // Four ticks in each fade time. The timer also runs during the warning, when a tick does
        // nothing.
        wait = fadeTime / damageCalcPerFT;
        if (!isWarmingUp)
            HitTargets();
    }
    // Dividing by the length turns world units into texture offset: on a beam 100 long, -16.11
    // becomes -0.1611 a second.
    bodyRenderer->OwnMaterial().textureOffset += scrollVec * Time::Delta() / Owner().WorldScale().z;
    // The widths change places here, so each pulse swings from narrow to full and back, and the
    // next one starts when it is over.
    if (lifetime < closingShare * lifetimeFT * fadeTime && !widthPulse.IsRunning())
        widthPulse = Run(ChangeWidth(flickerFT * fadeTime, warmUpEndScaleMag, warmUpStartScaleMag));
}

void PlayerLaser::FollowMuzzle()
{
    if (!muzzleT)
        return;
    Owner().SetPosition(muzzleT->Position());
    // Level even between the weapon's own updates, while the ship banks.
    Owner().SetRotation(LookRotation(muzzleT->Forward()));
}

void PlayerLaser::HitTargets()
{
    // A full width of 5 gives a radius of 1 while the root's scale is 1.
    const float radius = warmUpEndScaleMag * radiusPerWidth * Owner().Root().LocalScale().x;
    Physics::CastSphere(Owner().Position(), radius, Owner().Forward(), reach, LayerMask::Of({"Enemy"}), hitTargets);
    for (const CastHit& hit : hitTargets) {
        if (!hit.collider->HasTag("Enemy"))
            continue;
        // A tagged collider without an Enemy on its own object takes no damage, but still charges
        // the buster.
        if (Enemy* enemy = hit.collider->Owner().Get<Enemy>())
            Burn(*enemy, hit.point);
        else
            GameController::pWeapon->ChargeBuster(1);
    }
}

void PlayerLaser::Burn(Enemy& enemy, Vec3 point) const
{
    const double critical = UtilityTool::GetCriticalMultiplier();
    // damagePerFT is spread over the ticks: 16 gives 4 a tick before the multipliers.
    const double damage = damagePerFT / damageCalcPerFT * GameController::GetShotDamageMultiplier() *
                          UtilityTool::GetSizeEffect() * critical;
    AudioManager::PlaySE("explosion_21");
    if (critical > 1)
        AudioManager::RestartSE("explosion_4");
    GameController::pWeapon->ChargeBuster(critical);
    enemy.differenceHitPoint -= damage;
    enemy.getDamagePosition = point;
    PlayerController::Instance->SpawnFloatingDamageText(damage, critical, enemy.Owner().Position(), false, true);

    // Set and not multiplied, since a pooled effect keeps the size of its last use.
    if (const auto sparks = PrefabAtlas::Spawn<ParticleSystem>(VfxTag::vfxPlayerLaserHit, point))
        sparks->size = sparks->speed = Owner().Root().LocalScale().x;
}

void PlayerLaser::OnEnd()
{
    // By now the effect may have gone back to the pool, and on to another beam.
    if (chargingLaserVfx && chargingLaserVfx->Parent() == GameController::player.Get())
        chargingLaserVfx->SetActive(false);
    // Let go in either case, so that a later use cannot switch off an effect it did not start.
    chargingLaserVfx = nullptr;
}

} // namespace outgrow
