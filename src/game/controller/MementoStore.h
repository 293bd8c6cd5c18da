#pragma once

#include "game/controller/ControllerState.h"

namespace outgrow {

/// The controller's list of found mementos. Once it is full, the newest overwrite the oldest.
class MementoStore : public ControllerState {
public:
    static constexpr int DATA_VERSION = 2;

    /// Marks the universe cleared and keeps its memento. False when the player has that memento already.
    static bool AddNewMementoSeedToPlayerPrefs(int seed, bool isIgnoringReceivedSeed = false);
    static bool IsNewMementoSeed(int seed);
    /// -1 while there is none.
    static int LatestMementoSeedIndex() { return (foundMementosNum - 1) % Balance::MAX_MEMENTO_NUM; }
    /// None before the first is found.
    static MementoSeed* LatestMementoSeed();

    static void SaveMementoSeeds();
    static void LoadMementoSeeds();
    static void RepairMementoList(MementoList& list, int& foundCount);

private:
    static void ExpandSeedDataCapacity();
    static bool CorrectGoalIndexInMementoSeeds();
};

} // namespace outgrow
