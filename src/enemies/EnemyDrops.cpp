/*
 * Pays out an enemy's bounty as cubes, or as coins if it is a coin box: a part on a hit and what
 * remains at death. PayForHit and PayForDeath both hand a sum to GenerateFundItems, which splits
 * it over the number they give or, without one, the number from ItemNum, and throws each piece the
 * way DrawThrowingDirection says. A coin box also releases items from boxItems, and another enemy
 * that carries a door or an item gives it up in ReleaseCargo, after its cubes.
 */
#include "audio/AudioManager.h"
#include "battle/CoinFall.h"
#include "battle/DemoBattle.h"
#include "battle/EnemyDensity.h"
#include "battle/Items.h"
#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "enemies/Enemy.h"
#include "game/BattleManager.h"
#include "game/GameController.h"
#include "player/PlayerController.h"

namespace outgrow {
namespace {

// A hit on a coin box: a draw below the one knocks out a coin, and above the other an item.
constexpr float coinDrawLimit = 0.33f;
constexpr float itemDrawLimit = 0.9f;

constexpr float ordinaryCubeChance = 0.5f;
constexpr int fewestMidBossCubes = 4, mostMidBossCubes = 7;
constexpr int fewestBossCubes = 30, mostBossCubes = 35;
/// This many of a boss's cubes are big ones, which share half of its fund.
constexpr int bigBossCubes = 6;
/// In a thicker crowd of enemies, each throws a single cube.
constexpr float crowdedDensity = 10;
/// The share of its remaining score that an enemy's item is worth.
constexpr double itemScoreShare = 0.5;

constexpr float coinThrowInset = 0.5f;
constexpr float coinScatter = 0.5f;
constexpr float bossCubeScatter = 0.75f;
constexpr float cubeScatter = 0.2f;

// With 30 cubes and a fund of 1200, the first 6 get 1200 / 2 / 6 = 100 each and the other 24 get
// 1200 / 2 / 24 = 25 each.
double BossFund(int totalNum, int index, double totalValue)
{
    return totalValue / 2 / (index < bigBossCubes ? bigBossCubes : totalNum - bigBossCubes);
}

} // namespace

void Enemy::PayForHit(double damage)
{
    const double payment = bounty.TakeForHit(damage / launchHitPoint);
    if (!isCoinBox) {
        if (CoinFall::currentFundItemInstanceNum < CoinFall::MAX_INSTANCE_NUM)
            GenerateFundItems(payment);
        return;
    }
    // Hits stop paying at the last coin, which is kept for PayForDeath.
    if (battleCoinNum <= 1)
        return;
    const float draw = Random::Value();
    if (draw < coinDrawLimit) {
        --battleCoinNum;
        GenerateFundItems(std::max(payment, 1.0), 1);
    }
    // While giftAdItemNum is 0 the draw doesn't matter, so a draw of 0.2 then yields both a coin
    // and an item.
    if (draw > itemDrawLimit || GameController::stats.giftAdItemNum == 0)
        boxItems.ReleaseOne(Owner());
}

void Enemy::PayForDeath()
{
    // A coin box that destroys itself leaves this empty too, so ItemNum decides for it, and it
    // releases no item.
    std::optional<int> count;
    if (isCoinBox && !isSelfDestruct) {
        if (!IsBoss()) {
            ++GameController::univProgress.coinBoxDestroyed;
            ++GameController::stats.coinBoxDestroyedNum;
        }
        count = battleCoinNum;
        boxItems.ReleaseOne(Owner());
    }
    GenerateFundItems(bounty.Remaining(), count);
    if (!isCoinBox && (hasDoor || hasDropItem))
        ReleaseCargo();
}

void Enemy::GenerateFundItems(double totalFund, std::optional<int> count)
{
    if (totalFund <= 0)
        return;
    // ItemNum can return 0. The loop is then skipped, and with it the division by num.
    const int num = count ? *count : ItemNum();
    const CoinsTag tag = isCoinBox ? CoinsTag::coin8Bit : CoinsTag::G_Cube;
    for (int i = 0; i < num; ++i) {
        const auto cube = PrefabAtlas::SpawnWithParent<CoinFall>(Owner().Root(), tag, Owner().Position());
        if (!cube)
            continue;
        // Only the pieces of lower ranks are topped up from the pooled fund, with a new withdrawal
        // for each.
        cube->giveScore =
            IsBoss() ? BossFund(num, i, totalFund) : totalFund / num + BattleManager::Instance->WithdrawPooledFund();
        cube->initDirection = DrawThrowingDirection();
        if (isCoinBox)
            AudioManager::RestartSE("coin_3");
    }
}

int Enemy::ItemNum() const
{
    if (myRank == RANK::Normal)
        return Random::Value() < ordinaryCubeChance ? 1 : 0;
    // A hit on a higher rank throws a single cube; the shower is kept for death.
    if (!isDead)
        return 1;
    const int num = IsBoss() ? Random::Int(fewestBossCubes, mostBossCubes + 1)
                             : Random::Int(fewestMidBossCubes, mostMidBossCubes + 1);
    const bool isCrowded = EnemyDensity::enemyDensity > crowdedDensity ||
                           CoinFall::currentFundItemInstanceNum > CoinFall::MAX_INSTANCE_NUM;
    return isCrowded || WorldScale() < speckScale ? 1 : num;
}

Vec3 Enemy::DrawThrowingDirection() const
{
    const Object& body = Owner();
    // Close to the edge of the field or beyond it, the coins fly at the ship instead of
    // scattering.
    if (isCoinBox && !UtilityTool::IsInBoundary(body.Position(), -coinThrowInset))
        return PlayerController::Instance->Owner().Position() - body.Position();
    if (isCoinBox)
        return body.Up() - body.Forward() + coinScatter * Random::OnSphere();
    // The random part outweighs the forward part, 0.75 to 0.25, so a boss's cubes burst out on all
    // sides, while the 0.2 below keeps other cubes in a narrow cone.
    if (IsBoss())
        return (1 - bossCubeScatter) * body.Forward() + bossCubeScatter * Random::OnSphere();
    return body.Forward() + cubeScatter * Random::OnSphere();
}

void Enemy::ReleaseCargo()
{
    const auto item = PrefabAtlas::SpawnWithParent<Items>(Owner().Root(), CoinsTag::G_Coin, Owner().Position());
    if (item && hasDoor) {
        item->Initialize(ItemType::Door, 0);
        BattleManager::Instance->SetVfxOnFlowerDoor(item->Owner());
    } else if (item && DemoBattle::IsPlaying()) {
        item->Initialize(DemoBattle::Instance->BoostItem(), 0);
    } else if (item) {
        item->Initialize(ItemType::None, bounty.Remaining() * itemScoreShare);
    }
    // The flags are cleared even if no item could be spawned.
    if (hasDoor)
        DisposeCarryingDoor();
    hasDropItem = false;
}

void Enemy::DisposeCarryingDoor()
{
    hasDoor = false;
    BattleManager::Instance->SetBuildingDoorStatus(false);
}

} // namespace outgrow
