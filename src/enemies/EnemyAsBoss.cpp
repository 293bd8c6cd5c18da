/*
 * Holds the part of an enemy's life that only a boss has. On entry the boss's bar replaces the
 * progress bar and a container may be spawned for it; while it lives the bar follows its hit
 * points; at its death a separate object plays the fall, and on leaving the bar is put back and
 * the boss destroyed.
 */
#include "core/PrefabAtlas.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyModifier.h"
#include "enemies/bosses/BossContainer.h"
#include "enemies/bosses/BossDestruct.h"
#include "enemies/bosses/GenericBoss.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "text/FormatNumber.h"

namespace outgrow {
namespace {

constexpr float lowestRewardBoxChance = 0.1f;
constexpr float highestRewardBoxChance = 0.25f;
constexpr double leastBarHitPoints = 0.0001;

/// The bar takes the place of the zone's progress.
void ShowBossBar(bool isShown)
{
    GameController::bossHpBarFrame->SetActive(isShown);
    GameController::bossHpBar->SetActive(isShown);
    GameController::progressBarObj->SetActive(!isShown);
}

} // namespace

void Enemy::MakeUpSelfAsGenericBoss(EnemiesTag nameTag)
{
    GenericBoss::PRNG_GenerateBossWeapon(GameController::Difficulty_Msec(), nameTag, Owner(), bossWeaponSlots);
}

void Enemy::EnterAsBoss()
{
    // Replaces whatever count the spawner gave.
    if (isCoinBox)
        battleCoinNum = GameController::RND_GetBattlCoinNum(GameController::COINBOX_TYPE::Boss);
    ShowBossBar(true);
}

void Enemy::GenerateBossContainer()
{
    const Vec3 entrance = PrepareBattle::playerExitBattle_TargetWorldPos;
    if (GameController::IsGoalMetasector()) {
        bossContainer = PrefabAtlas::Spawn<BossContainer>(CoinsTag::itemCageContainer, entrance);
    } else if (DrawRewardBox()) {
        // Recorded and saved as the box appears, not when the boss falls, so that trying the zone
        // again in this universe cannot draw a second one.
        GameController::univProgress.isBossEventOccurred[GameController::CurrentZoneIndex()] = true;
        GameController::univProgress.Save();
        bossContainer = PrefabAtlas::Spawn<BossContainer>(CoinsTag::ItemBossContainer, entrance);
    }
    if (bossContainer)
        bossContainer->ownerEnemy = this;
}

bool Enemy::DrawRewardBox() const
{
    // The random draw stands last, so it is made only when the other tests pass. The rate is held
    // between 0.1 and 0.25: 0.05 counts as 0.1, and 0.4 as 0.25.
    return !isCoinBox && WorldScale() > EnemyModifier::midBossBodyScaleMag &&
           !GameController::univProgress.isBossEventOccurred[GameController::CurrentZoneIndex()] &&
           Random::Value() < Clamp(GameController::coinBoxRate, lowestRewardBoxChance, highestRewardBoxChance);
}

void Enemy::DrawBossBar() const
{
    const double left = std::max(currentHitPoint, 0.0);
    // With 30 of 120 hit points left the bar is a quarter long. The lower limit on the divisor
    // keeps a launch value of zero from dividing by zero.
    const auto share = static_cast<float>(left / std::max(launchHitPoint, leastBarHitPoints));
    GameController::bossHpBar->SetLocalScale({share, 1, 1});
    GameController::bossHpLabel->SetText(FormatNumber::NumberNamedText(left));
}

void Enemy::FallAsBoss()
{
    // The fall is an object of its own, because the boss itself is destroyed when it leaves.
    auto& fall = Instantiate(*GameController::bossDeathPrefab, Owner().Position(), {}).Require<BossDestruct>();
    fall.deadBossScaleMag = WorldScale();
    if (GameController::IsGoalMetasector())
        fall.cage = bossContainer;
    if (isCoinBox && !GameController::gameProgress.isAcvd002DestroyedCoinboxBoss) {
        GameController::gameProgress.isAcvd002DestroyedCoinboxBoss = true;
        GameController::SaveGameProgress();
    }
}

void Enemy::LeaveAsBoss()
{
    ShowBossBar(false);
    GameController::bossHpLabel->SetText("");
    // It never goes back to the pool, and its weapons go with it.
    Destroy(Owner());
}

} // namespace outgrow
