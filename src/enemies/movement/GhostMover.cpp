/*
 * Steers a ghost by adding to its velocity, moves it, turns its head after that velocity and then
 * applies up to two pulls: one towards the player when it has strayed off the stage, one towards
 * its seat by its parent. The seat follows from a number that each ghost takes at its start from a
 * shared counter, which goes back to zero outside battle. Once a boss is being destroyed, the exit
 * starts a single time and ends by destroying the owner.
 */
#include "enemies/movement/GhostMover.h"

#include "core/FloatExtension.h"
#include "core/UtilityTool.h"
#include "enemies/movement/FreeFlight.h"
#include "game/GameController.h"
#include "player/PlayerBullet.h"
#include "player/PlayerWeapon.h"
#include "universe/CharacterAnimator.h"

namespace outgrow {
namespace {

constexpr int abreast = 3;
constexpr float columnWidth = (GameController::stageBoundary.right - GameController::stageBoundary.left) / 5;
constexpr float flyingHeight = 2;

constexpr int framesPerEnemy = 480;
/// Random headings lie this far inside the stage; the ghost itself may stray outside it.
constexpr float targetMargin = -1;
constexpr float strayMargin = 4;
constexpr float homePullBase = 1.6f;
constexpr float chainPullBase = 1.7f;
constexpr float heroTurnRate = FreeFlight::usualTurnRate / 4;
/// A heading shorter than this keeps the present rotation.
constexpr float shortestHeading = 0.1f;
constexpr float exitZ = 25;

} // namespace

REGISTER_COMPONENT(GhostMover);

// The two flags and the running state, such as the number and the target, stay the receiver's own.
void GhostMover::CopyParamTo(GhostMover& target) const
{
    target.initSpeed = initSpeed;
    target.accelation = accelation;
    target.speedMultiPlyLimit = speedMultiPlyLimit;
    target.targetType = targetType;
}

void GhostMover::Start()
{
    myId = totalGhostCount++;
    FreeMoveStart();
    if (Owner().Get<CharacterAnimator>() && !isHeroMove)
        isChainedToParent = true;
}

void GhostMover::Update()
{
    if (GameController::gameState != GAME_STATE::Battle)
        totalGhostCount = 0;
    // The exchange runs only while a boss is in destruction, and sets the flag as it reads it, so
    // later frames do not start a second exit.
    if (GameController::isBossInDestruction && !std::exchange(isExiting, true))
        ExitScreen();
    FreeMoveUpdate();
    MoveIntoScreen();
    PullChainFromParent();
}

void GhostMover::FreeMoveStart()
{
    targetT =
        targetType == TargetType::RandomEnemy ? GameController::pWeapon->GetTargetEnemy() : GameController::player;
    myVelocity = {0, 0, initSpeed};
    if (FloatExtension::Ne(accelation, 0) && targetType == TargetType::RandomDirection) {
        cycleFrame = FreeFlight::DrawCycleFrames();
        DrawHeading();
    }
}

void GhostMover::FreeMoveUpdate()
{
    if (targetType == TargetType::RandomEnemy && NeedsNewEnemy())
        targetT = GameController::pWeapon->GetTargetEnemy();
    if (FloatExtension::Ne(accelation, 0))
        UpdateVelocity();
    Owner().Move(myVelocity * Time::Delta() * Owner().Root().LocalScale().x);
    Owner().SetRotation(GetHeadRotation());
}

bool GhostMover::NeedsNewEnemy() const
{
    // The periodic choice counts on the global frame number, so ghosts that chase enemies make it
    // on the same frame.
    return !PlayerBullet::IsWorthChasing(targetT) || FreeFlight::IsLastFrameOfCycle(framesPerEnemy);
}

void GhostMover::DrawHeading()
{
    // The offset is kept as a direction and not renewed as the ghost moves, so it may fly past the
    // drawn point.
    tmpDirection = UtilityTool::GetRandomWorldPosInScreen(targetMargin) - Owner().Position();
}

void GhostMover::UpdateVelocity()
{
    const bool roams = targetType == TargetType::RandomDirection;
    const Vec3 heading = roams ? tmpDirection : targetT->Position() + GetFormationAdjuster(myId) - Owner().Position();
    // The heading was copied above, so a new draw takes effect on the next frame.
    if (roams && FreeFlight::IsLastFrameOfCycle(cycleFrame))
        DrawHeading();
    myVelocity =
        ClampLength(myVelocity + Normalized(heading) * accelation * Time::Delta(), initSpeed * speedMultiPlyLimit);
}

Vec3 GhostMover::GetFormationAdjuster(int unitId)
{
    constexpr std::array<float, abreast> columns{0, 1, -1};
    // Unit 4 is in row 1 with column entry 1: one column to the right and one row back. Unit 0 has
    // the middle of the front row.
    const int row = unitId / abreast;
    return {columns[unitId % abreast] * columnWidth, flyingHeight, static_cast<float>(-row) * columnWidth};
}

Quat GhostMover::GetHeadRotation() const
{
    const float rate = isHeroMove ? heroTurnRate : FreeFlight::usualTurnRate;
    const Vec3 direction = FreeFlight::TurnTowards(Owner().Forward(), myVelocity, rate * Time::Delta());
    if (glm::dot(direction, direction) < shortestHeading * shortestHeading)
        return Owner().Rotation();
    // The bank stands on the right of the product, so the roll is about the ghost's own forward
    // axis. Flight straight to the side banks by 90 degrees.
    return LookRotation(direction) * FreeFlight::GetBodyZ_AxisRot(direction, 1);
}

void GhostMover::MoveIntoScreen()
{
    if (!UtilityTool::IsInBoundary(Owner().Position(), strayMargin))
        FreeFlight::Pull(Owner(), GameController::player->Position(), homePullBase);
}

void GhostMover::PullChainFromParent()
{
    if (isChainedToParent && Owner().Parent())
        FreeFlight::Pull(Owner(), Owner().Parent()->Position() + GetFormationAdjuster(myId), chainPullBase);
}

void GhostMover::ExitScreen()
{
    const float fadeTime = GameController::FadeTime();
    // Without a parent, the chain pull no longer holds the ghost back on its way out.
    Owner().SetParent(nullptr);
    Tweens::NewSequence(this)
        .Wait(fadeTime)
        .Then(Tweens::Move(Owner(), Along::Z, exitZ, 2 * fadeTime))
        .With(Tweens::Rotate(Owner(), Vec3(0, 0, 1), fadeTime))
        .Call([this] { Destroy(Owner()); });
}

} // namespace outgrow
