#pragma once

#include "economy/MementoSeed.h"

namespace outgrow {

/// The player's battle time in a universe, against that of the friend who sent it and of those who held it before.
struct ClearTimeRanking {
    /// Blank when nobody sent the universe.
    MementoSeed gift;
    /// In seconds.
    float myTime = 0;
    bool isCleared = false;

    static ClearTimeRanking OfCurrentUniverse();

    /// From 1. A tie goes to whoever was there first.
    int MyRank() const;
    bool IsSenderRecordBeaten() const { return isCleared && MyRank() == 1; }
    std::string Text(int fontSize) const;

private:
    std::string MyRecord(int fontSize) const;
    std::string SenderRecord(int fontSize) const;
    std::string OtherRecords(int fontSize) const;
};

} // namespace outgrow
