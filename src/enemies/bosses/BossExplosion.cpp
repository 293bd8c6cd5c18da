/*
 * Swells a particle system while it drifts to a goal point, and leaves it still once it is within
 * arrivalDistance. OnEnable restores the size that Awake noted, so a reused object starts afresh.
 */
#include "enemies/bosses/BossExplosion.h"

#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(BossExplosion);

namespace {

constexpr float driftSpeed = 0.5f;
constexpr float goalZoneDriftSpeed = 4;
constexpr float growthPerFrame = 1.005f;
constexpr float arrivalDistance = 0.1f;

} // namespace

void BossExplosion::Awake()
{
    pSys = Owner().Require<ParticleSystem>();
    initSizeM = pSys->size;
}

void BossExplosion::OnEnable()
{
    isReached = false;
    // Halving x draws the drift inwards: from x = 4 it heads for x = 2.
    goalPos.x = Owner().Position().x / 2;
    speedPerSec = GameController::IsGoalMetasector() ? goalZoneDriftSpeed : driftSpeed;
    pSys->size = initSizeM;
}

void BossExplosion::Update()
{
    if (isReached)
        return;
    pSys->size *= growthPerFrame;
    const Vec3 way = goalPos - Owner().Position();
    isReached = glm::length(way) < arrivalDistance;
    Owner().Move(Normalized(way) * (speedPerSec * Time::Delta()));
}

} // namespace outgrow
