#pragma once

#include "economy/GiftTimer.h"

namespace outgrow {

/// The portal screen, and the one place where a universe number becomes the running universe.
class GenerateUniverse : public Behaviour {
    COMPONENT(GenerateUniverse, Behaviour)

    // Generation (GenerateUniverse.cpp)

    /// The timed stock whose permission has paid for a portal, if any.
    using SpentStock = std::optional<GiftTimer::GIFT_NAME>;

    /// From the choice of a universe until its effect has ended, or the player has thought better of it.
    bool isGeneratingNewUniverse = false;

    /// Asks before an unfinished universe is left, shows its result, and then generates universe `seed`.
    void GenerateAfterResult(int seed, SpentStock myTimer = {}) { Run(LeaveUniverse(seed, myTimer)); }
    /// The dialog's answer.
    void ConfirmToLeaveUniverse(bool isYes) { confirmToLeave = isYes ? CONFIRM_LEAVE::Yes : CONFIRM_LEAVE::Cancel; }
    /// The portal screen must be open; the effect closes it.
    void GenerateNewUniverse(int seed);
    void EraseReceivedSeed();

    // TODO(portals): the carry-overs.
    void AddLatestMementoSeedToCarryingData() {}

private:
    enum class CONFIRM_LEAVE { None, Yes, Cancel };

    Routine LeaveUniverse(int seed, SpentStock myTimer);
    void DoCancel(SpentStock myTimer);
    void BuildUpNewUniverseAfterGeneration();
    Routine GeneratingUnivFX(int seed);

    // TODO(portals): the carry-overs.
    void SetUpCarryOverPowImages() {}
    void CarryOverToNextUniverse() {}

    CONFIRM_LEAVE confirmToLeave = CONFIRM_LEAVE::None;
};

} // namespace outgrow
