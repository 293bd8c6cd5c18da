#pragma once

#include "battle/ItemType.h"
#include "core/Engine.h"

namespace outgrow {

class BossContainer;

/// A boss's fall, from the blast to the next zone: it takes the other enemies with it and pays the souls for a first
/// kill. After the goal zone's boss it hands over the universe's memento and ends the battle.
class BossDestruct : public Behaviour {
    COMPONENT(BossDestruct, Behaviour, textLabelPos, moe_textLabelPos)

    /// The goal boss's cage.
    Ref<BossContainer> cage;
    float deadBossScaleMag = 1;

    /// The souls for a zone's first kill, before the streak.
    static int GetEchoingSoulNum(int zone);
    /// A carry-over for a power-up's number, or a booster for -1 to -3.
    static ItemType GetItemTypeFromPowType_int(int channel);
    /// How many souls of each size stand for `souls`: their total, then the ones, the tens and so on.
    static std::vector<int> GetSoulNumsArray(int souls);

    void Start() override { Run(Destruct()); }

private:
    // The fall (BossDestruct.cpp)
    Routine Destruct();
    Routine ExplodeAllEnemies(float delay);
    void GetBossFirstKillReward();
    void DropCarryOver() const;
    void SpawnSouls(int souls);
    Routine SpawnSoul(float delay, int id, int digit);

    // After the goal zone's boss (BossDestructGoal.cpp)
    Routine GoalReward();
    Routine HarpoonLottery();
    Routine RescuePrincess();
    Routine PresentMemento();

    /// Where a reward's caption goes on the battle canvas, without and with the princess's picture.
    Vec3 textLabelPos{0, 96, -408};
    Vec3 moe_textLabelPos{0, -30, -408};
};

} // namespace outgrow
