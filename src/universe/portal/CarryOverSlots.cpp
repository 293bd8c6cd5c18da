/*
 * Works out the free power-up levels that a new universe starts with, and keeps the list of
 * mementos they come from. The slots hold no levels, only a place in the memento list and a goal;
 * the levels are derived again from the universe's number whenever they are needed. Whatever
 * changes the slots, other than loading a stored record, also saves them.
 */
#include "universe/portal/CarryOverSlots.h"

#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "results/DailyPlay.h"

namespace outgrow {
namespace {

using CarryingData = CarryOverSlots::CarryingData;

/// The memento list is a ring.
int InMementoList(int index)
{
    // In C++ the remainder keeps the sign of the dividend, so the length is added: index -1 in a
    // list of 10 gives 9. The list must have an entry, as its length is the divisor.
    const auto length = static_cast<int>(GameController::dataForSave.seeds.size());
    return (index % length + length) % length;
}

CarryingData SlotFor(int mementoIndex)
{
    const int index = InMementoList(mementoIndex);
    return {index, GameController::dataForSave.seeds[index].goalIndex};
}

int FillableSlotCount()
{
    return std::min(CarryOverSlots::SlotCount(), GameController::foundMementosNum);
}

} // namespace

int CarryOverSlots::SlotCount()
{
    return Clamp(ToInt(GameController::GetPerkValue(PerkType::CarryOverPower)), 0, Balance::MAX_MEMENTO_NUM);
}

CarryOvers CarryOverSlots::GetCarryOverValueFromUniverseNumber(int univNum, int zoneIndex)
{
    CarryOvers levels;
    // The end is exclusive: a zoneIndex of 3 counts zones 0, 1 and 2, and 0 gives no levels. A
    // negative channel means that the zone adds nothing.
    for (int zone = 0; zone < std::min(zoneIndex, Balance::MAX_METASECTOR_INDEX + 1); ++zone) {
        const int channel =
            UtilityTool::PRNG_GetCarryOverPowTypeInInt(zone, univNum, zoneIndex / Balance::RARITY_BORDER);
        if (channel >= 0)
            ++levels.pows.at(channel);
    }
    return levels;
}

CarryOvers CarryOverSlots::GetCurrentUniverseProgressCarryOvers()
{
    const int zone =
        std::min(GameController::HighestMetaSectorIndex_Univ(), GameController::goalMetasectorIndex_Univ.Get());
    return GetCarryOverValueFromUniverseNumber(GameController::universeNumber_Univ, zone);
}

CarryOvers CarryOverSlots::GetHistoricalCarryOvers()
{
    CarryOvers levels;
    for (const CarryingData& slot : carrying.data) {
        // A blank slot's index of -1 wraps to the last entry, so the look-up stays inside the
        // list, and the test below then drops it.
        const MementoSeed& memento = GameController::dataForSave.seeds[InMementoList(slot.saveDataIndex)];
        if (slot.IsBlank() || memento.IsBlank())
            continue;
        const int goal = UtilityTool::GetGoalMsecIdFrom(memento.seed);
        levels = levels.Add(GetCarryOverValueFromUniverseNumber(memento.seed, goal));
    }
    return levels;
}

CarryOvers CarryOverSlots::EarnedInPreviousUniverse(bool hasClearedPrevUniv)
{
    const GameProgress& progress = GameController::gameProgress;
    return GetCarryOverValueFromUniverseNumber(progress.previousUnivNum,
                                               hasClearedPrevUniv ? progress.prevHighestZoneIndex : 0);
}

CarryOvers CarryOverSlots::StartingLevels()
{
    if (DailyPlay::CurrentRunType() == DailyPlay::RunType::CommonFighter)
        return DailyPlay::PRNG_GetCarryOvers(GameController::universeNumber_Univ);
    return GetHistoricalCarryOvers();
}

void CarryOverSlots::AddLatestMementoSeedToCarryingData()
{
    std::vector<CarryingData>& slots = carrying.data;
    if (std::ssize(slots) < FillableSlotCount())
        slots.resize(FillableSlotCount());

    // A blank slot has the lowest goal of all.
    const auto weakest = std::ranges::min_element(slots, {}, &CarryingData::goalIndex);
    const CarryingData latest = SlotFor(GameController::LatestMementoSeedIndex());
    // With goals 12, 7 and 9, a latest goal of 8 replaces the 7, while another 7 changes nothing.
    // Growing the list first lets a blank slot be filled before a real one is given up.
    if (weakest != slots.end() && weakest->goalIndex < latest.goalIndex)
        *weakest = latest;
    SaveCarryingData();
}

void CarryOverSlots::LoadCarryingData()
{
    const auto stored = Preferences::GetRecord<SavingCarryOvers>(CARRY_DATA_KEY);
    if (stored && std::ranges::none_of(stored->data, &CarryingData::IsBlank))
        carrying = *stored;
    else
        InitializeCarryingData();
}

void CarryOverSlots::InitializeCarryingData()
{
    carrying.data.assign(SlotCount(), {});
    for (int i = 0; i < FillableSlotCount(); ++i)
        carrying.data[i] = SlotFor(GameController::LatestMementoSeedIndex() - i);
    SaveCarryingData();
}

void CarryOverSlots::Receive(const SavingCarryOvers& record)
{
    carrying = record;
    SaveCarryingData();
}

void CarryOverSlots::CarryOverToNextUniverse()
{
    // The levels are added to those already there, so this must run just once for each universe.
    const CarryOvers levels = StartingLevels();
    for (const POW_TYPE type : allPowTypes)
        GameController::myPow_Unv[type].level += levels.pows[type];
}

} // namespace outgrow
