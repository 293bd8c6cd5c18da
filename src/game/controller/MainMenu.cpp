/*
 * Draws the home screen from the current fund, universe and power-ups, and decides when it accepts
 * touches. InitializeMainMenu colours the rows and hides three of the panels; UpdateMainMenu then
 * keeps the buttons and the fund up to date at each call, and the other texts and the power-up
 * rows on every tenth frame. The rows, names and tints are all indexed by POW_TYPE. The menu
 * panel's alpha is shared with the cross-fades between panels, so isCrossFadingPanels decides
 * whether this code may start a fade of its own.
 */
#include "game/controller/MainMenu.h"

#include "audio/AudioManager.h"
#include "battle/DemoBattle.h"
#include "core/UtilityTool.h"
#include "economy/CoinShopMenu.h"
#include "economy/Inventory.h"
#include "economy/RareCoin.h"
#include "game/GameController.h"
#include "results/DailyPlay.h"
#include "results/UnivResult.h"
#include "services/Links.h"
#include "story/Caption.h"
#include "story/DialogueManager.h"
#include "text/FormatNumber.h"
#include "text/LanguageManager.h"
#include "universe/OriginManager.h"

namespace outgrow {
namespace {

// One step of the high-score note's cycle lasts this long, so its 50 refreshes take 500 frames.
// Changing this changes the pace of that note too.
constexpr int framesBetweenRefreshes = 10;
constexpr float unaffordableAlpha = 0.5f;
/// Beyond this many metres in zone 0, and more with each zone, a greater size no longer shows.
constexpr double sizeLimitInFirstZone = 40;

/// A power-up takes the colour of its item, at its own saturation and brightness.
struct PowerUpTint {
    ItemType item;
    float saturation;
    float brightness;
};

constexpr float ownSaturation = -1;
// Looked up by POW_TYPE, so the entries must stay in the order of that enum.
constexpr PerPowerUp<PowerUpTint> powerUpTints{{{
    {ItemType::SizeUp, 0.8f, 0.8f},
    {ItemType::ShotPowUp, 0.8f, 0.8f},
    {ItemType::WeaponGradeUp, 0.8f, 1},
    {ItemType::TimeExtender, ownSaturation, 0.8f},
}}};

std::string UniverseNumberText()
{
    const std::string number = NumberFormat::Dashed(GameController::universeNumber_Univ);
    if (!DailyPlay::IsCompetition())
        return "UNIVERSE " + number;
    const bool isCommon = DailyPlay::CurrentRunType() == DailyPlay::RunType::CommonFighter;
    return UtilityTool::GetColorConvertedString("DAILY " + number,
                                                isCommon ? UtilityTool::strCommonBlue : UtilityTool::strLaunchRed);
}

bool IsAtSizeLimit()
{
    // Each zone multiplies the limit by the square root of 10: 40 m in zone 0, about 126 m in zone
    // 1 and 400 m in zone 2.
    const double limit =
        sizeLimitInFirstZone * std::pow(std::sqrt(10.0), GameController::startMetaSectorIndexPlayerSelected);
    return GameController::GetPowValue(POW_TYPE::Size, POW_DESC::Default) > limit;
}

/// "12 m >> 13 m", or for the weapon only what comes next.
std::string ValuesText(POW_TYPE type, const Label& label)
{
    std::string next = UtilityTool::GetColorConvertedString(
        GameController::GetPowUpDescText(type, POW_DESC::Next, label), UtilityTool::strUILightGreen);
    if (type == POW_TYPE::WeaponG)
        return next;
    return fmt::format("{} {} {}", GameController::GetPowUpDescText(type, POW_DESC::Default, label),
                       GameController::GetArrowSignsForPowUpDescription(type), next);
}

} // namespace

bool MainMenu::CanControlMainMenu()
{
    // The warm-up flag comes first, so UnivResult's instance is not touched while the app is still
    // warming up. The cross-fade test keeps a second panel from being opened by touch while one is
    // still moving.
    return !isWarmingUpApp && !DialogueManager::isOpen && UnivResult::Instance->mode != UnivResult::MODE::Ranking &&
           !isCrossFadingPanels && battleSubstate == BATTLE_SUBSTATE::None;
}

bool MainMenu::IsUniverseOver()
{
    return IsUniverseCleared() || (DailyPlay::IsCompetition() && DailyPlay::HasTriedLeaderboardEntryForCurrentRun());
}

Color MainMenu::ButtonColor(POW_TYPE powType)
{
    const auto& [item, saturation, brightness] = powerUpTints[powType];
    return UtilityTool::SetHSVColor_SaturationBrightness(UtilityTool::GetItemColor(item), saturation, brightness);
}

void MainMenu::InitializeMainMenu()
{
    constexpr float frameSaturation = 0.5f;
    constexpr float frameBrightness = 0.92f;
    for (const POW_TYPE type : allPowTypes) {
        const PowerUpObj& row = pUpObj[type];
        const Color color = ButtonColor(type);
        row.powIconImage->SetColor(color);
        row.pLvUp1Button->GetImage().SetColor(color);
        row.plus10Button->GetImage().SetColor(color);

        // Derived from the button's colour, so a new tint for the item carries over to its frames.
        const Color frameColor = UtilityTool::SetHSVColor_SaturationBrightness(color, frameSaturation, frameBrightness);
        row.frameImg->SetColor(frameColor);
        row.plus10Frame->SetColor(frameColor);
    }
    // These panels start invisible, the state from which a cross-fade later brings them in.
    for (const Ref<CanvasGroup>& panel : {inventoryPanel, settingMenuPanel, generateUniverseMenuPanel})
        panel->SetAlpha(0);
}

void MainMenu::UpdateMainMenu()
{
    startButton->Owner().SetActive(!DemoBattle::IsPlaying() && !IsUniverseOver());
    UpdatePortalButton();
    UpdateMainMenuText();
}

void MainMenu::UpdatePortalButton()
{
    // The flag is set only when an address has arrived, because the left side is tested first. The
    // exchange returns the old value, so the caption is delivered on the first call and not on
    // those that follow while the flag stays set.
    if (!OriginManager::receivedAbsoluteURL.empty() && !std::exchange(isGiftArrivalNotified, true))
        Caption::Instance->Deliver(LanguageManager::Get(WORD_KEY::pt_yougotsomething), GAME_STATE::MainMenu);

    constexpr float clearedShade = 0.625f;
    if (IsUniverseCleared()) {
        genUnivButton->GetImage().SetColor(
            UtilityTool::SetHSVColor_SaturationBrightness(Color::red, clearedShade, clearedShade));
        UtilityTool::BlinkTargetActiveButton(*genUnivButton, UtilityTool::uiDarkCyan);
    } else {
        // Needed on each call, as the button would otherwise keep its red after the player moves
        // on to a new universe.
        genUnivButton->GetImage().SetColor(UtilityTool::uiDarkCyan);
    }
}

void MainMenu::UpdateMainMenuText()
{
    // ScoreMultiplierText can also be non-empty through the item ratio alone; the menu shows it
    // only while the shop's booster is on.
    const std::string booster = CoinShopMenu::isItemScoreMultiplierOn ? Labels::ScoreMultiplierText() : "";
    fundLabel->SetText(Labels::FundText(displayingFund, *fundLabel) + booster);
    // The fund label is written before this test, so it follows a running count smoothly. The test
    // needs a call on every frame: a caller that skips frames could miss the multiples of ten and
    // leave the rest stale.
    if (Time::FrameCount() % framesBetweenRefreshes != 0)
        return;

    universeNumberLabel->SetText(UniverseNumberText());
    highScoreLabel->SetText(Labels::HighscoreText());
    // Advanced after the text was read, so the count of 0 gets its turn too.
    Labels::AdvanceHighscoreNote();
    for (const POW_TYPE type : allPowTypes)
        UpdatePowerUpRow(type);
}

void MainMenu::UpdatePowerUpRow(POW_TYPE type)
{
    const PowerUpObj& row = pUpObj[type];
    // Only the name changes at the limit; whether the row can be bought is decided below without
    // regard to it.
    std::string name = type == POW_TYPE::Size && IsAtSizeLimit() ? "SIZE LIMIT" : powNames[type];
    if (!LanguageManager::CurrentIsLatin())
        name = UtilityTool::SetStrFontSize(name, LanguageManager::NonLatinFontSize(row.infoLabel->FontSize()));
    row.infoLabel->SetText(name + "\n" + ValuesText(type, *row.infoLabel));
    row.powIconLabel->SetText(GameController::GetPowUpButtonText(type));
    row.lvUp1PriceLabel->SetText(Labels::FundText(myPow_Unv[type].GetPrice(), *row.lvUp1PriceLabel));

    // A cleared universe locks the rows even when the fund would be enough.
    const bool canBuy = !IsUniverseCleared() && myPow_Unv[type].CanBuy();
    row.cnvsGrp->SetInteractable(canBuy);
    row.cnvsGrp->SetAlpha(canBuy ? 1 : unaffordableAlpha);
    // Ten levels at once have a check of their own, against the actual fund and not the displayed
    // one, so this button can be off while the single level is still for sale.
    UtilityTool::SetCanvasGroup(*row.plus10Group,
                                !IsUniverseCleared() && GameController::IsEnough10LvUp(type, Fund_Univ));
}

void MainMenu::UpdateDisplayingCoinNum()
{
    // UpdateMainMenu does not refresh these two, so code that changes the displayed counts has to
    // call this itself.
    rareCoinNumLabel->SetText("x" + NumberFormat::Grouped(RareCoin::displayingRareCoinNum));
    soulCoinNumLabel->SetText("x" + std::to_string(RareCoin::DisplayingSoulCoinNum()));
}

void MainMenu::DrawMainMenuPanel(bool isVisible, bool isOnAwake)
{
    mainMenuPanel->SetBlocksTaps(isVisible);
    mainMenuPanel->SetInteractable(isVisible);
    // Touches are switched at once, but during a cross-fade the alpha is left to that fade; a
    // second fade would fight it over the same panel.
    if (isCrossFadingPanels)
        return;
    if (isOnAwake) {
        // On awake the panel starts invisible whatever isVisible says, with no fade.
        mainMenuPanel->SetAlpha(0);
        return;
    }
    const char* id = isVisible ? "mmpFadingIn" : "mmPFadingOut";
    Tweens::Kill(id);
    Tweens::Fade(mainMenuPanel, isVisible ? 1 : 0, FadeTime() / 2).SetId(id);
}

void MainMenu::ShowRarityStars()
{
    constexpr float starScale = 0.8f;
    // Opening a panel destroys the inventory's 3D display, and a cross-fade that ends in the menu
    // calls this to build it again. It has to come before the loop, which scales the stars.
    inventory->Generate3D_UI();
    for (const Ref<Object>& star : inventory->rarityStars)
        star->SetLocalScale(starScale);
    const auto rarity = static_cast<Rarity>(Rarity_Univ());
    inventory->SetRarityStarsInOrder(rarity, gameState);
    mainMenuFrame->SetColor(UtilityTool::GetRarityColor(rarity));
}

void MainMenu::ApplyLanguage()
{
    // Same order as POW_TYPE, like the tints. The rows pick up new names at their next refresh,
    // and before the first call the names are empty.
    constexpr PerPowerUp<WORD_KEY> nameKeys{
        {WORD_KEY::main_Size, WORD_KEY::main_Power, WORD_KEY::main_Weapon, WORD_KEY::main_Time}};
    for (const POW_TYPE type : allPowTypes)
        powNames[type] = LanguageManager::Get(nameKeys[type]);
}

void MainMenu::TwitterButton()
{
    AudioManager::PlaySE("bgm_coinin_2");
    // Encoded because a "#" left as it is would begin the address's fragment and never reach the
    // search.
    Links::Open("socialSearchAddress", {}, "?q=" + Links::PercentEncode(snsHash));
}

} // namespace outgrow
