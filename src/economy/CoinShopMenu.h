#pragma once

#include "core/Engine.h"
#include "economy/ShopItem.h"

namespace outgrow {

class CoinShopCatalog;

/// The coin centre.
class CoinShopMenu : public Behaviour {
    COMPONENT(CoinShopMenu, Behaviour)

    // TODO(shop): a stand-in.
    static Ref<Object> SpawnPropItem(Ref<Object> /*parent*/, ShopItem /*itemType*/, bool /*isDefaultFlag*/)
    {
        return {};
    }

    static inline Ref<CoinShopMenu> Instance;
    void Awake() override { Instance = this; }

    // TODO(shop): a stand-in, with only what the game flow calls.
    using ITEM = ShopItem;
    enum class CATEGORY { Cnvrsn, Achv, Soul };
    enum class CND_TYPE {
        OnceInUniv_Skill_G_Growth = 452,
        OnceInUniv_Skill_SdwClone = 454,
        OnceInUniv_Skill_Critical = 457,
        OnceInUniv_Skill_G_Finger = 461,
        OnceInUniv_Skill_S_Shield
    };
    enum class SAVET { Purchased };

    struct CS_Catalog {
        ITEM type = ITEM::None;
        CND_TYPE condition{};

        std::string LocalizedName(bool /*withLevel*/) const { return {}; }
        void CopyParamsTo(CoinShopCatalog& /*csc*/, const std::string& /*preSaleStr*/) const {}
    };

    struct SaveData {
        std::array<bool, 3> isNotifiersConfirmed{true, true, true};
        std::map<ITEM, bool> purchased;
        void SetActive(SAVET /*flag*/, ITEM item, bool isOn) { purchased[item] = isOn; }
    };

    /// How a category's tab looks, which the preparation screen's button copies.
    struct CategoryLook {
        std::string icon = "Icons/Shop";
        Color tabButtonColor = Color::white;
        Color frameColor = Color::white;
    };

    static inline bool isItemTimerSlowerOn = false;
    static inline bool isItemScoreMultiplierOn = false;
    static inline bool isItemDamageMultiplierOn = false;
    static inline bool isUsingExtraItem = false;
    static constexpr float extraMultiplier = 2;
    static inline float oneshotAdditionalScoreRatio_Univ = 0;
    static inline float oneshotAdditionalDamageRatio_Univ = 0;
    static inline float oneshotAdditionalTimeRatio_Univ = 0;
    /// What a bought booster adds: its ratio, or more while it is the extra kind.
    static float BoosterRatio(float ratio) { return isUsingExtraItem ? ratio * extraMultiplier : ratio; }

    std::vector<CS_Catalog> catalogsBluePrints;
    SaveData saveData;
    bool canPurchaseNewSkill = false;
    CATEGORY currentDisplayingCategory = CATEGORY::Cnvrsn;

    CategoryLook LookOf(CATEGORY /*category*/) const { return {}; }
    bool IsPurchased(ITEM item) const { return saveData.purchased.contains(item) && saveData.purchased.at(item); }
    bool IsUsingNow(ITEM /*item*/) const { return false; }
    bool IsAnyOneShotItemActive() const { return false; }
    bool IsCondition_OnSale(CND_TYPE /*condition*/) const { return false; }
    bool IsPrepareBattleShopItem(const CS_Catalog& /*entry*/) const { return false; }
    std::string GetPreSaleWord(CND_TYPE /*condition*/) const { return {}; }
    void ActivateOneshots_BeforeBattle() {}
    void PressConversionButton() {}
    void PressAchievement() {}
    void PressSoulChamber() {}
    void OnExit_GameState_CoinCenter() {}
    void OnExitUniverse() {}
    void Renew_CoinCenter(bool /*isForNewUniv*/) {}
    void PRNG_SetUpSkillOrder_Univ() {}
    static Ref<Object> SpawnPropItem(Ref<Object> /*parent*/, ITEM /*item*/, bool /*isDefaultFlag*/) { return {}; }
    static std::string DescriptionText(ITEM /*itemType*/) { return {}; }
    static std::string ItemFlavorText(ITEM /*itemType*/) { return {}; }
    void Purchase(ITEM /*item*/) {}
    void SetVisible(bool /*isVisible*/) {}
    static std::string IconOf(ITEM /*item*/) { return "Icons/Shop"; }
    void DisplayPowUpItemText(float /*mltplrValue*/, bool /*isScore*/, bool /*isDamage*/, bool /*isTime*/) {}
    bool CanOpenAnySkill() const { return false; }
    static void Pay(CATEGORY /*category*/, int /*price*/) {}
};

} // namespace outgrow
