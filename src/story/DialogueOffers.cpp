#include "story/DialogueManager.h"

namespace outgrow {

// TODO(services): the offers and the video sequence. `Open` has hidden the board and the skip button by now.

void DialogueManager::InitializeViewAds(TYPE /*type*/)
{
    adStatus = AD_STATUS::None;
}

void DialogueManager::ShowMobileAds(TYPE /*rewardType*/)
{
    adStatus = AD_STATUS::EndAdMode;
    EndAds();
}

void DialogueManager::EndAds()
{
    End();
}

void DialogueManager::PressBuyAd() {}

// TODO(services): ask the video service.
bool DialogueManager::IsAnyAdAvailable()
{
    return false;
}

void DialogueManager::ReportAd(bool hasPurchased)
{
    SetBuyAdComboCount(buyAdComboCount + (hasPurchased ? 1 : -1));
    isADsPurchasedByCoin = hasPurchased;
}

void DialogueManager::PushAd(bool /*isIdle*/) {}

} // namespace outgrow
