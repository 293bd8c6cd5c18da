/*
 * Notes the universe last visited and the time of the latest ad, and mends loaded progress so that
 * its indices and counts are in range before others use them.
 */
#include "game/records/GameProgress.h"

#include "battle/BusterWeaponStock.h"

namespace outgrow {

void GameProgress::RecordVisitedUniv(int univNum, int highestZone)
{
    previousUnivNum = univNum;
    prevHighestZoneIndex = highestZone;
}

void GameProgress::SetLatestShowAdDate()
{
    latestShowAdDate_Utc_String = DateTime::UtcNow().ToPackedText();
}

void GameProgress::Repair()
{
    for (int* zone : {&reachedMetasectorIndex, &prevHighestZoneIndex})
        *zone = Clamp(*zone, 0, Balance::MAX_METASECTOR_INDEX);
    // `Unknown` itself is out of range too.
    if (languageIndex < 0 || languageIndex >= static_cast<int>(SystemLanguage::Unknown))
        languageIndex = 0;
    if (currentBusterWeaponIndex < 0 || currentBusterWeaponIndex >= BusterWeaponStock::kindCount)
        currentBusterWeaponIndex = 0;
    tutorial = Clamp(tutorial, TutorialProgress::None, TutorialProgress::Finished);
    moenizeIndex = std::max(moenizeIndex, 0);
    for (int& stock : busterWeaponStocks)
        stock = std::max(stock, 0);
    // Kind 0 is the fallback for a bad index above, so it keeps at least one in stock: 0 becomes
    // 1, and 5 stays 5.
    busterWeaponStocks[0] = std::max(busterWeaponStocks[0], 1);

    bookMark.highestSectorIndex_Univ = std::max(bookMark.highestSectorIndex_Univ, 0);
    bookMark.receivedSeed.Repair();
    bookMark.univProgress.Repair();
}

} // namespace outgrow
