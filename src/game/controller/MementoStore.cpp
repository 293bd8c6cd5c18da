#include "game/controller/MementoStore.h"

#include "core/UtilityTool.h"
#include "economy/Inventory.h"
#include "game/GameController.h"
#include "universe/GenerateUniverse.h"

namespace outgrow {
namespace {

/// The list's first growth is a long step, so that it seldom has to be copied.
constexpr size_t minGrownLength = 1024;
constexpr size_t maxLength = Balance::MAX_MEMENTO_NUM;

std::optional<MementoList> ReadFromStringStore()
{
    const std::string text = StringStore::Get(SaveKeys::SAVED_SEEDS_KEY);
    if (text.empty())
        return {};
    auto list = FromJson<MementoList>(text);
    if (!list && StringStore::SetAside(SaveKeys::SAVED_SEEDS_KEY))
        return ReadFromStringStore();
    return list;
}

} // namespace

bool MementoStore::AddNewMementoSeedToPlayerPrefs(int seed, bool isIgnoringReceivedSeed)
{
    univProgress.isUnivCleared = true;
    univProgress.Save();
    if (!UtilityTool::IsCompetionDailyRunSeed(seed) && !IsNewMementoSeed(seed))
        return false;

    ++foundMementosNum;
    ExpandSeedDataCapacity();
    totalbattleTime_Univ += TimeSpan::FromSeconds(elapsedRealBattleTime);
    const float clearTime = std::max(static_cast<float>(totalbattleTime_Univ.TotalSeconds()), 0.0f);

    MementoSeed& memento = *LatestMementoSeed();
    if (receivedExternalSeed.seed == universeNumber_Univ) {
        if (!isIgnoringReceivedSeed)
            receivedExternalSeed.myClearTime = clearTime;
        memento = receivedExternalSeed;
    } else {
        memento = {.seed = seed,
                   .utcDateString = DateTime::UtcNow().ToPackedText(),
                   .myClearTime = clearTime,
                   .goalIndex = UtilityTool::GetGoalMsecIdFrom(seed)};
    }
    SaveMementoSeeds();

    ++stats.achievedMementos_RarityIndex.at(static_cast<size_t>(memento.GetRarity()));
    GameController::SaveStats();
    GameController::AddAndSavePerk_To_totalPerks_From(Inventory::PRNG_GetPerksInSeed(memento.seed, memento.goalIndex));
    GameController::ApplyTotalPerksToUniverse();
    generateUniv->AddLatestMementoSeedToCarryingData();
    return true;
}

bool MementoStore::IsNewMementoSeed(int seed)
{
    const auto holdsSeed = [seed](const MementoSeed& found) { return !found.IsBlank() && found.seed == seed; };
    return foundMementosNum == 0 || std::ranges::none_of(dataForSave.seeds, holdsSeed);
}

MementoSeed* MementoStore::LatestMementoSeed()
{
    return foundMementosNum > 0 ? &dataForSave.seeds.at(LatestMementoSeedIndex()) : nullptr;
}

void MementoStore::ExpandSeedDataCapacity()
{
    // The first memento is always the player's own.
    if (foundMementosNum == 1) {
        receivedExternalSeed = {};
        GameController::SaveTotalPerks();
    }
    std::vector<MementoSeed>& seeds = dataForSave.seeds;
    if (foundMementosNum > std::ssize(seeds))
        seeds.resize(Clamp(2 * seeds.size(), minGrownLength, maxLength));
}

void MementoStore::SaveMementoSeeds()
{
    Preferences::SetInt(SaveKeys::FOUND_MEMENTOS_KEY, foundMementosNum);
    StringStore::Set(SaveKeys::SAVED_SEEDS_KEY, ToJson(dataForSave));
    if (std::exchange(gameProgress.dataVersion, DATA_VERSION) != DATA_VERSION)
        GameController::SaveGameProgress();
    Preferences::Delete(SaveKeys::SAVED_SEEDS_KEY);
}

void MementoStore::LoadMementoSeeds()
{
    // Older versions kept the list among the preferences, and without goal zones.
    const auto olderCopy = Preferences::GetRecord<MementoList>(SaveKeys::SAVED_SEEDS_KEY);
    dataForSave = olderCopy ? *olderCopy : ReadFromStringStore().value_or(MementoList{});
    // A count that is missing or unreadable reads as -1, which the list then corrects. One that the list proves too
    // low is damage; one too high may as well be the truth about a list that was damaged, and stays.
    const int storedCount = Preferences::GetInt(SaveKeys::FOUND_MEMENTOS_KEY, -1);
    foundMementosNum = storedCount;
    RepairMementoList(dataForSave, foundMementosNum);
    if (foundMementosNum > storedCount)
        Preferences::SetAside(SaveKeys::FOUND_MEMENTOS_KEY);
    if (olderCopy && CorrectGoalIndexInMementoSeeds())
        SaveMementoSeeds();
}

void MementoStore::RepairMementoList(MementoList& list, int& foundCount)
{
    std::vector<MementoSeed>& seeds = list.seeds;
    seeds.resize(Clamp(seeds.size(), MementoList::initialLength, maxLength));
    for (MementoSeed& memento : seeds)
        memento.Repair();

    size_t filled = seeds.size();
    while (filled > 0 && seeds[filled - 1].IsBlank())
        --filled;
    // The list is the truth, since the count is written with it: only a full list, which is a ring, can hold fewer
    // than have been found.
    const int listed = static_cast<int>(filled);
    foundCount = filled < maxLength ? listed : std::max(foundCount, listed);
}

bool MementoStore::CorrectGoalIndexInMementoSeeds()
{
    bool hasCorrected = false;
    for (MementoSeed& memento : dataForSave.seeds) {
        if (memento.seed >= 0 && memento.goalIndex < 0) {
            memento.goalIndex = UtilityTool::GetGoalMsecIdFrom(memento.seed);
            hasCorrected = true;
        }
    }
    return hasCorrected;
}

} // namespace outgrow
