#pragma once

#include "economy/shop/Boosters.h"
#include "economy/shop/SaleRules.h"
#include "economy/shop/ShopLedger.h"
#include "economy/shop/SoulChamber.h"

namespace outgrow {

class PoolUI;

/// The coin centre. Its bases hold the goods, the rules and the record, all class-level; this class adds the screen:
/// three tabs over one list of rows, and the badges that call the player to them.
class CoinShopMenu : public Behaviour,
                     public ShopCatalogue,
                     public ShopLedger,
                     public SaleRules,
                     public SoulChamber,
                     public Boosters {
    COMPONENT(CoinShopMenu, Behaviour, canvasGroupSelf, titleDisplayerLabel, categoryUis, currentDisplayingCategory,
              sprite_Frame, sprite_FilledFrame, shopListScrollRect, pool, soulInfoUIPrefab, coinCenterButton,
              coinCenterIcon, shopRenewalNofier_3DUI)

    /// The record is loaded before the classes that ask what has been bought.
    static constexpr int executionOrder = -200;

    /// One tab's widgets.
    struct CategoryUi {
        Ref<CanvasGroup> tabcCnvsGrp;
        Ref<Image> tabImg;
        /// Round the list.
        Ref<Image> frameImg;
        /// The icon.
        Ref<Image> buttonImg;
        Ref<Label> notifierLabel;
        /// The icon's pictures while the tab is open and while it is closed.
        std::string selectedIcon, disabledIcon;

        FIELDS(tabcCnvsGrp, tabImg, frameImg, buttonImg, notifierLabel, selectedIcon, disabledIcon)
    };

    /// How a tab looks, which the preparation screen's button copies.
    struct CategoryLook {
        std::string icon;
        Color tabButtonColor;
        Color frameColor;
    };

    static inline Ref<CoinShopMenu> Instance;

    CATEGORY currentDisplayingCategory = CATEGORY::Cnvrsn;
    /// By `CATEGORY`.
    std::array<CategoryUi, shopCategoryCount> categoryUis;
    /// The pictures of a closed and an open tab.
    std::string sprite_Frame, sprite_FilledFrame;
    bool canPurchaseNewSkill = false;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void SetVisible(bool isOn);
    void PressCategoryButton(CATEGORY ctgry);
    CategoryLook LookOf(CATEGORY category) const;
    /// None while the item has no row.
    Ref<CoinShopCatalog> FindPrintedCatalog(ITEM itemType) const;

    void OnExit_GameState_CoinCenter();
    void OnExitUniverse();
    /// The renewal notice rides on that button, and leaves the screen with it.
    void HangRenewalNotice(Object& button) { shopRenewalNofier_3DUI->SetParent(&button, Keep::LocalPose); }

private:
    static bool IsAtWork();
    void SetUpUI_ForCategory(CATEGORY category);

    // The list (shop/CoinShopList.cpp)
    void UpdateList();
    void GenerateCatalogsList(CATEGORY category);
    void PrintCatalog(const ShopEntry& entry);
    void ChangeDisplayingCatalogCategory(CATEGORY category);
    void SortGeneratedCatalogs();
    void SortGenCtlgs_SkillOrderUniv();
    void CleanUI_Spacers();
    void InitCatalogs();
    Routine InitCatalogsWhenHidden();
    Object& ListContent() const { return shopListScrollRect->Content().Owner(); }

    // The badges (shop/CoinShopBadges.cpp)
    void UpdateNotifier();
    bool IsReadyToStartNotiferTimer();
    Routine NotifierTimer();
    void FindNews();
    void DrawNotifier();

    Ref<CanvasGroup> canvasGroupSelf;
    Ref<Label> titleDisplayerLabel;
    Ref<ScrollList> shopListScrollRect;
    Ref<PoolUI> pool;
    Ref<Object> soulInfoUIPrefab;
    /// On the main menu.
    Ref<Image> coinCenterButton, coinCenterIcon;
    Ref<Object> shopRenewalNofier_3DUI;
    /// The badges of the goods and of the achievements, while they have news.
    static constexpr std::array labelColors{Color::cyan, Color::yellow};

    /// The rows of every tab that has been opened during this visit.
    std::vector<Ref<CoinShopCatalog>> generatedCatalogs;
    std::vector<Ref<Object>> gnrtdSpacers;
    std::array<bool, shopCategoryCount> hasPrintedCatalogs{};
    bool shouldGenerateCatalogs = false;
    /// Left the coin centre: the rows go back to the pool once the panel has faded out, or before a new list.
    bool isListStale = false;
    Tween fade;

    bool shouldDrawNotifier = false;
    /// What the last look for news found.
    bool hasNewGoods = false, hasClaimableAchievement = false;
    int prevSoulNumForNotifier = 0;
    int prevBattleNum = -1;
    int prevUnivNum = -1;
    bool wasInMainMenu = false;
};

} // namespace outgrow
