/*
 * Keeps the help mode switch and the list of help texts, and raises isAllHelpFinished once every
 * listed text has been displayed.
 */
#include "story/HelpManager.h"

#include "audio/AudioManager.h"
#include "economy/shop/ShopLedger.h"
#include "story/help/HelpMessage.h"

namespace outgrow {

REGISTER_COMPONENT(HelpManager);
REGISTER_OPERATION(HelpManager, ToggleHelpMode);
REGISTER_PROBES(HelpManager::isHelpMode);

void HelpManager::Awake()
{
    Instance = this;
    isAllHelpFinished = false;
    // The flag is static and outlives the component, so it is reset here together with the sign's
    // colour.
    SetHelpMode(false);
}

void HelpManager::ToggleHelpMode()
{
    SetHelpMode(!isHelpMode);
    AudioManager::PlaySE("randomize_10");
}

void HelpManager::SetHelpMode(bool isOn)
{
    isHelpMode = isOn;
    session += isOn ? 1 : 0;
    helpSign->SetColor(isOn ? Color::green : Color::white);
}

void HelpManager::UpdateList()
{
    // Destroyed elements must go first, because the check below dereferences every entry.
    std::erase_if(list, [](const Ref<HelpMessage>& element) { return !element; });
    if (ShopLedger::IsPurchased(ShopItem::Achieve186_ReadAllHelp) ||
        !std::ranges::all_of(list, [](const Ref<HelpMessage>& element) { return element->HasDisplayed(); }))
        return;
    isAllHelpFinished = true;
    AudioManager::PlaySE("jingle_item03");
}

} // namespace outgrow
