/*
 * Runs the tabbed shop screen. Setting up a tab restyles the title, the coin counter, the main
 * menu's button and the tabs themselves, and a press also asks for new rows through a flag. While
 * the shop is at work, each update refreshes the one-shot items, then the badges, then the list.
 * Changes to the record only mark it, and the late update saves it.
 */
#include "economy/CoinShopMenu.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "economy/RareCoin.h"
#include "economy/shop/PoolUI.h"
#include "game/GameController.h"
#include "story/DialogueManager.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(CoinShopMenu);
REGISTER_OPERATION(CoinShopMenu, PressCategoryButton);

namespace {

struct TabStyle {
    WORD_KEY title;
    std::string titleColor;
    RareCoin::CURRENCY counter;
    Color menuButtonColor;
};

const TabStyle& StyleOf(ShopCategory category)
{
    using namespace UtilityTool;
    using enum RareCoin::CURRENCY;
    // The category's number is the index into this table, so its rows must keep the order of the
    // categories. A number past the end makes `at` throw.
    static const std::array<TabStyle, shopCategoryCount> styles{{
        {WORD_KEY::cc_tabNameCoinConv, strNameCyanBlue, RareCoin, uiDarkCyan},
        {WORD_KEY::cc_tabNameAchieve, strAchivementYellow, RareCoin, Color::FromHsv(hueAchievementYellow, 0.8f, 0.8f)},
        {WORD_KEY::cc_tabNameSoul, strSoulDarkRed, Soul, Color::FromHsv(hueSoulRed, 0.8f, 0.8f)},
    }};
    return styles.at(static_cast<size_t>(category));
}

} // namespace

void CoinShopMenu::Awake()
{
    Instance = this;
    // Class-level state can outlive this object, so it is reset here as well as on leaving a
    // universe.
    _canOpenAnySkill = false;
    Load();
    // Comes after the load, so that it works on the stored record and not on the defaults.
    UpdateOneShotItemsSaveData();
    LanguageManager::RegisterText({titleDisplayerLabel});
}

void CoinShopMenu::OnEnable()
{
    PRNG_Value_ConsumableBattleItems();
    PRNG_SetUpSkillOrder_Univ();
}

void CoinShopMenu::Start()
{
    SetUpUI_ForCategory(currentDisplayingCategory);
}

bool CoinShopMenu::IsAtWork()
{
    // The coin centre's own state is not excluded, so the list keeps up while it is open. An open
    // dialog stops the work, and so this update does not rebuild the rows beneath it.
    const GAME_STATE state = GameController::gameState;
    return GameController::battleSubstate == BATTLE_SUBSTATE::None && state != GAME_STATE::Inventory &&
           state != GAME_STATE::SettingMenu && state != GAME_STATE::GenUniverse && !DialogueManager::isOpen;
}

void CoinShopMenu::Update()
{
    if (!IsAtWork()) {
        shopRenewalNofier_3DUI->SetActive(false);
        return;
    }
    UpdateOneShotItemsSaveData();
    UpdateNotifier();
    UpdateList();
}

void CoinShopMenu::LateUpdate()
{
    if (saveData.isDirty)
        Save();
}

void CoinShopMenu::SetVisible(bool isOn)
{
    // A fade still under way is stopped first, or two would drive the same alpha. Pressing is
    // switched at once, so a list that is fading out no longer reacts.
    fade.Kill();
    fade = Tweens::Fade(canvasGroupSelf, isOn ? 1 : 0, GameController::FadeTime());
    canvasGroupSelf->SetInteractable(isOn);
}

void CoinShopMenu::PressCategoryButton(CATEGORY ctgry)
{
    AudioManager::PlaySE("randomize_10");
    SetUpUI_ForCategory(ctgry);
    shouldGenerateCatalogs = true;
}

CoinShopMenu::CategoryLook CoinShopMenu::LookOf(CATEGORY category) const
{
    const CategoryUi& ui = categoryUis.at(static_cast<size_t>(category));
    // The frame of a closed tab has alpha 0, set by `SetUpUI_ForCategory`, so a copy of its colour
    // needs the alpha put back.
    return {ui.selectedIcon, ui.buttonImg->GetColor(), ui.frameImg->GetColor().WithAlpha(1)};
}

void CoinShopMenu::OnExitUniverse()
{
    InitCatalogs();
    _canOpenAnySkill = false;
}

void CoinShopMenu::SetUpUI_ForCategory(CATEGORY category)
{
    currentDisplayingCategory = category;
    ChangeDisplayingCatalogCategory(category);

    const TabStyle& style = StyleOf(category);
    titleDisplayerLabel->SetText("[" + UtilityTool::GetColorRichText(style.titleColor) +
                                 LanguageManager::Get(style.title) + "</color>]");
    RareCoin::SetCoinUI(style.counter);
    coinCenterButton->SetColor(style.menuButtonColor);
    coinCenterIcon->SetSprite(LookOf(category).icon);

    for (size_t tab = 0; tab < categoryUis.size(); ++tab) {
        const CategoryUi& ui = categoryUis[tab];
        const bool isShown = tab == static_cast<size_t>(category);
        // The open tab cannot be pressed again.
        ui.tabcCnvsGrp->SetInteractable(!isShown);
        ui.tabImg->SetSprite(isShown ? sprite_FilledFrame : sprite_Frame);
        ui.buttonImg->SetSprite(isShown ? ui.selectedIcon : ui.disabledIcon);
        ui.frameImg->SetColor(ui.frameImg->GetColor().WithAlpha(isShown ? 1 : 0));
    }

    saveData.SetShopRenewalNotifierVisible(false);
    // News counts as seen only if its tab is set up while the coin centre is showing; a set-up in
    // another state leaves the badges as they are.
    if (GameController::gameState == GAME_STATE::CoinCenter) {
        saveData.SetNotifierConfirmed(true, category);
        DrawNotifier();
    }
}

} // namespace outgrow
