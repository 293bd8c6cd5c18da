#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The timed stocks, known elsewhere as `GiftTimer::GIFT_NAME`. A stock's number is its place in the saved list.
NAMED_ENUM(GiftName, NormalDice, PremiumDice, UltraDice, SendMessage, ChestSlot0, ChestSlot1, ChestSlot2, GiftAd,
           Skill0_SizeUp, Skill1_Hellfire, Skill2_SharpShooter, Skill3_ShadowClone, Skill4_GoldFinger, StartButton,
           None = 255);

constexpr int giftCount = 14;

/// One timed stock of permissions. The skills' stocks refill with battle time and the others by the clock. The field
/// names are the stored format.
struct Gift {
    GiftName id = GiftName::None;
    /// Minutes to a permission.
    float invervalMin = 0;
    /// When the running interval began, as a stored date.
    std::string giftLastTimeUTCString;
    /// Change it through `SetCurrentPermissions`.
    int stockedPermissions = 0;
    int maxStockedPermissionNum = 3;
    /// The portal levels that raise the maximum by one; 0 for a fixed maximum.
    int addMaxPerPpLv = 0;
    /// Its lock is gone, or its skill has been bought.
    bool isOpend = false;
    /// A skill's stock, which refills with battle time; set again from `id` at every load.
    bool isUpdatedInBattle = false;
    /// A newly opened skill has not seen a battle yet.
    bool isWaitingUpdate = false;
    // A refill by zone progress, which is switched off. The fields stay in the stored format.
    int openedMetasectorIndex = -1;
    int progressGiftInterval = 1;
    int addedProgressGiftNum = 0;
    bool isProgressGiftTextInitialized = false;
    /// The stored date has changed since it was last read.
    mutable bool isNewDate = false;
    /// Seconds of battle to a permission, and those counted so far.
    float battle_interval = 0;
    float battle_elapsed = 0;

    FIELDS(id, invervalMin, giftLastTimeUTCString, stockedPermissions, maxStockedPermissionNum, addMaxPerPpLv, isOpend,
           isUpdatedInBattle, isWaitingUpdate, openedMetasectorIndex, progressGiftInterval, addedProgressGiftNum,
           isProgressGiftTextInitialized, isNewDate, battle_interval, battle_elapsed)

    bool IsUpdatedInBattle() const { return id >= GiftName::Skill0_SizeUp && id <= GiftName::Skill4_GoldFinger; }

    int CurrentPermissions() const { return stockedPermissions; }
    /// Keeps between 0 and the maximum.
    void SetCurrentPermissions(int count);
    int CurrentMaxPermissionNum() const;
    bool HasStockMaxed() const { return stockedPermissions == CurrentMaxPermissionNum(); }

    DateTime LastUsed() const;
    void SetLastUsed(DateTime lastDate);
    /// To the next permission.
    TimeSpan LeftTimeSpan() const;

    /// Gives a newly opened skill its first charge.
    void PrepareSkill();
    void LevelUpBattleTimer(float intervalMin, int maxStock);
    void InitBattleTimer();
    void CountBattleTime(float seconds);

    /// Takes whatever makes no sense in a stored stock from the stock as it was designed.
    void Repair(const Gift& design);

private:
    /// The stored date, parsed when it last changed.
    mutable DateTime lastUsed;
};

} // namespace outgrow
