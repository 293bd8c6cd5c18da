/*
 * Turns a shop entry's keys and fallback strings into the words and icon that a row displays. The
 * Localized methods each settle one piece, and the two word builders join these into the texts for
 * before and during a sale. `CopyParamsTo` hands both to the row at once, so the row can show
 * either.
 */
#include "economy/shop/ShopEntry.h"

#include "battle/BattleItemManager.h"
#include "economy/CoinShopCatalog.h"
#include "economy/PerkModel.h"
#include "story/DialogueManager.h"
#include "text/Dics.h"
#include "text/LanguageManager.h"

namespace outgrow {

namespace {

std::string OnSaleWord(const ShopEntry& entry)
{
    std::string name = entry.LocalizedName(true);
    if (entry.type == ShopItem::OnceInShpRnwl_RareCoin_Ad)
        name += " x" + std::to_string(DialogueManager::BonusFreeRareCoinNum);

    std::string description = entry.LocalizedDescription();
    // The perk is found by its distance from the first perk achievement, so those enum values must
    // stay consecutive and in the order of `PerkType`.
    if (const auto perk = PerkAskedBy(entry.type))
        description += PerkModel::GetPerkName(*perk);

    const std::string supplement = entry.LocalizedSupplement();
    return name + "\n<color=cyan><i>" + description + "</i></color>" +
           (supplement.empty() ? "" : "\n<color=white><i>" + supplement + "</i></color>");
}

// An ally stays a secret, while a skill or the harpoon shows its name above the hint. Other
// entries read as they do on sale, and the hint is dropped.
std::string PreSaleWord(const ShopEntry& entry, const std::string& hint)
{
    if (entry.IsFriendWeapon())
        return "???\n" + hint;
    if (entry.IsSkill() || entry.type == ShopItem::WeaponForGap1At3_Harpoon)
        return entry.LocalizedName(true) + "\n" + hint;
    return OnSaleWord(entry);
}

} // namespace

std::string ShopEntry::ItemSprite() const
{
    if (!IsSkill())
        return "Icons/" + std::string(icon);
    return BattleItemManager::Instance->GetDescription(BattleItemManager::ConvShopEnumToBattle(type))
        .skillIcon->Sprite();
}

std::string ShopEntry::LocalizedName(bool isShopName) const
{
    std::string name = LanguageManager::Get(nameKey);
    if (!IsBooster())
        return name;
    if (isShopName)
        return name + " +" + Boosters::PercentString(Boosters::EffectOf(type));
    return Boosters::IsExtra(type) ? "EXTRA " + name : name;
}

std::string ShopEntry::LocalizedDescription() const
{
    // An ally is described by its zone's name, even if it has a description key.
    if (IsFriendWeapon())
        return Dics::MetasectorName(locationMsecIndex);
    return descKey == WORD_KEY::__none ? std::string(description) : LanguageManager::Get(descKey);
}

std::string ShopEntry::LocalizedSupplement() const
{
    if (supplementKey == WORD_KEY::__none)
        return std::string(supplement);
    const std::string text = LanguageManager::Get(supplementKey);
    // Just a supplement that comes from a key gets the word for permanent; a literal one is
    // returned as it stands.
    return IsFriendWeapon() ? LanguageManager::Get(WORD_KEY::cc_permanent) + " " + text : text;
}

void ShopEntry::CopyParamsTo(CoinShopCatalog& csc, const std::string& preSaleStr) const
{
    csc.Fill(*this, PreSaleWord(*this, preSaleStr), OnSaleWord(*this));
}

} // namespace outgrow
