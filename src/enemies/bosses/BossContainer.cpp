/*
 * Moves a reward box or a cage through its states. It is drawn towards ownerEnemy for as long as
 * that reference holds, then heads for the ship, and there a box pays out and is destroyed while a
 * cage goes over to ControlledBy. In that state Update does nothing more, and other code has to
 * move the cage and end it with Dispose. Setup is split: Awake fetches the body, OnEnable resets
 * the state, and Initialize waits for the first Update.
 */
#include "enemies/bosses/BossContainer.h"

#include "audio/AudioManager.h"
#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "enemies/Enemy.h"
#include "game/GameController.h"
#include "player/PlayerController.h"
#include "story/cuts/Princess.h"
#include "universe/CharacterAnimator.h"

namespace outgrow {

REGISTER_COMPONENT(BossContainer);

namespace {

constexpr float approachFT = 2;
/// It shrinks within this distance of the ship.
constexpr float shrinkingDistance = 2;
constexpr float smallestScale = 0.1f;
constexpr float hueShift = 0.5f;
/// Radians a second.
constexpr float slowestTumble = 1, fastestTumble = 3;

constexpr float voiceIntervalFT = 8;
constexpr float voicePitch = 0.9f;
constexpr float lowestVoicePitch = 0.85f;
constexpr float voicePitchRange = 0.1f;

} // namespace

void BossContainer::Awake()
{
    rg = Owner().Require<Body>();
    voiceInterval = voiceIntervalFT * GameController::FadeTime();
}

void BossContainer::OnEnable()
{
    state = STATE::MoveAround;
    isInitialized = false;
    isLiberation = isCage && GameController::IsGoalMetasector();
}

void BossContainer::Initialize()
{
    isReachedTargetOnce = false;
    lifeTime = initLifeTime;
    approachingTimeLeft = approachFT * GameController::FadeTime();
    Owner().ForEachInChildren<Renderer>([this](Renderer& renderer) {
        // A cut-scene may have put the princess in already.
        if (!princess || !renderer.Owner().IsWithin(princess->Owner()))
            UtilityTool::ShiftGlowRendererHue(renderer, hueShift);
    });
    // A cage only turns flat on the screen, so that the princess stays in sight.
    const Vec3 axis = Random::InSphere() * (isCage ? Axis::up : Vec3(1));
    rg->angularVelocity = axis * Random::Float(slowestTumble, fastestTumble);

    // A cage that a cut-scene already controls by its first Update gets no princess here.
    if (!isCage)
        AudioManager::PlaySE_Pitch("se_recovery", 0, 2);
    else if (state != STATE::ControlledBy)
        SpawnPrincessInCage(false);
}

void BossContainer::Update()
{
    if (GameController::gameState == GAME_STATE::MainMenu)
        Destroy(Owner());
    // Waiting until now lets the spawner set fields such as state after OnEnable and before
    // Initialize reads them.
    if (!std::exchange(isInitialized, true))
        Initialize();

    if (state == STATE::ControlledBy)
        return;
    if (state == STATE::MoveToPlayer)
        MoveToPlayer();
    else if (ownerEnemy)
        MoveAround();
    else
        state = STATE::MoveToPlayer;

    // Once the boss is going up, the cage is cut loose from its parent and no longer tied to what
    // happens to it.
    if (isLiberation && Owner().Parent() && GameController::isBossInDestruction)
        Owner().SetParent(nullptr);
    lifeTime -= Time::Delta();
    // Only a box runs out of time; a cage waits as long as it must.
    if (!isCage && lifeTime < 0)
        Destroy(Owner());
}

bool BossContainer::IsPlayerFar() const
{
    const Object& ship = PlayerController::Instance->Owner();
    // The ship's own size is the measure: at a scale of 2, anything beyond 2 units is far.
    return glm::distance(ship.Position(), Owner().Position()) > ship.WorldScale().x;
}

void BossContainer::MoveAround()
{
    // The pull grows with the distance, like a spring. At 3 units and a homingAccel of 4 it is 12
    // units per second squared, and the clamp keeps the speed within initSpeed.
    const Vec3 pull = (ownerEnemy->Owner().Position() - Owner().Position()) * (homingAccel * Time::Delta());
    rg->velocity = ClampLength(rg->velocity + pull, initSpeed);
    if (isCage)
        PrincessVoice();
}

void BossContainer::PrincessVoice()
{
    voiceWait -= Time::Delta();
    // An overdue cry isn't dropped: it comes as soon as the ship is near.
    if (voiceWait >= 0 || IsPlayerFar())
        return;
    voiceWait = voiceInterval;
    AudioManager::PlaySE_Pitch("voice_helpMe", 0, lowestVoicePitch + voicePitchRange * Random::Value());
}

void BossContainer::MoveToPlayer()
{
    // The opening comes one Update after the arrival is noted below.
    if (isReachedTargetOnce)
        OpenBox();
    approachingTimeLeft -= Time::Delta();

    // The way is covered by Move, so any speed left from circling would be added to it.
    rg->velocity = {};
    const Vec3 way = PlayerController::Instance->Owner().Position() - Owner().Position();
    // Each step is a share of the distance left, so it slows down as it nears a ship that may be
    // moving away. The time limit makes sure that it still opens.
    Owner().Move(way * Time::Delta());
    if (!IsPlayerFar() || approachingTimeLeft <= 0)
        isReachedTargetOnce = true;
    else
        Owner().SetLocalScale(Clamp(glm::length(way) / shrinkingDistance, smallestScale, 1));
}

void BossContainer::OpenBox()
{
    if (isCage) {
        state = STATE::ControlledBy;
        return;
    }
    GameController::SpawnRareCoinInBattle(Owner());
    PrefabAtlas::Spawn(VfxTag::vfxItemPowerUp, Owner().Position());
    AudioManager::PlaySE("se_quizright_1");
    Destroy(Owner());
}

void BossContainer::SpawnPrincessInCage(bool isWithEffect)
{
    princess = PrefabAtlas::SpawnWithParent<CharacterAnimator>(characterAnchorT, princessAnim);
    if (!princess)
        return;
    Object& figure = princess->Owner();
    princess->ShowUpActor(Princess::GetCharacterTag(Princess::CurrentPrincess()), true, false);
    // Puts her exactly on the anchor, without any offset of her own.
    UtilityTool::ResetTransformLocal(figure);
    AudioManager::PlaySE_Pitch("voice_helpMe", 0, voicePitch);
    if (!isWithEffect)
        return;
    if (const auto shine =
            PrefabAtlas::SpawnWithParent<ParticleSystem>(figure, VfxTag::vfxItemPowerUp, figure.Position()))
        shine->color = ColorName::Pink;
}

void BossContainer::SetPrincessFree()
{
    // The reference is kept, so that Dispose still finds her.
    if (princess)
        princess->Owner().SetParent(nullptr);
}

void BossContainer::Dispose()
{
    // Once set free she is no longer below the cage, so destroying the cage alone would leave her
    // behind.
    if (princess)
        Destroy(princess->Owner());
    princess = nullptr;
    Destroy(Owner());
}

} // namespace outgrow
