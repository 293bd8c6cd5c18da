#pragma once

#include "economy/CoinShopMenu.h"
#include "text/LanguageManager.h"

namespace outgrow {

class ShowMemento;

/// One row of the coin centre, or of the preparation screen's boosters. Once filled, it follows its entry's state by
/// itself. The whole row is its buy button. The row of a bought skill grows into that skill's level-up panel.
class CoinShopCatalog : public Behaviour {
    COMPONENT(CoinShopCatalog, Behaviour, isForPrepareBattle, buyButton, itemSlot, itemFrame, buyButtonSlot,
              headerLabel, bodyLabel, footerLabel, buttonIcons, skillPanelPrefab)

    enum class SALE_STATE { PreSale, OnSale, Purchased, Upgradeable };

    Ref<Button> buyButton;
    /// The item's picture.
    Ref<Image> itemSlot;

    void Update() override;
    void OnDestroy() override { ReturnSkillTimer(); }

    /// The two words are the body's text before and after the entry goes on sale.
    void Fill(const ShopEntry& entry, std::string preSale, std::string onSale);
    void PressBuyButton();
    void ShowProphecy() const;

    const ShopEntry& Entry() const { return *myBluePrint; }
    ShopItem MyItemType() const { return Entry().type; }
    ShopCategory MyCategory() const { return Entry().category; }
    /// The price or the reward, without its sign.
    int DisplayingPrice() const { return std::abs(ShopLedger::GetCurrentPrice(Entry())); }
    Color MyItemImageColor() const;
    SALE_STATE GetMySaleState() const;
    /// An open skill counts as on sale, since its levels are.
    SALE_STATE SortState() const { return skillPanel ? SALE_STATE::OnSale : mySaleState; }
    /// It has levels; it has been bought, and can gain one now.
    bool IsUpgradeableItem() const;
    bool IsUpgradeable() const;

private:
    /// What the right end of the row shows, for each way of paying.
    struct ButtonIcons {
        std::string rareCoin, soul, achievement, video;

        FIELDS(rareCoin, soul, achievement, video)
    };

    bool IsSoulInfoUi() const { return MyItemType() == ShopItem::SoulInfoUI; }
    bool IsProphecy() const { return MyItemType() == ShopItem::OnceInUniv_Prophecy_Memento; }
    bool IsVideoOffer() const { return MyItemType() == ShopItem::OnceInShpRnwl_RareCoin_Ad; }
    bool IsUsable() const;
    void UpdateState();
    /// The description keeps its design size in a Latin script, and three quarters of it in any other.
    void FitBodyToLanguage() const;

    // Texts and colours (shop/CoinShopRowLook.cpp)
    void UpdateTexts() const;
    std::string HeaderText() const;
    std::string FooterText() const;
    void UpdateColors() const;
    Color MyButtonFrameColor() const;
    Color ButtonColor() const;
    Color ButtonIconColor() const;
    const std::string& ButtonIcon() const;

    // The soul chamber's panels (shop/CoinShopRowSkills.cpp)
    void UpdateSoulInfo() const;
    void SetUpSkillSpecUi();
    void UpdateSkillSpecUi() const;
    void BorrowSkillTimer();
    void ReturnSkillTimer();

    bool isForPrepareBattle = false;
    Ref<Image> itemFrame, buyButtonSlot;
    /// The tag under the picture, the description, and the price.
    Ref<Label> headerLabel, bodyLabel, footerLabel;
    ButtonIcons buttonIcons;
    Ref<Object> skillPanelPrefab;

    const ShopEntry* myBluePrint = &ShopCatalogue::soulInfoEntry;
    std::string preSaleWord, onSaleWord;
    SALE_STATE mySaleState = SALE_STATE::PreSale;
    LanguageManager::LblInfo bodyDesign;
    Ref<ShowMemento> showMemento;

    Ref<Object> skillPanel;
    /// The skill's button from the battle display, and its place there.
    Ref<Rect> battleSkillUi;
    Ref<Object> battleSkillUiOrgParent;
    Vec2 battleSkillUiAnchoredPos{};
    int battleSkillUiSiblingIndex = 0;
};

} // namespace outgrow
