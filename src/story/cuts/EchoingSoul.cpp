/*
 * Flies a soul along one path, chosen by `cut`: out in a burst and then to its target, up and then
 * into the cage, or round in a spiral for a set time. The flight is set up in the first update
 * after each enabling, so the public fields may still be filled in until then. A tween carries the
 * spreading phase; once `isReached` is set, `Gather` takes over the position in every update until
 * the soul is close enough to its target to end.
 */
#include "story/cuts/EchoingSoul.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "core/components/TrailRendererReset.h"
#include "game/GameController.h"
#include "story/cuts/CutUtility.h"
#include "story/cuts/Cut_Kidnap.h"
#include "story/cuts/GoalPics.h"

namespace outgrow {

REGISTER_COMPONENT(EchoingSoul);

namespace {

constexpr float smallestSize = 0.3f;
// The soul has arrived within about 0.22 units, the root of this.
constexpr float arrivalDistanceSquared = 0.05f;
constexpr int firstChime = 12;

constexpr float shortestBurst = 7, longestBurst = 9;

constexpr float kidnapTrailLength = 4;
/// In spreading durations: the first soul's rise, and how much longer each next one takes.
constexpr float riseLength = 6, riseStagger = 0.2f;
constexpr float riseDrift = 2;
constexpr float lowestRise = 14, highestRise = 17;
/// In gathering durations.
constexpr float quickestCapture = 2;

constexpr float spiralSpreadUFT = 0.25f;
/// The first soul's spiral; each next one is tighter and turns faster, by the step.
constexpr float spiralSpeed = 3.2f, spiralFrequency = 0.25f, spiralStep = 0.1f;

} // namespace

void EchoingSoul::Awake()
{
    // The starting values are kept because every update overwrites the live ones; scaling those in
    // place would compound from frame to frame.
    particles = Owner().Require<ParticleSystem>();
    initSizeM = particles->size;
    initStartSpeedM = particles->speed;
    gatheringDuration = GameController::FadeTime();
    spreadingDuration = gatheringDuration / 2;
}

void EchoingSoul::OnEnable()
{
    // `End` only switches the object off, so a soul that is used again must not keep the state of
    // its last flight.
    isSetUp = isReached = false;
    // It may emit before its first update.
    particles->size = initSizeM * smallestSize;
}

void EchoingSoul::OnDisable()
{
    // A tween left over could still move the soul, or complete and end the gathering or spiral of
    // its next use. Dropping the target lets a later user who sets none get the ship.
    Tweens::Kill(this);
    targetT = nullptr;
}

void EchoingSoul::Update()
{
    if (!std::exchange(isSetUp, true))
        SetUp();
    const float scale = Owner().WorldScale().x;
    particles->size = initSizeM * scale * digitScaleMag;
    particles->speed = initStartSpeedM * scale;

    if (!targetT)
        targetT = GameController::player;
    // Once the cage is spawned, or the scene is gone, even the souls that are still rising break
    // off and gather. The flag stays set when the act moves on.
    if (cut == CUT::Kidnap && (!Cut_Kidnap::Instance || Cut_Kidnap::Instance->act == Cut_Kidnap::ACT::SpawnCage))
        isReached = true;
    if (isReached)
        Gather();
    const Vec3 way = targetT->Position() - Owner().Position();
    if (glm::dot(way, way) < arrivalDistanceSquared)
        End();
}

void EchoingSoul::SetUp()
{
    Owner().Require<TrailRendererReset>().SetTrailDurationMultiplier(cut == CUT::Kidnap ? kidnapTrailLength : 1);
    // Growth is logarithmic: digit 1 gives 0.3, digit 3 gives 0.3 * (1.1 + 1) = 0.63. The lower
    // bound of 1 keeps the logarithm from going below zero.
    digitScaleMag = smallestSize * (std::log(static_cast<float>(std::max(digit, 1))) + 1);
    // The id tells apart souls that are set up in the same frame; with the frame count alone they
    // would all draw the same values.
    Random::Seed(Wrap(static_cast<int64_t>(Time::FrameCount()) + id));
    switch (cut) {
    case CUT::None: return Burst();
    case CUT::Kidnap: return Rise();
    case CUT::Liberation: return Spiral();
    }
}

void EchoingSoul::Burst()
{
    const float haste = GameController::CurrentZoneIndex() == 0 ? 0.5f : 1;
    // `Gather` divides by this, so each flight that gathers has to set it first. `Spiral` never
    // gathers and leaves it alone.
    gatheringWait = gatheringDuration * haste;
    const float distance = Random::Float(shortestBurst, longestBurst);
    Tweens::Move(Owner(), Owner().Position() + distance * Random::OnSphere(), spreadingDuration * haste)
        .SetEase(Ease::OutCubic)
        .SetId(this)
        .OnComplete([this] { isReached = true; });
}

void EchoingSoul::Rise()
{
    gatheringWait = gatheringDuration * (quickestCapture + Random::Value());
    Vec3 top = Owner().Position();
    top.x += Random::Float(-riseDrift, riseDrift);
    top.z = Random::Float(lowestRise, highestRise);
    // Soul 5 rises for 6 + 0.2 * 5 = 7 spreading durations, which is 3.5 fade times.
    Tweens::Move(Owner(), top, spreadingDuration * (riseLength + riseStagger * static_cast<float>(id)))
        .SetEase(Ease::Linear)
        .SetId(this)
        .OnComplete([this] { isReached = true; });
}

void EchoingSoul::Spiral()
{
    const Vec3 axis = Random::OnSphere();
    const float lengthUFT = CutUtility::soulSpiralDurationUFT + spiralSpreadUFT * Random::Value();
    const float seconds = GameController::UnscaledFadeTime() * lengthUFT / (GoalPics::IsUsingPicSet() ? 2 : 1);
    const float step = spiralStep * static_cast<float>(id);
    Tweens::Spiral(Owner(), seconds, axis, SpiralMode::ExpandThenContract, spiralSpeed - step, spiralFrequency + step)
        .SetId(this)
        .OnComplete([this] { End(); });
}

/// The first moment of a fresh eased move, in every frame, so that it homes on a target that moves.
void EchoingSoul::Gather()
{
    // A rise that was cut short would otherwise go on pulling the soul upwards.
    Tweens::Kill(this);
    // When a frame is a tenth of the wait, the soul covers 1 - 0.9³ = 0.271 of the way that is
    // left.
    const float share = Eased(Ease::OutCubic, Time::Delta() / gatheringWait);
    Owner().SetPosition(Lerp(Owner().Position(), targetT->Position(), share));
}

void EchoingSoul::End()
{
    if (cut != CUT::Liberation)
        AudioManager::PlaySE_Pitch("powerup_1", 0, UtilityTool::GetPitchFromCount(id + firstChime));
    Owner().SetActive(false);
}

} // namespace outgrow
