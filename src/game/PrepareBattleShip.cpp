/*
 * Moves the player's ship in from below the stage, into battle, and out at the top. Each flight
 * first settles the one before it through NewShipMove, then sets position, controls and weapon for
 * itself. That order matters, because the end of an earlier flight changes the same ship.
 */
#include "economy/IdleEnemy.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "player/PlayerController.h"
#include "player/PlayerWeapon.h"
#include "universe/PartsMover.h"

namespace outgrow {
namespace {

const Vec3 stageCentre{0, 0, 0};
/// The idling ship drifts to and fro between these.
const Vec3 prepare0Pos{0, 0, 5};
const Vec3 preparePos{0, 0, 6};
constexpr float driftFT = 2;

void SetWeaponActive(bool isActive)
{
    GameController::pWeapon->Owner().SetActive(isActive);
}

Tween FlyTo(Vec3 position, float durationFT = 1)
{
    return Tweens::Move(GameController::player, position, durationFT * GameController::FadeTime());
}

void PlaceBelowStage()
{
    GameController::player->SetActive(true);
    GameController::player->SetPosition(PrepareBattle::playerStartWorldPos);
}

} // namespace

Sequence PrepareBattle::NewShipMove()
{
    // Completed and not killed, so that what an ejection leaves for its end still happens. The
    // drift loops forever and has no end to complete, so it is killed.
    playerMoverSq.Complete();
    idleDrift.Kill();
    return playerMoverSq = Tweens::NewSequence(this);
}

void PrepareBattle::SetShipOnScreen(bool isOnScreen)
{
    // Update calls this each frame, so a flight starts only when the wanted state changes.
    if (std::exchange(hasReturnedHome, isOnScreen) == isOnScreen)
        return;
    if (isOnScreen)
        HomePlayer();
    else
        EjectPlayer(false);
}

void PrepareBattle::HomePlayer()
{
    const Sequence move = NewShipMove();
    pMover->SetEnabled(true);
    // Has to follow NewShipMove: completing an ejection deactivates the ship, and this activates
    // it again.
    PlaceBelowStage();
    move.Then(FlyTo(stageCentre)).Call([] { SetWeaponActive(true); }).Then(FlyTo(prepare0Pos)).Call([this] {
        idleDrift = FlyTo(preparePos, driftFT).SetEase(Ease::Linear).SetLoops(Tween::forever, Loop::Yoyo);
    });
    IdleEnemy::Instance->SetTarget(true);
}

void PrepareBattle::LaunchPlayer()
{
    const Sequence move = NewShipMove();
    pMover->SetEnabled(false);
    PlaceBelowStage();
    // Controls and weapon stay as they are for the one fade time that the ship needs from z = -7
    // to the centre.
    move.Then(FlyTo(stageCentre)).Call([] {
        GameController::isPlayerControllable = true;
        SetWeaponActive(true);
    });
}

void PrepareBattle::EjectPlayer(bool isFromBattle)
{
    const Sequence move = NewShipMove();
    pMover->SetEnabled(false);
    GameController::isPlayerControllable = false;
    SetWeaponActive(false);

    // On completion, so that a rental is used up even when the next move cuts this one short.
    const float duration = GameController::FadeTime();
    move.Then(FlyTo(playerExitBattle_TargetWorldPos))
        .With(Tweens::Rotate(GameController::player, Vec3(0), duration))
        .With(Tweens::Scale(GameController::player, 1.0f, duration))
        .OnComplete([isFromBattle] {
            // Leaving the preparation screen passes false and uses up no rental.
            if (isFromBattle)
                PlayerController::Instance->ConsumeRentalUseCountAtBattleEnding();
            GameController::player->SetActive(false);
        });
    IdleEnemy::Instance->SetTarget(false);
}

} // namespace outgrow
