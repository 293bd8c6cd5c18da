#pragma once

#include "economy/Rarity.h"

namespace outgrow {

/// What is saved of the preparation screen's target, known elsewhere as `IdleEnemy::SaveData`.
struct IdleEnemyData {
    enum class STATE { None, ShowUp, Exiting };

    /// The share of the stock that is kept back for the destroying shot.
    static constexpr double lastShotBonusRate = 0.25;

    Rarity rarity = Rarity::R0None;
    int bornSector = 0;
    double initHp = 0;
    double currentHp = 0;
    double initScoreStock = 0;
    /// Fund that it has not paid out yet.
    double currentScoreStock = 0;
    bool hasDroppedAdsCoin = false;
    std::string saveDateUtcString;
    STATE state = STATE::None;
    /// Earned while the game was away, and waiting to be collected.
    double idleFund = 0;

    FIELDS(rarity, bornSector, initHp, currentHp, initScoreStock, currentScoreStock, hasDroppedAdsCoin,
           saveDateUtcString, state, idleFund)
};

} // namespace outgrow
