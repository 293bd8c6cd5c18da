/*
 * Keeps the portal panel in step with the game state and turns its buttons into calls of
 * GenerateAfterResult. In the GenUniverse state Update refreshes the panel; in the MainMenu state
 * it looks after the chest notifier and closes the visit. hasInitialized marks a visit, so the
 * hints are set up on its first frame and again after a return to the main menu. While
 * isGeneratingNewUniverse is set, the menu gives way to a caption and the slower refreshing stops.
 */
#include "universe/GenerateUniverse.h"

#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "results/LeaderboardManager.h"
#include "story/Caption.h"
#include "text/LanguageManager.h"
#include "universe/portal/CarryOverDisplay.h"
#include "universe/portal/GiftChests.h"

namespace outgrow {
namespace {

using RunType = DailyPlay::RunType;

constexpr int refreshFrames = 10;
constexpr int portalLevelFontSize = 32;

std::string TitleText()
{
    const std::string level = fmt::format(" LV.{}", ToInt(GameController::GetPerkValue(PerkType::PortalPower)));
    return "[" + LanguageManager::Get(WORD_KEY::_portal) + "]" +
           UtilityTool::SetStrFontSize(UtilityTool::GetColorConvertedString(level, UtilityTool::strNameCyanBlue),
                                       portalLevelFontSize);
}

WORD_KEY GeneratingCaption()
{
    using enum DailyPlay::STATE;
    const DailyPlay::STATE state = DailyPlay::CurrentState();
    const RunType runType = DailyPlay::CurrentRunType();
    // A run may still be selected from earlier, so its name is shown only in the two states that
    // belong to generating its universe.
    if ((state != GeneratingUnivForSelectedRun2 && state != SelectedRunOnGo3) || runType == RunType::NoneSelected)
        return WORD_KEY::gu_enteringAnotherUniv;
    return runType == RunType::CommonFighter ? WORD_KEY::dr_CommonRun : WORD_KEY::dr_YourOwnRun;
}

} // namespace

REGISTER_OPERATION(GenerateUniverse, PressGenRandom);

void GenerateUniverse::Awake()
{
    LanguageManager::RegisterText({captionLabel, titleLabel});
}

void GenerateUniverse::Update()
{
    if (GameController::gameState == GAME_STATE::MainMenu) {
        chests->UpdateChestNotifier();
        // The exchange makes this happen once, on the first main menu frame after a visit, and
        // readies the flag for the next one.
        if (std::exchange(hasInitialized, false))
            EndTutorial();
    } else if (GameController::gameState == GAME_STATE::GenUniverse) {
        UpdateScreen();
    }
}

void GenerateUniverse::UpdateScreen()
{
    const bool isFirstFrame = !std::exchange(hasInitialized, true);
    if (isFirstFrame)
        ShowFirstTimeHints();

    GameController::rareCoinNumUI->SetActive(!isGeneratingNewUniverse);
    UtilityTool::SetCanvasGroup(menu, !isGeneratingNewUniverse);
    captionLabel->SetText(isGeneratingNewUniverse ? LanguageManager::Get(GeneratingCaption()) : "Enter?");
    if (isGeneratingNewUniverse)
        return EndTutorial();

    // The first frame fills the labels at once; without that test they could show old content for
    // up to nine frames.
    if (isFirstFrame || Time::FrameCount() % refreshFrames == 0) {
        titleLabel->SetText(TitleText());
        carryOverDisplay->SetCarryOver();
    }
    chests->UpdateChestSlots();
}

void GenerateUniverse::ShowFirstTimeHints()
{
    // portalsEntered rises only in GenerateNewUniverse, so these hints return if the player leaves
    // without entering a portal. The die is given only at a stock of zero, so repeated visits do
    // not pile up dice.
    if (GameController::stats.portalsEntered == 0) {
        PointAt(*randomTab);
        if (GameController::giftTimer->CurrentPermissions(GiftName::NormalDice) == 0)
            GameController::giftTimer->AddPermissionNum(GiftName::NormalDice, 1);
        Caption::Instance->Display(LanguageManager::Get(WORD_KEY::gu_nowEnterPortal));
    }

    const bool isDailyRunNew =
        DailyPlay::IsUnlocked(RunType::CommonFighter) && GameController::stats.dailyUnivSame_tried <= 0;
    // The random tab stays hidden until the unlocked common run has been tried once, which leads
    // the player to the daily tab.
    randomTab->SetActive(!isDailyRunNew);
    if (isDailyRunNew) {
        PointAt(*dailyTab);
        Caption::Instance->Display(LanguageManager::Get(WORD_KEY::gu_unlockDailyRun));
        if (!LeaderboardManager::IsAuthed())
            Caption::Instance->AddSystemMesssage(LanguageManager::Get(WORD_KEY::gu_setGamerIdPublic));
    }
}

void GenerateUniverse::PointAt(const Object& tab)
{
    // Removes the earlier pointer first, so there is at most one: when both hints apply, the daily
    // tab's replaces the random tab's.
    EndTutorial();
    if (const Button* first = tab.GetInChildren<Button>(Search::All))
        notifier = Instantiate(*portalNotifier, &first->Owner());
}

void GenerateUniverse::PressGenRandom(PORTAL_TYPE portal)
{
    // Indexed by the value of PORTAL_TYPE, so the order must match that enum; a value beyond the
    // third makes `at` throw.
    constexpr std::array stocks{GiftName::NormalDice, GiftName::PremiumDice, GiftName::UltraDice};
    const GiftName stock = stocks.at(static_cast<size_t>(portal));
    DailyPlay::Instance->PressNoneSelected();
    // Paid before the player is asked. Handing the stock on lets DoCancel give it back, and lets
    // LeaveUniverse take the matching gift from the chests.
    GameController::giftTimer->AddPermissionNum(stock, -1);
    GenerateAfterResult(FindUniverse(portal), stock);
}

void GenerateUniverse::GenerateDailyRunUniv(RunType runType)
{
    if (runType != RunType::NoneSelected)
        GenerateAfterResult(GetDailyEventUnivSeedNumber(runType));
}

} // namespace outgrow
