/*
 * Takes a pooled enemy through one life. Enabling it clears the last use and hides it; its first
 * update sets it up from the fields filled in meanwhile and shows it; later updates apply the
 * gathered damage and refresh the look. Death starts a routine that lets the wreck linger and then
 * deactivates the object, and disabling it settles the counts, the coins and the music. The set-up
 * steps depend on their order, since later ones read the scale and hit points that earlier ones
 * set.
 */
#include "enemies/Enemy.h"

#include "audio/AudioManager.h"
#include "battle/DemoBattle.h"
#include "battle/EnemyDensity.h"
#include "battle/waves/Gap.h"
#include "battle/waves/Spawner.h"
#include "core/UtilityTool.h"
#include "enemies/EnemyModifier.h"
#include "enemies/guns/EnemyWeapons.h"
#include "game/BattleManager.h"
#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(Enemy);

namespace {

constexpr double firstCoinBoxHpShare = 0.25;
constexpr float removeDeadTimeFT = 0.5f;
/// A segment outlasts its head by this long.
constexpr float segmentDelayFT = 0.25f;
constexpr float bossEchoDelayFT = 0.25f;
constexpr float bossEchoPitch = 1.41421f;
/// A wreck burns this white until it is put away.
constexpr float wreckFlash = 0.85f;

// Hues, in turns
constexpr float hueRange = 0.4f;
constexpr float huePerZone = 0.01999f;
constexpr float midBossHueOffset = 0.5f;
constexpr float carrierHueOffset = 0.4f;
constexpr float renewalBoxHue = 0.5f;
/// Every so many universes show the enemies in their own colours.
constexpr int plainUniversePeriod = 10;

void MoveUnderRoot(Object& object)
{
    if (object.Parent())
        object.SetParent(&object.Root());
}

} // namespace

void Enemy::Awake()
{
    Owner().tag = "Enemy";
    look.Collect(Owner());
    colliders = Owner().GetAllInChildren<Collider>();
    eWeaponComponents = Owner().GetAllInChildren<EnemyWeapons>();
    isSpawner = Owner().Get<Spawner>() != nullptr;
    removeDeadTime = removeDeadTimeFT * GameController::FadeTime();
}

void Enemy::OnEnable()
{
    ++lifeNumber;
    ++GameController::workingEnemyNum;
    isFirstTimeAfterEnabled = true;
    // Others look at these before the set-up, and a spawner only ever raises the last three.
    differenceHitPoint = currentHitPoint = 0;
    isDead = isSelfDestruct = false;
    isFlower = isHeadOfCombined = isCombinedPartOfBody = false;
    // Hidden and without colliders until the set-up is done, so that nothing can touch or see a
    // half-filled enemy.
    SetPresent(false);
    if (isCoinBox)
        boxItems = CoinBoxItems::Roll();
}

void Enemy::Update()
{
    if (std::exchange(isFirstTimeAfterEnabled, false))
        Initialize();
    // This comes before the damage is applied, so that a segment which finds its head gone dies in
    // the same update.
    if (isSelfDestruct || (isCombinedPartOfBody && HasLostHead()))
        DestroySelf();
    TakePendingDamage();
    UpdateLook();
    Owner().SetLocalScale(rankBodyScaleMag);
    lifetime += Time::Delta();
}

void Enemy::Initialize()
{
    bossContainer = nullptr;
    lifetime = 0;
    isLowHitPoint = isCollidingWithPlayer = isGetDamageHarder = isExploding = false;
    getDamagePosition = {};
    // A segment is not counted as a spawned enemy of its own, and keeps the head that it was
    // given.
    if (!isCombinedPartOfBody) {
        ++GameController::univProgress.spawnedEnemyNum_Univ;
        myHead = nullptr;
    }
    for (const Ref<EnemyWeapons>& gun : eWeaponComponents) {
        gun->SetEnabled(!isNoWeapon);
        gun->isEnabledFromNoWeapon = hasEnabledWeaponFromNoWeapon;
    }
    if (!isCoinBox)
        battleCoinNum = 0;
    if (IsBoss())
        EnterAsBoss();

    SetUpBattleParams();
    PlayEntranceSounds();
    // Needs the body scale from SetUpBattleParams, because the draw for a reward box compares the
    // boss's size.
    if (IsBoss())
        GenerateBossContainer();
    PRNG_SetUpLook();
    SetPresent(true);

    if (isCoinBox) {
        AudioManager::PlaySE_Pitch("se_recovery", 0, 2);
        AudioManager::Instance->PlayBGM(Bgm::coinBox, GameController::FadeTime(), 0);
    }
    if (hasDoor)
        BattleManager::Instance->SetBuildingDoorStatus(true);
}

void Enemy::SetUpBattleParams()
{
    const bool isFirstCoinBox = isCoinBox && GameController::stats.coinBoxAppeared == 1;
    const double baseHp = baseHitPoint * (isFirstCoinBox ? firstCoinBoxHpShare : 1);
    const EnemyModifier::Build build = EnemyModifier::GetHpAndScale(myRank, GameController::Difficulty_Msec(), baseHp);
    launchHitPoint = build.hitPoints * GameController::GetHpMultiplier() * Gap::enHpMultiplier;
    // In the demo an ordinary enemy's hit points are scaled, while a boss's are replaced outright,
    // whatever the zone would have given.
    if (DemoBattle::IsPlaying()) {
        if (myRank == RANK::Normal)
            launchHitPoint *= DemoBattle::normalEnemyHpMultiplier;
        else if (IsBoss())
            launchHitPoint = DemoBattle::bossHp;
    }
    currentHitPoint = launchHitPoint;
    bounty = Bounty(baseScore * GameController::GetScoreMultiplier());
    rankBodyScaleMag = build.bodyScale;
    Owner().SetLocalScale(rankBodyScaleMag);
}

void Enemy::PlayEntranceSounds() const
{
    if (WorldScale() <= speckScale)
        return;
    if (IsBoss()) {
        AudioManager::PlaySE("AngryRobot");
        AudioManager::PlaySE_Pitch("AngryRobot", bossEchoDelayFT * GameController::FadeTime(), bossEchoPitch);
    } else if (myRank == RANK::MidBoss && !isCombinedPartOfBody) {
        AudioManager::RestartSE("AngryRobot");
    }
}

void Enemy::PRNG_SetUpLook()
{
    Random::Seed(UtilityTool::GetInitStateSeed());
    float turn = Random::Value();
    if (isCoinBox || GameController::universeNumber_Univ % plainUniversePeriod == 0)
        turn = 0;
    if (myRank == RANK::MidBoss)
        turn += midBossHueOffset;

    // The turn wraps round and is then squeezed into 0 to 0.4. In zone 10 with a turn of 0 this
    // gives 0.1999 * 0.4, about 0.08; a carrier adds 0.4 and lands at 0.48, outside the ordinary
    // range.
    float hue = glm::fract(turn + static_cast<float>(GameController::CurrentZoneIndex()) * huePerZone) * hueRange;
    if ((hasDropItem || hasDoor) && !IsBoss())
        hue += carrierHueOffset;
    hue = boxItems.hasCoinShopRenewalItem ? renewalBoxHue : glm::fract(hue + Gap::gapHue);
    // The two flags cancel out: in a gap that swaps saturation, the adamant enemies get the look
    // that the others have elsewhere.
    look.Reset(hue, isAdamant != Gap::isGapSaturation, IsBoss());
}

void Enemy::SetPresent(bool isPresent)
{
    look.SetVisible(isPresent);
    for (const Ref<Collider>& collider : colliders)
        collider->SetEnabled(isPresent);
}

void Enemy::UpdateLook()
{
    if (isDead && !isCombinedPartOfBody)
        look.Flash(wreckFlash);
    else
        look.FadeFlash();

    if (WorldScale() <= speckScale)
        return;
    // The wound is redrawn only after the hit points have changed: 30 left of 40 shows a wound of
    // 0.25.
    if (std::exchange(isGetDamageHarder, false))
        look.ShowWound(1 - static_cast<float>(currentHitPoint / launchHitPoint));
    if (isLowHitPoint)
        look.Flicker();
}

bool Enemy::HasLostHead() const
{
    // The null test must stay first. The parent test also catches a head that is alive but now
    // belongs to another group.
    return !myHead || myHead->isDead || !myHead->Owner().IsActive() || myHead->Owner().Parent() != Owner().Parent();
}

// Sees a dead enemy off: its brood dies first, the wreck waits a random while, and a segment also
// waits for its head. A speck that is no segment passes through without a pause and is deactivated
// at once.
Routine Enemy::End()
{
    if (isSpawner)
        DestroyBrood();
    if (WorldScale() > speckScale)
        co_await Seconds(Random::Float(0, removeDeadTime));
    if (isCombinedPartOfBody) {
        co_await Until([this] { return HasLostHead(); });
        co_await Seconds(segmentDelayFT * GameController::FadeTime());
    }
    if (GameController::gameState != GAME_STATE::Battle)
        --GameController::univProgress.spawnedEnemyNum_Univ;
    MoveUnderRoot(Owner());
    Owner().SetActive(false);
}

void Enemy::DestroyBrood()
{
    for (const Ref<Enemy>& child : Owner().GetAllInChildren<Enemy>()) {
        // The spawner is marked dead before this runs, so it is passed over if the list includes
        // it.
        if (child->isDead)
            continue;
        // DestroySelf only marks the child, which dies in its own next update. It is moved out
        // first because the spawner above it is about to be put away.
        MoveUnderRoot(child->Owner());
        child->DestroySelf();
    }
}

void Enemy::OnDisable()
{
    --GameController::workingEnemyNum;
    if (UtilityTool::IsEnemyInBoundary(Owner().Position(), WorldScale()))
        EnemyDensity::totalElapsedLifeTimeFT += lifetime;
    // A routine still waiting, such as a ramming pause, must not wake up in the enemy's next use.
    StopRoutines();
    hasDropItem = false;
    if (hasDoor)
        DisposeCarryingDoor();
    if (isCoinBox)
        CloseCoinBox();

    if (IsBoss()) {
        // Destroys the object, so it stays the last step for a boss. The reaper's test below wants
        // less than zero: DestroySelf alone brings the hit points to exactly zero, which earns
        // nothing.
        LeaveAsBoss();
    } else if (isReaper && currentHitPoint < 0 && !GameController::gameProgress.isAcvd003DestroyReaper) {
        GameController::gameProgress.isAcvd003DestroyReaper = true;
        GameController::SaveGameProgress();
    }
}

void Enemy::CloseCoinBox() const
{
    // A negative count adds nothing, so closing a box can never take coins away.
    GameController::gameProgress.uncollectedBattleCoin += std::max(battleCoinNum, 0);
    AudioManager::PlaySE("se_quizright_1");
    AudioManager& audio = *AudioManager::Instance;
    if (GameController::isBossMap)
        GameController::SelectAndPlayBGM(true);
    else
        audio.PlayBGM(*audio.prevBGM, 2 * GameController::FadeTime(), audio.bgmRestartTime);
}

} // namespace outgrow
