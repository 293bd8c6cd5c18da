#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The game's two own currencies: rare coins, which last for good, and souls, which belong to one universe. Every
/// change is booked, shown and saved here. Nothing tests the balance, so a spender asks `Num` first.
class RareCoin : public Behaviour {
    COMPONENT(RareCoin, Behaviour)

    NAMED_MEMBER_ENUM(CURRENCY, RareCoin, Soul);
    /// What `Num` reads, and what `Add` books a change under. The two totals can only be read.
    NAMED_MEMBER_ENUM(STAT, Current, TotalIncome, Purchased, UsedTotal, Achieved, UsedToBuyRefunfableAd, FreeAdCoin,
                      Dropped, DoubledDrop);

    /// One currency's balance and statistics, in which spending keeps its minus sign. The field names are the stored
    /// format.
    struct Vault {
        int coinNum = 0;
        int incomeTotal = 0;
        int purchasedTotal = 0;
        int achievedNum = 0;
        int usedTotal = 0;
        int usedToBuyAd = 0;
        /// The reservoir from which rare coins drop in battle. It fills with battle time.
        int rareCoin_timerStock = 0;
        /// The player's total battle time when the reservoir last rose.
        double prevStockAddingTime_Second = 0;
        CURRENCY currencyType = CURRENCY::RareCoin;
        int bonusIncome = 0;
        int dropped = 0;
        int doubledDrop = 0;

        FIELDS(coinNum, incomeTotal, purchasedTotal, achievedNum, usedTotal, usedToBuyAd, rareCoin_timerStock,
               prevStockAddingTime_Second, currencyType, bonusIncome, dropped, doubledDrop)
    };

    /// For reading; only this class changes them.
    static Vault vault;
    static Vault soulChamber;

    static void Add(CURRENCY currency, int diff, STAT how);
    static void Add(int diff, STAT how = STAT::Current) { Add(CURRENCY::RareCoin, diff, how); }
    static int Num(CURRENCY currency, STAT stat);
    static int Num(STAT stat) { return Num(CURRENCY::RareCoin, stat); }
    /// Takes up to `n` coins from the reservoir, or none while it is low. The caller pays them out.
    static int WithdrawVaultTimerStock(int n);

    /// Empties the chamber for a new universe. The souls left in it count as used.
    static void SetUpSoulChamber_Univ();
    static void RestoreBookMarkedSoul(int soulNum);

    /// For backups: 0 is the rare-coin vault, and any other `id` the soul chamber.
    static Vault Bundle(int id) { return id == 0 ? vault : soulChamber; }
    static void Receive(int id, const Vault& v);

    /// What the counters show, on their way to the balances.
    static inline int displayingRareCoinNum = 0;
    static int DisplayingSoulCoinNum() { return displayingSoulCoinNum; }
    static void SetDisplayingSoulCoinNum(int number);
    static void AnimateSoulCoinNum(int addNum);
    /// The souls that were used before this universe.
    static std::string DisplayingExcitedSoulNumString();
    /// Shows the counter of that currency in place of the other.
    static void SetCoinUI(CURRENCY currency);

    void Awake() override;

private:
    static Vault& VaultOf(CURRENCY currency) { return currency == CURRENCY::Soul ? soulChamber : vault; }
    static void Save_Currency(CURRENCY currency);
    static void Load(CURRENCY currency);
    static Routine RarecoinStockTimer();
    static Routine CountRareCoins(int startNum, int targetNum);
    void ChangeDisplayingRareCoinNum(int startNum, int targetNum);

    static inline Ref<RareCoin> Instance;
    static inline int displayingSoulCoinNum = 0;

    RoutineHandle counting;
};

} // namespace outgrow
