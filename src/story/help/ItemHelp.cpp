#include "story/help/ItemHelp.h"

#include "core/UtilityTool.h"
#include "economy/CoinShopMenu.h"
#include "economy/PerkModel.h"
#include "game/GameController.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(ItemHelp);
REGISTER_OPERATION(ItemHelp, PressCategoryButton);

namespace {

using enum WORD_KEY;
using IHELP = ItemHelp::IHELP;

constexpr float openTabAlpha = 0.5f;
constexpr auto unknownPerkTitle = R"(<color=yellow>???</color>)";

struct Description {
    WORD_KEY firstLine;
    WORD_KEY secondLine = __none;

    std::string Text() const
    {
        return LanguageManager::Get(firstLine) + (secondLine == __none ? "" : "\n" + LanguageManager::Get(secondLine));
    }
};

struct Entry {
    WORD_KEY title;
    Description description;
};

const std::map<IHELP, Entry> battleEntries{
    {IHELP::Score, {controlHelp_Score_ttl, {controlHelp_Score}}},
    {IHELP::FireRateUp, {controlHelp_FireRateUp_ttl, {controlHelp_FireRateUp}}},
    {IHELP::SizeUp, {controlHelp_SizeUp_ttl, {controlHelp_ItemPowUp}}},
    {IHELP::ShotPowUp, {controlHelp_ShotPowUp_ttl, {controlHelp_ItemPowUp}}},
    {IHELP::WeaponUp, {controlHelp_WeaponUp_ttl, {controlHelp_ItemPowUp}}},
    {IHELP::TimeExtend, {controlHelp_TimeExtend_ttl, {controlHelp_TimeExtend}}},
    {IHELP::BattleCoin, {controlHelp_BattleCoin_ttl, {controlHelp_BattleCoin}}},
    {IHELP::ShopRenewal, {controlHelp_ShopRenewal_ttl, {controlHelp_ShopRenewal_0, controlHelp_ShopRenewal_1}}},
    {IHELP::RareCoin, {_rarecoin, {controlHelp_RareCoin}}},
    {IHELP::SoulCoin, {_soul, {controlHelp_SoulCoin0, controlHelp_SoulCoin1}}},
    {IHELP::Cntrl_Bomb, {controlHelp_Bomb_ttl, {controlHelp_Bomb, controlHelp_Bomb_1}}},
    {IHELP::Cntrl_BusterWeapon, {controlHelp_Buster_ttl, {controlHelp_Buster, controlHelp_Buster_1}}},
    {IHELP::Cntrl_Slide, {tuto_btl_slide_ttl, {tuto_btl_slide}}},
    {IHELP::Cntrl_TouchFire, {tuto_btl_tapFire_ttl, {tuto_btl_tapFire}}},
    {IHELP::Cntrl_Flick, {tuto_flick_ttl, {tuto_flick}}},
};

/// The other perks simply rise.
const std::map<PerkType, Description> perkDescriptions{
    {PerkType::AddSizeLv, {perkDesc_IncreaseLvInBtl}},
    {PerkType::AddShotDamageLv, {perkDesc_IncreaseLvInBtl}},
    {PerkType::AddWeaponGradeLv, {perkDesc_IncreaseLvInBtl}},
    {PerkType::AddTimeLv, {perkDesc_IncreaseLvInBtl}},
    {PerkType::CriticalRate, {perkDescCriticalRate}},
    {PerkType::MltplyCriticalDmg, {perkDescCriticalDamage}},
    {PerkType::AddBoltMax, {perkDescBoltMax}},
    {PerkType::AddBoltMin, {perkDescBoltMin}},
    {PerkType::MltplyBossDuration, {perkDescSlowBossTimer}},
    {PerkType::ReduceBossInterval, {perkDescReduceArea}},
    {PerkType::CarryOverPower, {perkDescCarryOverLv0, perkDescCarryOverLv1}},
    {PerkType::MagnetPower, {perkDescMagnet}},
    {PerkType::PortalPower, {perkDescPortal}},
};

} // namespace

std::string ItemHelp::BattleGuideItemTitle(IHELP ihType)
{
    return LanguageManager::Get(battleEntries.at(ihType).title);
}

std::string ItemHelp::BattleGuideItemDesc(IHELP ihType)
{
    return battleEntries.at(ihType).description.Text();
}

std::string ItemHelp::PerkDescWords(PerkType pType)
{
    const auto found = perkDescriptions.find(pType);
    return found != perkDescriptions.end() ? found->second.Text() : LanguageManager::Get(perkDesc_Increase);
}

void ItemHelp::Awake()
{
    LanguageManager::RegisterText({titleLabel});
}

void ItemHelp::OnEnable()
{
    if (GameController::gameState == GAME_STATE::SettingMenu)
        Show(currentCategory);
}

void ItemHelp::PressCategoryButton(CATEGORY category)
{
    currentCategory = category;
    list->ScrollToTop();
    Show(category);
}

void ItemHelp::Show(CATEGORY category)
{
    const bool isBattle = category == CATEGORY::Battle;
    titleLabel->SetText("[" + LanguageManager::Get(isBattle ? _GameInstructions : _perk) + "]");
    if (isBattle)
        FillInBattleText();
    else
        FillInPerkText();
    SetCatalogsActive(battleTab, isBattle);
    SetCatalogsActive(perkTab, !isBattle);
}

void ItemHelp::FillInBattleText()
{
    for (const IHELP entry : EnumValues<IHELP>()) {
        RowOf(battleTab, static_cast<size_t>(entry), NameOf(entry))
            .Draw(BattleGuideItemTitle(entry), BattleGuideItemDesc(entry));
    }
}

void ItemHelp::FillInPerkText()
{
    for (int index = 0; index < perkTypeCount; ++index) {
        const auto type = static_cast<PerkType>(index);
        const int points = GameController::totalPerks[type];
        RowOf(perkTab, index, NameOf(type))
            .Draw(points != 0 ? PerkModel::GetPerkText(type, points, false) : unknownPerkTitle, PerkDescWords(type));
    }
}

ItemHelpCatalog& ItemHelp::RowOf(Tab& tab, size_t index, std::string_view name)
{
    if (index == tab.catalogs.size()) {
        Object& row = Instantiate(*catalogPrefab, &list->Content().Owner());
        row.name = name;
        tab.catalogs.emplace_back(row.Require<ItemHelpCatalog>())->SetPicture(tab.pictures.at(row.name));
    }
    return *tab.catalogs.at(index);
}

void ItemHelp::SetCatalogsActive(const Tab& tab, bool isActive)
{
    for (const Ref<ItemHelpCatalog>& row : tab.catalogs)
        row->Owner().SetActive(isActive);
    const CoinShopMenu& shop = *CoinShopMenu::Instance;
    tab.group->SetInteractable(!isActive);
    tab.frame->SetSprite(isActive ? shop.sprite_FilledFrame : shop.sprite_Frame);
    tab.frame->SetColor(isActive ? UtilityTool::flavorFontIvory.WithAlpha(openTabAlpha) : UtilityTool::blackAlphaZero);
}

} // namespace outgrow
