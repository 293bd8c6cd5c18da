#pragma once

#include "economy/MementoSeed.h"
#include "game/records/UnivProgress.h"

namespace outgrow {

/// An unfinished universe to come back to: its number, and what generating it again cannot give back. Known elsewhere
/// as `BookMarkUniverse::UnivData`.
struct Bookmark {
    bool hasBuilt = false;
    int univNumber = 0;
    std::string recordDateString;
    int earnedSoul = 0;
    int highestSectorIndex_Univ = 0;
    /// In seconds.
    double battleTime_Univ = 0;
    double earnedFund = 0;
    double highScore_Univ = 0;
    MementoSeed receivedSeed;
    UnivProgress univProgress;

    FIELDS(hasBuilt, univNumber, recordDateString, earnedSoul, highestSectorIndex_Univ, battleTime_Univ, earnedFund,
           highScore_Univ, receivedSeed, univProgress)
};

} // namespace outgrow
