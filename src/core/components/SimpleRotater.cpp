/*
 * Chooses each body's spin when enabled, then turns it by that rate every frame. Random spins
 * depend only on the sector seed, the body's place in the list and its settings, so the same
 * sector repeats them.
 */
#include "core/components/SimpleRotater.h"

#include "core/UtilityTool.h"
#include "game/GameController.h"

namespace outgrow {
namespace {

constexpr int seedStride = 113;
constexpr float latestStartTime = 10;

void PRNG_ChooseSpin(SimpleRotater::RotatingBody& body, int seed)
{
    Random::Seed(seed);
    // Without the axis flag, the spin takes a free direction and no start time is drawn. With both
    // flags set, the axis spin wins.
    if (!body.isRandomAt90DegreeUnit) {
        body.eulerAngle = Random::OnSphere() * body.magnitudeForRandomize;
        return;
    }
    if (body.isRandomStartTime)
        body.startTime = Random::Float(0, latestStartTime);
    // The upper bound is exclusive, so the index stays within the three axes.
    const Vec3 axis = std::array{Axis::forward, Axis::right, Axis::up}[Random::Int(0, 3)];
    const float sign = Random::Int(0, 2) == 0 ? 1.0f : -1.0f;
    body.eulerAngle = axis * body.magnitudeForRandomize * sign;
}

} // namespace

REGISTER_COMPONENT(SimpleRotater);

void SimpleRotater::OnEnable()
{
    int64_t seed = UtilityTool::GetInitStateSeed();
    for (RotatingBody& body : rotatingBodies) {
        if (body.isRandomAt90DegreeUnit || body.isRandomized)
            PRNG_ChooseSpin(body, Wrap(seed));
        // The head start needs the final spin, so it follows the draw: 90 degrees a second with a
        // start time of 2 turns the body by 180.
        if (body.startTime > 0)
            body.rBody->Rotate(body.eulerAngle * body.startTime);
        // Bodies that are not random advance the seed too, so switching one to random leaves the
        // others' spins alone.
        seed += seedStride;
    }
}

void SimpleRotater::Update()
{
    // Only bodies on real time keep turning through a pause.
    if (GameController::hasBattlePaused && !isUnscaledTime)
        return;
    const float seconds = isUnscaledTime ? Time::RealDelta() : Time::Delta();
    for (const RotatingBody& body : rotatingBodies)
        body.rBody->Rotate(body.eulerAngle * seconds);
}

} // namespace outgrow
