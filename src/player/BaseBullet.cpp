/*
 * Runs a pooled projectile's life from enabling to switching off. OnEnable hides it and sets a
 * flag; the first Initialize, from Update or from an earlier contact, starts the flight, and
 * Update counts the lifetime down until End.
 */
#include "player/BaseBullet.h"

#include "game/GameController.h"
#include "game/PrepareBattle.h"

namespace outgrow {

namespace {

bool StateKeepsProjectiles()
{
    const GAME_STATE state = GameController::gameState;
    if (state == GAME_STATE::MainMenu)
        return PrepareBattle::IsPreparingBattle();
    return state == GAME_STATE::Battle || state == GAME_STATE::CoinCenter;
}

} // namespace

void BaseBullet::Awake()
{
    launchSpeed = speed;
    initScale = currentInitScale = Owner().LocalScale();
    rg = Owner().Get<Body>();
    bodyRenderer = Owner().GetInChildren<ModelRenderer>();
    if (!bodyRenderer)
        bodyRenderer = Owner().GetInChildren<SpriteRenderer>();
    pS = Owner().GetInChildren<ParticleSystem>();
    OnAwake();
}

void BaseBullet::OnEnable()
{
    isFirstTimeAfterEnabled = true;
    if (bodyRenderer)
        bodyRenderer->SetEnabled(false);
}

void BaseBullet::Initialize()
{
    // The exchange clears the flag as it reads it, so further calls in the same use do nothing.
    if (!std::exchange(isFirstTimeAfterEnabled, false))
        return;
    // PlayerBullet overwrites speed, so each flight has to start again from the stored value.
    speed = launchSpeed;
    lifetime = lifetimeFT * GameController::FadeTime();
    Owner().SetLocalScale(currentInitScale);
    if (pS)
        pS->size = Owner().Root().LocalScale().x;
    if (bodyRenderer)
        bodyRenderer->SetEnabled(true);
    OnInitialize();
}

void BaseBullet::Update()
{
    Initialize();
    OnUpdate();
    lifetime -= Time::Delta();
    if (lifetime < 0 || shouldEndAll || !StateKeepsProjectiles())
        End();
}

void BaseBullet::End()
{
    // A hit and the clock may both end it in one frame.
    if (!Owner().IsActiveSelf())
        return;
    // OnEnd runs before the switch-off and can still read lifetime: below zero means that time ran
    // out.
    OnEnd();
    Owner().SetActive(false);
}

} // namespace outgrow
