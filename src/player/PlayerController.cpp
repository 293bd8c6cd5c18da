/*
 * Drives the player's ship. In battle each Update handles pausing, invincibility, input, the
 * penalty and aura timers, bullet speed and slow motion; outside battle it halts the ship and
 * completes a sequence that is still playing. OnEnable resets the state for a new launch, and
 * LateUpdate decides whether the ship is idle once the frame's input is in. The clones follow the
 * ship at the end of each Update and are switched on and off with it.
 */
#include "player/PlayerController.h"

#include "audio/AudioManager.h"
#include "game/BattleManager.h"
#include "game/GameController.h"
#include "player/ControllerDevice.h"
#include "player/Ship.h"
#include "player/flight/FloatingButtons.h"

namespace outgrow {

REGISTER_COMPONENT(PlayerController);

namespace {

constexpr float invincibleAtLaunchFT = 2;
constexpr float auraDurationFT = 0.125f;
constexpr int positionSampleFrames = 10;
constexpr float bulletSpeedUpByLevel = 1.08f;
constexpr float maxBulletSpeedMultiplier = 4;

} // namespace

void PlayerController::Awake()
{
    Instance = this;
    timeScaleMultiplier = 1;
    Load();
    SetUpBody();
    steering = Steering(Owner());
    for (const Ref<Object>& indicator : {boostIndicatorObj, idleIndicatorObj, shieldObj})
        indicator->SetActive(false);
}

void PlayerController::Start()
{
    Ship::SetUpPerk(CurrentShipType());
    UpdateBulletSpeed();
    PaintNoTouchSlowButton(NoTouchSlowButtonImg);
}

void PlayerController::OnEnable()
{
    prevMetaSectorNum = GameController::CurrentZoneIndex();
    penaltyTime = 0;
    isInvincible = true;
    invincibleTime = invincibleAtLaunchFT * GameController::FadeTime();
    damageMultiplyPerGetHit = 1;
    isAuraEffOn = false;
    auraDuration = auraLeftTime = auraDurationFT * GameController::FadeTime();
    isAbleToFire = true;
    rg->Stop();
    // An earlier flight may have ended with the glow changed, so the initial colours are put back.
    for (const Paint& paint : paints)
        paint.renderer->OwnMaterial().glowColor = paint.initialGlow;
    clones.SetActive(true);

    // False on the first enable, so the touch state and the floating buttons are reset from the
    // second one on.
    if (std::exchange(hasBeenEnabled, true)) {
        InitTouchStatus();
        prevPaused = false;
        floatingUi->SetPaused(false);
    }
}

void PlayerController::OnDisable()
{
    // This can cut StayInvincibleWhileBossDies short with isInvincible still set; the next
    // OnEnable gives it a time limit again.
    StopRoutines();
    clones.SetActive(false);
    AudioManager::StopLoopSEAll();
}

void PlayerController::Update()
{
    // A held pointer counts as input only while no gamepad is connected.
    isAnyInput = !ControllerDevice::isConnected && Input::IsPointerHeld();
    if (GameController::gameState == GAME_STATE::Battle)
        UpdateInBattle();
    else
        UpdateOutsideBattle();
    if (isAnyInput)
        isIdle = false;
    clones.Follow(Owner());
}

void PlayerController::LateUpdate()
{
    currentFrameFloatingDamageNum = 0;
    const bool isInBattle = GameController::gameState == GAME_STATE::Battle;
    const bool isSteered = hasTouchedLong && !steering.HasGluedToOnePoint();
    SetIdle(isInBattle && !IsSlow() && !isSteered);
    idleIndicatorObj->SetActive(isInBattle && isIdle);
}

void PlayerController::UpdateInBattle()
{
    if (GameController::hasBattlePaused != prevPaused) {
        prevPaused = GameController::hasBattlePaused;
        floatingUi->SetPaused(prevPaused);
    }
    // Returning here freezes the timers below, so a pause uses up neither invincibility nor
    // penalty time.
    if (GameController::hasBattlePaused) {
        TakeGamepadWhilePaused();
        return;
    }

    UpdateInvincibility();
    if (GameController::isPlayerControllable)
        TakeInput();
    else
        rg->Stop();
    penaltyTime -= Time::Delta();
    UpdateAura();

    // The factor goes back to 1 in every new zone, as it does at launch.
    if (GameController::CurrentZoneIndex() != prevMetaSectorNum) {
        prevMetaSectorNum = GameController::CurrentZoneIndex();
        damageMultiplyPerGetHit = 1;
    }
    rg->mass = GameController::playerScaleMagOnDraw;
    // Sampled on every tenth frame, so the stored position is up to ten frames old and not exactly
    // ten.
    if (Time::FrameCount() % positionSampleFrames == 0)
        playerPos10FrameBefore = Owner().Position();
    UpdateBulletSpeed();
    UpdateSlowMotion();
}

void PlayerController::UpdateOutsideBattle()
{
    // Completing the sequence brings it to its final state, and the loop sounds are stopped so
    // that they do not play on outside battle.
    if (seq.IsPlaying()) {
        seq.Complete();
        AudioManager::StopLoopSEAll();
    }
    // isInvincible is not touched here; with no time left, the next countdown in battle clears it.
    penaltyTime = invincibleTime = 0;
    GameController::isPlayerControllable = false;
    rg->Stop();
}

bool PlayerController::IsInvincible() const
{
    return isInvincible || BattleManager::Instance->IsShieldActive();
}

void PlayerController::UpdateInvincibility()
{
    // While the routine runs it alone controls isInvincible; the countdown below could end the
    // protection before the boss is gone.
    if (bossDestruction.IsRunning())
        return;
    if (GameController::isBossInDestruction) {
        bossDestruction = Run(StayInvincibleWhileBossDies());
    } else if (isInvincible) {
        invincibleTime -= Time::Delta();
        isInvincible = invincibleTime > 0;
    }
}

Routine PlayerController::StayInvincibleWhileBossDies()
{
    isInvincible = true;
    co_await While([] { return GameController::isBossInDestruction; });
    // This also ends any launch protection that was still running when the boss began to fall.
    isInvincible = false;
}

void PlayerController::UpdateBulletSpeed()
{
    const int levels = GameController::playerFireRateLevel_InBattle - GameController::playerFireRateLevelLowerLim;
    const float byLevel = GameController::FloatClampedPow(bulletSpeedUpByLevel, levels);
    // Three levels above the lower limit give 1.08 cubed, about 1.26, at world scale 1. At scale
    // 0.5 that would be 0.63 and is raised to 1, so a small ship never slows its bullets; the
    // upper bound is 4.
    bulletSpeedMulitpier = Clamp(byLevel * Owner().WorldScale().x, 1, maxBulletSpeedMultiplier);
}

void PlayerController::CloneSelf()
{
    clones.Add(Owner(), *ship->bodyDescs.at(data.currentShipIndex).body, *weapon, cloneBodyMaterial);
}

} // namespace outgrow
