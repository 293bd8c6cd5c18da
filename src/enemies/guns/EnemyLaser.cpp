/*
 * Drives a beam that is measured afresh in each update while its muzzle is active. Set-up hangs it
 * on the muzzle, stores its pose there and starts `WarmUpLaser`, which looks after width and
 * colour, while `OnUpdate` looks after pose and length. `isWarmingUp` links the two: no cast is
 * made until the warning is over. From then on a single cast decides the length, the harm to the
 * ship and the impact effect. As a child of the muzzle the beam inherits its scale, which is why
 * widths and lengths are divided by the scale above it.
 */
#include "enemies/guns/EnemyLaser.h"

#include "audio/AudioManager.h"
#include "battle/Items.h"
#include "core/FloatExtension.h"
#include "enemies/BattleEffects.h"
#include "enemies/Enemy.h"
#include "game/BattleManager.h"
#include "game/GameController.h"
#include "player/PlayerController.h"

namespace outgrow {

REGISTER_COMPONENT(EnemyLaser);

namespace {

constexpr float defaultLength = 10 * (GameController::stageBoundary.top - GameController::stageBoundary.bottom);
constexpr float fallbackWidth = 0.01f;
/// The share of its width by which it hits, and how many such radii it reaches into what it hits.
constexpr float defaultHitSphereRadius = 0.2f;
constexpr float overlapRadii = 1.5f;
constexpr Color warningTint{0.5f, 0.5f, 0.5f, 0.25f};
/// In world units: how fast its ripples run outwards, and how far apart they are.
constexpr float scrollSpeed = 16.11f;
constexpr float rippleLength = 3;

constexpr float drainSwelling = 1.2f;
constexpr float largestSwollenScale = 8;
constexpr float drainHealShare = 0.01f;

} // namespace

float EnemyLaser::Duration() const
{
    // The 1 is the fade time that the kick in `WarmUpLaser` takes: a warning of 2 and a lifetime
    // of 6 make 9 fade times.
    return (warningTimeFT + lifetimeFT + 1) * GameController::FadeTime();
}

void EnemyLaser::OnInitialize()
{
    isWarmingUp = true;
    hasDrained = false;
    lifetime = Duration();
    oldMag = impactWait = 0;
    chargingLaserVfx = nullptr;
    // The gun must have handed over the muzzle by now. Without an active one no warning starts,
    // and `OnUpdate` ends the beam.
    if (!baseMuzzleT || !baseMuzzleT->IsActive())
        return;

    Owner().SetParent(baseMuzzleT.Get());
    firingBody = baseMuzzleT.Get();
    // It climbs to the top instead of stopping at the first enemy, because a weapon that is an
    // enemy itself may hang on a larger one. With no enemy above, the muzzle stays the firing
    // body.
    for (Object* above = firingBody.Get(); above; above = above->Parent()) {
        if (above->Get<Enemy>())
            firingBody = above;
    }
    // Read after the change of parent, so that the pose is relative to the muzzle.
    spawnLocalPosition = Owner().LocalPosition();
    spawnLocalRotation = Owner().LocalRotation();
    Run(WarmUpLaser());
}

Routine EnemyLaser::WarmUpLaser()
{
    const float fadeTime = GameController::FadeTime();
    bodyRenderer->OwnMaterial().tintColor = initColor * warningTint;
    // Beside the beam and not under it, where it would be stretched to the beam's length.
    chargingLaserVfx =
        BattleEffects::Charge(Color::magenta, Owner().Position(), Owner().Root().LocalScale().x, baseMuzzleT);
    for (float left = warningTimeFT * fadeTime; left > 0; left -= Time::Delta()) {
        SetWidth(initWarmUpStartScaleMag);
        co_await NextFrame();
    }

    isWarmingUp = false;
    bodyRenderer->OwnMaterial().tintColor = initColor;
    AudioManager::PlaySE("se_syun");
    AudioManager::PlaySE("randomize_8");
    // It kicks: full width, a pinch, and full width again.
    for (float elapsed = 0; elapsed < fadeTime;) {
        elapsed += Time::Delta();
        // `swing` runs from -1 to 1, so its square falls from 1 to 0 and rises again: a quarter of
        // the way through it is -0.5, which gives a weight of 0.25, and halfway the beam is as
        // thin as in the warning.
        const float swing = 2 * elapsed / fadeTime - 1;
        SetWidth(Lerp(initWarmUpStartScaleMag, initWarmUpEndScaleMag, swing * swing));
        co_await NextFrame();
    }
}

float EnemyLaser::LocalWidth(float width) const
{
    const float parentScale = Owner().Parent() ? Owner().Parent()->WorldScale().x : 0;
    // Undoes the parent's scale: width 0.5, adjuster 1.2, root scale 2 and parent scale 4 give 0.3
    // here, which is 1.2 in the world. With no parent, or one of scale 0, the fallback avoids a
    // division by zero.
    return parentScale > 0 ? width * sizeAdjuster * Owner().Root().LocalScale().x / parentScale : fallbackWidth;
}

void EnemyLaser::SetWidth(float width)
{
    Owner().SetLocalScale({LocalWidth(width), 1, Owner().LocalScale().z});
}

void EnemyLaser::OnUpdate()
{
    // The return matters, since `ExtendLaser` reads the muzzle's scale.
    if (!baseMuzzleT || !baseMuzzleT->IsActive()) {
        End();
        return;
    }
    Object& beam = Owner();
    if (beam.Parent() != baseMuzzleT.Get())
        beam.SetParent(baseMuzzleT.Get(), Keep::LocalPose);
    beam.SetLocalPosition(spawnLocalPosition);
    beam.SetLocalRotation(spawnLocalRotation);
    // Only the yaw survives, so the beam lies level however the gun is tilted. It must follow the
    // local rotation, which brings the tilt back in each frame.
    beam.SetEulerAngles({0, beam.EulerAngles().y, 0});
    impactWait -= Time::Delta();
    ExtendLaser();
}

void EnemyLaser::ExtendLaser()
{
    Object& beam = Owner();
    const float viewScale = beam.Root().LocalScale().x;
    // Based on the full firing width, so the pinch of the kick does not narrow what it hits.
    const float radius = defaultHitSphereRadius * LocalWidth(initWarmUpEndScaleMag) * viewScale;
    const float reach = defaultLength * viewScale;
    // A gun that banks with its owner lifts the beam off the stage, which the picture does not show.
    const Vec3 origin{beam.Position().x, 0, beam.Position().z};
    const std::optional<CastHit> hit = isWarmingUp ? std::nullopt : FirstObstacle(origin, radius, reach);
    // Asked again in each frame that the beam rests on the ship.
    if (hit && hit->collider->HasTag("Player") && !PlayerController::Instance->IsInvincible())
        HitShip();

    // A hit at distance 5 with radius 0.2 gives a world length of 5.3, and under a muzzle of scale
    // 2 a local length of 2.65.
    const float worldLength = hit ? hit->distance + overlapRadii * radius : reach;
    const float muzzleScale = baseMuzzleT->WorldScale().x;
    const float length = muzzleScale > 0 ? worldLength / muzzleScale : 0;
    // A changed length means that the beam meets something at another spot, which shows its impact
    // at once.
    if (FloatExtension::Ne(std::exchange(oldMag, length), length))
        impactWait = 0;
    beam.SetLocalScale({beam.LocalScale().x, beam.LocalScale().y, length});
    ScrollTexture(worldLength);
    if (hit && impactWait <= 0 && beam.IsActive())
        ShowImpact(*hit);
}

std::optional<CastHit> EnemyLaser::FirstObstacle(Vec3 origin, float radius, float reach)
{
    // The first hit outside the firing body counts, so the beam stops at the nearest obstacle only
    // if the hits come nearest first.
    Physics::CastSphere(origin, radius, Owner().Forward(), reach, laserMask, castHits);
    // It leaves from within the body that fires it, and its guns and parts.
    const auto found = std::ranges::find_if(
        castHits, [this](const CastHit& hit) { return !firingBody || !hit.collider->Owner().IsWithin(*firingBody); });
    return found == castHits.end() ? std::nullopt : std::optional(*found);
}

void EnemyLaser::ScrollTexture(float worldLength)
{
    Material& material = bodyRenderer->OwnMaterial();
    material.textureScale.y = worldLength / rippleLength;
    // The offset counts in ripples, hence the division, and is wrapped so that it does not grow
    // with time.
    material.textureOffset.y = Repeat(material.textureOffset.y - scrollSpeed * Time::Delta() / rippleLength, 1);
}

void EnemyLaser::HitShip()
{
    const float side = Random::Int(0, 2) == 0 ? 1 : -1;
    PlayerController::Instance->StartPenaltyTime(timeDamage, Owner().Right() * side);
    if (isSizeDrainer && !std::exchange(hasDrained, true))
        DrainSize();
}

void EnemyLaser::DrainSize()
{
    const float fadeTime = GameController::FadeTime();
    BattleManager::Instance->DrainSize();
    // Without an owner the ship still shrinks, but nobody gains by it.
    if (myOwner) {
        Object& body = myOwner->Owner();
        Tweens::Scale(body, body.LocalScale() * drainSwelling, fadeTime / 2).SetEase(Ease::OutBounce);
        if (body.LocalScale().x > largestSwollenScale)
            body.SetLocalScale(largestSwollenScale);
        myOwner->differenceHitPoint += myOwner->launchHitPoint * drainHealShare;
    }
    Items::GeneratePowUpIconOnTarget(ItemType::SizeDown, PlayerController::Instance->Owner(), false);
    AudioManager::PlaySE("voice_sizeDown");
    for (const float delayFT : {0.0f, 0.5f, 1.0f})
        AudioManager::PlaySE("se_alienTalk", delayFT * fadeTime);
}

void EnemyLaser::ShowImpact(const CastHit& hit)
{
    BattleEffects::Spawn(VfxTag::vfxEnemyLaserHit, hit.point, LookRotation(hit.normal), Owner().Root().LocalScale().x,
                         hit.collider->Owner());
    impactWait = GameController::FadeTime();
}

void EnemyLaser::OnEnd()
{
    // The charge effect was given to the muzzle and not to the beam, so a beam that ends during
    // its warning has to switch it off.
    if (chargingLaserVfx)
        chargingLaserVfx->SetActive(false);
}

} // namespace outgrow
