#pragma once

#include "economy/Rarity.h"
#include "universe/Balance.h"

namespace outgrow {

/// All that is kept of a memento; its body, name and perks are rebuilt from the seed. Times are seconds of battle, and
/// -1 stands for "none" throughout.
struct MementoSeed {
    /// The universe's number.
    int seed = -1;
    std::string utcDateString = DateTime().ToPackedText();
    std::string senderName;
    /// It came from another player, whose clear time has not been beaten yet.
    bool isReceived = false;
    float senderClearTime = -1;
    float myClearTime = -1;
    /// The earlier holders, most recent first.
    std::array<float, 8> othersCleartime{-1, -1, -1, -1, -1, -1, -1, -1};
    int goalIndex = -1;
    int mySoul = -1;

    FIELDS(seed, utcDateString, senderName, isReceived, senderClearTime, myClearTime, othersCleartime, goalIndex,
           mySoul)

    bool IsBlank() const { return seed == -1; }
    Rarity GetRarity() const { return static_cast<Rarity>(goalIndex / Balance::RARITY_BORDER); }

    /// Brings a record that came from the disk or from another player within the game's limits.
    void Repair();
};

} // namespace outgrow
