/*
 * Decides how many coins a battle hands out and converts the collected ones into fund and rare
 * coins. Timed draws and zone bonuses set scheduledBattleCoinNum, while SpawnRareCoinInBattle
 * scatters its coins directly. PayBattleCoins books and saves the earnings, leaving counts that
 * ShowPaidBattleCoins later animates. Some functions reseed the shared random generator, so the
 * order of seeding and drawing matters.
 */
#include "battle/BattleCoins.h"

#include "audio/AudioManager.h"
#include "battle/CoinFall.h"
#include "battle/CoinVfx.h"
#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "economy/RareCoin.h"
#include "game/GameController.h"
#include "services/QelAnalytic.h"
#include "text/FormatNumber.h"

namespace outgrow {

namespace {

constexpr float coinBoxLotInterval = 60;
/// Until a first gift or memento has been found, the lottery draws this many times as often.
constexpr float beginnerLotRate = 4;
constexpr int leastAdRewardCoins = 11;

constexpr float startFadeTime = 120.0f / Balance::BPM;
constexpr float coinComboDuration = startFadeTime / 2;
constexpr float coinValueDisplayingDuration = 4 * startFadeTime;
constexpr float rareCoinDisplayFT = 4;

/// A coin is worth this much score before the multipliers, or else this share of the high score.
constexpr double baseCoinValue = 32;
constexpr double coinsPerHighScore = 28;
/// The share of a battle's coins that is staked on rare coins.
constexpr float betRate = 0.4f;
constexpr int mostFirstRareCoins = 4;
/// In ship sizes.
constexpr float containerSpillRadius = 1.2f;

Routine ShowCounter(Ref<Object> counter, float seconds)
{
    counter->SetActive(true);
    co_await Seconds(seconds);
    // If the battle has ended meanwhile, the counter is left as it is for the state that followed.
    if (GameController::gameState == GAME_STATE::Battle)
        counter->SetActive(false);
}

void AwardRareCoins(int count, Vec3 from, const std::string& eventName)
{
    RareCoin::Add(count, RareCoin::STAT::DoubledDrop);
    QelAnalytic::CoinShop(CoinShopMenu::CATEGORY::Achv, eventName, count);
    BattleCoins::Vfx_ThrowRareCoinsToVault(count, from);
}

void SpillBattleCoin(Vec3 from)
{
    const Vec3 offset = Random::OnSphere() * (GameController::player->WorldScale().x * containerSpillRadius);
    const Vec2 direction = Random::InCircle();
    if (const auto coin = PrefabAtlas::SpawnWithParent<CoinFall>(nullptr, CoinsTag::coin8Bit)) {
        coin->Owner().SetPosition(from + offset / coin->Owner().WorldScale().x);
        coin->initDirection = {direction.x, 0, direction.y};
        coin->giveScore = 0;
    }
    AudioManager::RestartSE("coin_3");
}

} // namespace

int BattleCoins::RND_GetBattlCoinNum(COINBOX_TYPE type)
{
    // Until the first gift, a box of any type holds a single coin, and lotteryCount is left
    // untouched.
    if (stats.giftAdItemNum == 0)
        return 1;
    switch (type) {
    case COINBOX_TYPE::Boss: return Random::Int(22, 26);
    case COINBOX_TYPE::Progress: return Random::Int(3, 7);
    case COINBOX_TYPE::Normal: break;
    }
    // Draws since the last win raise the upper bound, which is exclusive: a win on the third draw
    // gives 4 to 8 coins.
    return Random::Int(4, std::exchange(lotteryCount, 0) + 6);
}

void BattleCoins::InitializeCoinBoxLotTimer()
{
    // Gives roughly 48 to 72 seconds, or 12 to 18 at the beginner's rate.
    lotWait = coinBoxLotInterval * Random::Float(0.8f, 1.2f);
    if (foundMementosNum == 0 && stats.giftAdItemNum == 0)
        lotWait /= beginnerLotRate;
}

void BattleCoins::DrawCoinBoxLotPerUpdateInBattle()
{
    // The timer runs on even while a boss map or a missing first coin box blocks the draw, so an
    // overdue draw happens as soon as the block is lifted.
    lotWait -= Time::Delta();
    if (stats.coinBoxAppeared < 1 || lotWait >= 0 || isBossMap)
        return;
    ++lotteryCount;
    InitializeCoinBoxLotTimer();
    if (Scaling::coinBoxRate > Random::Value()) {
        scheduledBattleCoinNum = RND_GetBattlCoinNum(COINBOX_TYPE::Normal);
        // Needed for the single-coin case, which returns before the count is reset.
        lotteryCount = 0;
    }
}

void BattleCoins::PRNG_SetProgressBonusCoinNum(int seed)
{
    // Reading and setting the flag together grants the bonus once per zone.
    if (std::exchange(univProgress.isAchievedProgressCoin[CurrentZoneIndex()], true))
        return;
    // The timer takes its random number before the seeding, so the bonus below is the first draw
    // from the seed and repeats for the same seed.
    InitializeCoinBoxLotTimer();
    Random::Seed(seed);
    scheduledBattleCoinNum = RND_GetBattlCoinNum(COINBOX_TYPE::Progress);
    univProgress.Save();
    AudioManager::PlaySE("bgm_coinin_3");
}

// Each losing draw adds one coin to the offer; reading it does not reset the count.
int BattleCoins::GetAdRewardCoinNum()
{
    return lotteryCount + leastAdRewardCoins;
}

void BattleCoins::SpawnRareCoinInBattle(Object& spawner)
{
    int coins = Random::Int(3, 5);
    // Half the time, rare coins from the vault's stock replace battle coins, and each is paid
    // double: 2 withdrawn against 4 coins award 4 rare coins and leave 2 battle coins to spill.
    if (Random::Value() < 0.5f) {
        int rareCoins = RareCoin::WithdrawVaultTimerStock(coins);
        if (rareCoins >= 2) {
            rareCoins *= 2;
            AwardRareCoins(rareCoins, spawner.Position(), "BOSS_CONTAINER");
            ShowRarecoinUI_InBattle(rareCoinDisplayFT * FadeTime());
        }
        coins -= rareCoins;
    }
    for (; coins > 0; --coins)
        SpillBattleCoin(spawner.Position());
}

void BattleCoins::SaveCoinShopRenewalCondition()
{
    battleTime_currentMsec = {};
    GameController::SaveBattleTime_currentMsec();
    univProgress.metasectorIndex_coinshopRenewalOccurredLasttime = CurrentZoneIndex();
    univProgress.Save();
}

void BattleCoins::CreditPickUp(double score)
{
    currentScore = currentScore + score * Scaling::GetPerkValue(PerkType::MltplyBattleGain);
    ++coinsCombo;
}

void BattleCoins::InitializeCoinCombos()
{
    oldCombo = coinsCombo = 0;
    comboLife = 0;
}

// Must run once a frame. A pick-up renews the combo before the expiry test, so a coin taken in the
// last moment still saves it.
void BattleCoins::CountCoinCombos()
{
    if (coinsCombo > oldCombo)
        comboLife = coinComboDuration;
    if (comboLife < 0)
        coinsCombo = 0;
    comboLife -= Time::Delta();
    oldCombo = coinsCombo;
}

std::string BattleCoins::GetBattleCoinLabelText(const Label& label)
{
    const double value = PerkedBattleCoinValue();
    // A changed value is shown for a while; after that the label returns to the number of coins
    // held.
    if (std::exchange(prevBattleCoinValue, value) != value)
        coinValueDisplayingWait = coinValueDisplayingDuration;
    coinValueDisplayingWait -= Time::Delta();
    if (coinValueDisplayingWait > 0)
        return "@" + FormatNumber::NumberNamedText(value, label);
    return "x" + std::to_string(battleCoinNum);
}

double BattleCoins::PerkedBattleCoinValue()
{
    const double perkedValue =
        univProgress.highestScoreMultiplier_Univ * baseCoinValue * Scaling::GetPerkValue(PerkType::MltplyBonusGain);
    // The high score sets a floor: with multiplier 2 and perk 1 a coin would be worth 64, but a
    // high score of 2800 lifts it to 100.
    return std::max(perkedValue, highScore_Univ / coinsPerHighScore);
}

void BattleCoins::PayBattleCoins()
{
    // Emptying the count first means that a second call pays nothing.
    const int coins = std::exchange(battleCoinNum, 0);
    if (coins <= 0)
        return;
    const int rareCoins = LotRareCoinNumFrom(coins);
    // Winnings can exceed the coins put in, so the remainder is held at zero.
    const int fundCoins = std::max(0, coins - rareCoins);
    stats.totalNumberOfBattleCoins = SaturatedSum(stats.totalNumberOfBattleCoins, fundCoins);

    GameController::AddFundShownOnArrival(fundCoins * PerkedBattleCoinValue());
    // Payments add up here until they are shown, so several can share one animation.
    unshownFundCoins += fundCoins;
    if (rareCoins > 0) {
        // Winning a rare coin does not cost the player the battle coin's fund.
        Fund_Univ = Fund_Univ + rareCoins * PerkedBattleCoinValue();
        RareCoin::Add(rareCoins, RareCoin::STAT::DoubledDrop);
        QelAnalytic::CoinShop(CoinShopMenu::CATEGORY::Achv, "BonusInPlay", rareCoins);
        unshownRareCoins += rareCoins;
    }
    GameController::SaveFund();
    GameController::SaveStats();
}

// Taking the counts and zeroing them together keeps a payment from being animated twice.
void BattleCoins::ShowPaidBattleCoins()
{
    const Vec3 counter = battleCoinUI->Require<Rect>().WorldCenter();
    CoinVfx::Show(CoinVfx::COIN::FundCoin, std::exchange(unshownFundCoins, 0), counter, FundDisplayerWorldPos());
    if (const int rareCoins = std::exchange(unshownRareCoins, 0); rareCoins > 0)
        Vfx_ThrowRareCoinsToVault(rareCoins, counter);
}

int BattleCoins::LotRareCoinNumFrom(int n)
{
    // Without a new seed the lottery would follow from whatever seed was set last, such as the
    // repeatable one of PRNG_SetProgressBonusCoinNum.
    Random::Seed(UtilityTool::GetInitStateSeedFromDateTime());
    const float luck = Random::Value();
    // The first payout skips the bet and does not touch the vault's stock: 5 coins yield 2 rare
    // ones, and 8 or more yield 4.
    if (stats.totalNumberOfBattleCoins == 0)
        return std::min(mostFirstRareCoins, n / 2);

    const auto stake = static_cast<float>(RareCoin::WithdrawVaultTimerStock(ToInt(static_cast<float>(n) * betRate)));
    // Half the bets win up to twice the stake. With a stake of 4, no carry-over and luck 0.3,
    // winnings are 4.8, and the 0.8 is carried into the next bet. A losing bet resets the
    // carry-over to 0.
    const float winnings = luck < 0.5f ? luck * 4 * (stake + betCarryOver) : 0;
    betCarryOver = std::fmod(winnings, 1.0f);
    // A second toss either returns the stake with the winnings, 8.8 in that example, or doubles
    // the winnings and forfeits the stake, 9.6. After a losing bet these come to the stake or
    // nothing.
    return ToInt(Random::Value() > 0.5f ? stake + winnings : winnings * 2);
}

void BattleCoins::Vfx_ThrowRareCoinsToVault(int n, Vec3 start)
{
    CoinVfx::Show(CoinVfx::COIN::RareCoin, n, start, RareCoinDisplayerWorldPos());
}

void BattleCoins::ShowRarecoinUI_InBattle(float seconds)
{
    Instance->Run(ShowCounter(rareCoinNumUI, seconds));
}

void BattleCoins::UseSoulCoinUIInBattle(float seconds)
{
    // Chosen before the counter appears; ShowCounter later hides the object but does not switch
    // the currency back.
    RareCoin::SetCoinUI(RareCoin::CURRENCY::Soul);
    Instance->Run(ShowCounter(soulCoinUI, seconds));
}

} // namespace outgrow
