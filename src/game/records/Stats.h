/*
 * Holds running totals as plain numbers that start at zero, together with the field list through
 * which they are stored.
 */
#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The saved statistics. Its field names are the stored format; those ending in `_Univ` start again in each universe.
struct Stats {
    /// 0 marks a first launch.
    int numberOfBattles = 0;
    int battles_Univ = 0;
    int enemiesYouDestroyed = 0;
    // A double carries sums far beyond the limit of an int, about 2.1 billion, but counts whole
    // numbers exactly only up to 2^53.
    double fundYouEarned = 0;
    int coinBoxAppeared = 0;
    int totalNumberOfBattleCoins = 0;
    int giftAdItemNum = 0;
    int portalsEntered = 0;
    double fundEarned_Univ = 0;
    int enemiesDestroyed_Univ = 0;
    std::array<int, 32> achievedMementos_RarityIndex{};
    int bossesDestroyed = 0;
    int shareCount = 0;
    int openedGiftBoxes = 0;
    int bonusFundOpened = 0;
    int coinBoxDestroyedNum = 0;
    int dailyUnivSame_tried = 0;
    int dailyUnivSame_Cleared = 0;
    int dailyUnivOpenweight_tried = 0;
    int dailyUnivOpenweight_cleared = 0;
    int giftAdByTimer = 0;
    int watchedPlayFeeAdCount = 0;
    int tapFireCount = 0;
    double maxDPS = 0;
    int returnHomeCount = 0;

    // This list repeats the members above in the same order. A member that is added, renamed or
    // removed there needs the same change here, and a new name becomes part of the stored format.
    FIELDS(numberOfBattles, battles_Univ, enemiesYouDestroyed, fundYouEarned, coinBoxAppeared, totalNumberOfBattleCoins,
           giftAdItemNum, portalsEntered, fundEarned_Univ, enemiesDestroyed_Univ, achievedMementos_RarityIndex,
           bossesDestroyed, shareCount, openedGiftBoxes, bonusFundOpened, coinBoxDestroyedNum, dailyUnivSame_tried,
           dailyUnivSame_Cleared, dailyUnivOpenweight_tried, dailyUnivOpenweight_cleared, giftAdByTimer,
           watchedPlayFeeAdCount, tapFireCount, maxDPS, returnHomeCount)
};

} // namespace outgrow
