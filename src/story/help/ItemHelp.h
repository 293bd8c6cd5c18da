#pragma once

#include "economy/Perks.h"
#include "story/help/ItemHelpCatalog.h"

namespace outgrow {

/// The guide page of the settings. One tab explains the items, currencies and controls; the other explains the perks,
/// with the player's own values.
class ItemHelp : public Component {
    COMPONENT(ItemHelp, Component, battleTab, perkTab, catalogPrefab, titleLabel, list)

    NAMED_MEMBER_ENUM(CATEGORY, Battle, Perk);
    NAMED_MEMBER_ENUM(IHELP, Score, FireRateUp, SizeUp, ShotPowUp, WeaponUp, TimeExtend, BattleCoin, ShopRenewal,
                      RareCoin, SoulCoin, Cntrl_Bomb, Cntrl_BusterWeapon, Cntrl_Slide, Cntrl_TouchFire, Cntrl_Flick);

    static std::string BattleGuideItemTitle(IHELP ihType);
    static std::string BattleGuideItemDesc(IHELP ihType);
    static std::string PerkDescWords(PerkType pType);

    void Awake() override;
    void OnEnable() override;

    void PressCategoryButton(CATEGORY category);

private:
    struct Tab {
        Ref<CanvasGroup> group;
        Ref<Image> frame;
        /// By the entry's name.
        std::map<std::string, ItemHelpCatalog::Picture> pictures;
        /// Made when the tab is first opened.
        std::vector<Ref<ItemHelpCatalog>> catalogs;

        FIELDS(group, frame, pictures)
    };

    void Show(CATEGORY category);
    void FillInBattleText();
    void FillInPerkText();
    ItemHelpCatalog& RowOf(Tab& tab, size_t index, std::string_view name);
    static void SetCatalogsActive(const Tab& tab, bool isActive);

    Tab battleTab, perkTab;
    Ref<Object> catalogPrefab;
    Ref<Label> titleLabel;
    Ref<ScrollList> list;

    CATEGORY currentCategory = CATEGORY::Battle;
};

} // namespace outgrow
