/*
 * Books changes to the rare coins and the souls, each kept in its own `Vault` and stored
 * enciphered under its own key. A change goes through `Add`, which starts the counter's animation
 * from the old balance, books the amount and saves. `Awake` has to run before the first change,
 * because it loads both vaults and sets the `Instance` on which the animations run. Beside that, a
 * routine turns battle time into a stock of rare coins, which `WithdrawVaultTimerStock` hands out.
 */
#include "economy/RareCoin.h"

#include "game/GameController.h"
#include "text/FormatNumber.h"

namespace outgrow {

RareCoin::Vault RareCoin::vault;
RareCoin::Vault RareCoin::soulChamber{.currencyType = CURRENCY::Soul};

REGISTER_COMPONENT(RareCoin);
REGISTER_PROBES(RareCoin::vault, RareCoin::soulChamber, RareCoin::displayingRareCoinNum);

namespace {

using Vault = RareCoin::Vault;

constexpr double stockPerHour_BattleTime = 25;
/// The reservoir pays nothing until it holds this many coins, plus up to three more that depend on the universe.
constexpr int leastStockToPay = 3;
constexpr int stockToPaySpread = 4;

// The three `FT` values are multiplied by `GameController::FadeTime()`, so they are shares of a
// fade and not seconds.
constexpr float countingDelayFT = 0.5f;
constexpr float rareCoinCountingFT = 1.5f;
constexpr float soulCountingFT = 2;
constexpr float frameSeconds = 1.0f / 60;
constexpr int mostSoulsInPlainDigits = 9999;

/// By `STAT`.
constexpr std::array statistics{&Vault::coinNum,     &Vault::incomeTotal, &Vault::purchasedTotal,
                                &Vault::usedTotal,   &Vault::achievedNum, &Vault::usedToBuyAd,
                                &Vault::bonusIncome, &Vault::dropped,     &Vault::doubledDrop};

/// An unknown statistic stands for the balance.
int Vault::* FieldOf(RareCoin::STAT stat)
{
    // A negative value turns into a huge index here, so the one comparison below catches it too.
    // The table must keep the order of `STAT`.
    const auto index = static_cast<size_t>(stat);
    return index < statistics.size() ? statistics[index] : &Vault::coinNum;
}

std::string KeyOf(RareCoin::CURRENCY currency)
{
    // The enumerator's name is part of the storage key, so renaming a currency would leave its
    // saved vault unread.
    return std::string(NameOf(currency)) + "_KEY";
}

} // namespace

void RareCoin::Awake()
{
    Instance = this;
    Load(CURRENCY::RareCoin);
    Load(CURRENCY::Soul);
    // The stock timer compares against the stored refill time at once, so the vaults have to be
    // loaded before it starts.
    Run(RarecoinStockTimer());
    displayingRareCoinNum = vault.coinNum;
    SetDisplayingSoulCoinNum(soulChamber.coinNum);
}

void RareCoin::Add(CURRENCY currency, int diff, STAT how)
{
    Vault& target = VaultOf(currency);
    const auto book = [diff](int& sum) { sum = SaturatedSum(sum, diff); };

    // The animations come before the booking because both start from the balance as it was. A zero
    // change moves no counter.
    if (diff != 0 && currency == CURRENCY::Soul)
        AnimateSoulCoinNum(diff);
    else if (diff != 0)
        Instance->ChangeDisplayingRareCoinNum(target.coinNum, SaturatedSum(target.coinNum, diff));

    book(target.coinNum);
    // Spending is added with its sign: 30 coins spent under `UsedToBuyRefunfableAd` from 100 leave
    // `coinNum` at 70 and lower both `usedTotal` and `usedToBuyAd` by 30.
    book(diff > 0 ? target.incomeTotal : target.usedTotal);
    // The totals were booked above, so naming one as the reason would count it twice. The warning
    // doesn't undo the change: balance and total stay booked, and the save follows.
    if (how == STAT::TotalIncome || how == STAT::UsedTotal || how > STAT::DoubledDrop)
        Log::Warning("STAT NotSupported in AddMethod");
    else if (how > STAT::Current)
        book(target.*FieldOf(how));
    Save_Currency(currency);
}

int RareCoin::Num(CURRENCY currency, STAT stat)
{
    return VaultOf(currency).*FieldOf(stat);
}

Routine RareCoin::RarecoinStockTimer()
{
    constexpr double secondsPerCoin = 3600 / stockPerHour_BattleTime;
    // The wait stands in the loop's step, so `continue` also waits for the next frame.
    for (;; co_await NextFrame()) {
        const double battleSeconds = GameController::statTotalBattleTime.TotalSeconds();
        const double sinceRefill = battleSeconds - vault.prevStockAddingTime_Second;
        // Time spent in a battle is credited once the battle is over. At 25 coins an hour a coin
        // takes 144 seconds, so 300 seconds since the last refill add 2 coins.
        if (GameController::gameState == GAME_STATE::Battle || sinceRefill <= secondsPerCoin)
            continue;
        vault.rareCoin_timerStock = SaturatedSum(vault.rareCoin_timerStock, ToInt(sinceRefill / secondsPerCoin));
        vault.prevStockAddingTime_Second = battleSeconds;
        Save_Currency(CURRENCY::RareCoin);
    }
}

int RareCoin::WithdrawVaultTimerStock(int n)
{
    int& stock = vault.rareCoin_timerStock;
    // In universe 6 the threshold is 6 % 4 + 3 = 5. With 7 in stock, a request for 10 gets 7,
    // while a stock of 4 gives nothing.
    if (stock < GameController::universeNumber_Univ % stockToPaySpread + leastStockToPay)
        return 0;
    const int taken = Clamp(n, 0, stock);
    stock -= taken;
    Save_Currency(CURRENCY::RareCoin);
    return taken;
}

void RareCoin::SetUpSoulChamber_Univ()
{
    // This needs the old balance, so it precedes the reset. With 40 souls left, a `usedTotal` of
    // -100 becomes -140. The negation is done in 64 bits because the lowest int has no positive
    // counterpart.
    soulChamber.usedTotal = SaturatedSum(soulChamber.usedTotal, -int64_t{soulChamber.coinNum});
    soulChamber.coinNum = soulChamber.achievedNum = soulChamber.usedToBuyAd = 0;
    Save_Currency(CURRENCY::Soul);
    SetDisplayingSoulCoinNum(0);
}

void RareCoin::RestoreBookMarkedSoul(int soulNum)
{
    soulChamber.coinNum = soulChamber.achievedNum = soulNum;
    soulChamber.usedTotal = SaturatedSum(soulChamber.usedTotal, -int64_t{soulNum});
    Save_Currency(CURRENCY::Soul);
    SetDisplayingSoulCoinNum(soulNum);
}

void RareCoin::Receive(int id, const Vault& v)
{
    const CURRENCY currency = id == 0 ? CURRENCY::RareCoin : CURRENCY::Soul;
    VaultOf(currency) = v;
    Save_Currency(currency);
}

void RareCoin::Save_Currency(CURRENCY currency)
{
    Preferences::SetRecord(KeyOf(currency), VaultOf(currency), Preferences::Form::Enciphered);
}

void RareCoin::Load(CURRENCY currency)
{
    Vault& target = VaultOf(currency);
    target = Preferences::GetRecord<Vault>(KeyOf(currency), Preferences::Form::Enciphered).value_or(Vault{});
    // A fresh `Vault` says `RareCoin`, so a soul chamber with no saved record would otherwise
    // carry the wrong type.
    target.currencyType = currency;
}

void RareCoin::ChangeDisplayingRareCoinNum(int startNum, int targetNum)
{
    // Two counts running together would both write `displayingRareCoinNum`.
    counting.Stop();
    counting = Run(CountRareCoins(startNum, targetNum));
}

Routine RareCoin::CountRareCoins(int startNum, int targetNum)
{
    co_await Seconds(GameController::FadeTime() * countingDelayFT);
    const int step = targetNum < startNum ? -1 : 1;
    const int64_t count = std::abs(int64_t{targetNum} - startNum);
    // The first number appears at once, so 11 steps have 10 gaps of 0.15 fades each, 1.5 in total.
    // A single step has no gap, and the test avoids dividing by zero.
    const float stepFT = count > 1 ? rareCoinCountingFT / static_cast<float>(count - 1) : 1;
    const float stepSeconds = GameController::FadeTime() * stepFT;
    // A count cut short leaves the counter part-way, so each count starts from its own first number.
    displayingRareCoinNum = startNum;
    while (displayingRareCoinNum != targetNum) {
        displayingRareCoinNum += step;
        // A wait lasts at least until the next frame, so a large change takes longer than the
        // planned 1.5 fades.
        co_await (stepSeconds > frameSeconds ? Seconds(stepSeconds) : NextFrame());
    }
}

void RareCoin::SetDisplayingSoulCoinNum(int number)
{
    displayingSoulCoinNum = number;
    GameController::soulCoinNumLabel->SetText("x" + std::to_string(number));
}

void RareCoin::AnimateSoulCoinNum(int addNum)
{
    const int balance = soulChamber.coinNum;
    SetDisplayingSoulCoinNum(balance);
    Tweens::Value(Instance, balance, SaturatedSum(balance, addNum), GameController::FadeTime() * soulCountingFT,
                  SetDisplayingSoulCoinNum);
}

std::string RareCoin::DisplayingExcitedSoulNumString()
{
    // Spending booked as `UsedToBuyRefunfableAd` is in both fields and cancels out: -30 - (-150)
    // gives 120.
    const int used = SaturatedSum(soulChamber.usedToBuyAd, -int64_t{soulChamber.usedTotal});
    return used > mostSoulsInPlainDigits ? FormatNumber::NumberNamedText(used) : std::to_string(used);
}

void RareCoin::SetCoinUI(CURRENCY currency)
{
    GameController::rareCoinNumUI->SetActive(currency == CURRENCY::RareCoin);
    GameController::soulCoinUI->SetActive(currency == CURRENCY::Soul);
}

} // namespace outgrow
