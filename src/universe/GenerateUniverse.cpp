/*
 * Takes the player out of the current universe and into the one with the given number.
 * LeaveUniverse waits first for the dialog's answer and then for the result screen, and ends
 * either in DoCancel or in GenerateNewUniverse. The latter resets the progress, sets the new
 * number, derives the shape from it and copies that into GameController's static fields before the
 * rest of the setup runs. WarpToMainMenu then plays the effect. isGeneratingNewUniverse stays set
 * along this whole path, and the portal screen reads it to hide its menu.
 */
#include "universe/GenerateUniverse.h"

#include "battle/BattleItemManager.h"
#include "battle/waves/MapTable.h"
#include "core/UtilityTool.h"
#include "economy/CoinShopMenu.h"
#include "economy/RareCoin.h"
#include "economy/UpgradeItem.h"
#include "game/GameCallbacks.h"
#include "game/GameController.h"
#include "player/PlayerWeapon.h"
#include "results/DailyPlay.h"
#include "results/UnivResult.h"
#include "story/CoverScreen.h"
#include "story/DialogueManager.h"
#include "story/HelpManager.h"
#include "universe/UniverseShape.h"
#include "universe/portal/CarryOverDisplay.h"
#include "universe/portal/GiftChests.h"
#include "universe/portal/WarpEffect.h"

namespace outgrow {
namespace {

/// Lets the result screen fade away before the effect begins.
constexpr float resultClosingFT = 2;

void Adopt(const UniverseShape& shape)
{
    GameController::goalMetasectorIndex_Univ = shape.goalZone;
    GameController::bossSectorInterval_Univ = shape.bossSectorInterval;
    GameController::myPow_Unv = shape.powerUps;
    GameController::bgCamBGColor = shape.backgroundColor;
    GameController::univProgress.sectorScaleMagAdjuster_Univ = shape.sectorScaleAdjuster;
}

void CountDailyRunAttempt()
{
    // A run type other than these two raises neither count. The portal screen reads the common
    // run's count to decide whether that run is still new to the player.
    if (DailyPlay::CurrentRunType() == DailyPlay::RunType::YourOwnFighter)
        ++GameController::stats.dailyUnivOpenweight_tried;
    else if (DailyPlay::CurrentRunType() == DailyPlay::RunType::CommonFighter)
        ++GameController::stats.dailyUnivSame_tried;
}

void SetUpController()
{
    GameController::ApplyTotalPerksToUniverse();
    GameController::SetStaticFields();
    GameController::SaveOnGenerate();
    MapTable::Generate();
    GameController::InitializeSetUppdSctrs();
    GameController::isGoingToSetSectorAtLateUpdate = false;
    PlayerWeapon::PRNG_SetSubWeapon_Univ(GameController::universeNumber_Univ);
    GameController::ResetDifficulty_Univ();
    GameController::isGoingToRepaintCutBg = false;
    GameController::InitScoreMultiplier();
}

} // namespace

REGISTER_COMPONENT(GenerateUniverse);

Routine GenerateUniverse::LeaveUniverse(int seed, SpentStock myTimer)
{
    isGeneratingNewUniverse = true;
    // None means "not answered yet". A cleared universe starts with Yes, so no question is put and
    // the wait below ends at once.
    confirmToLeave = GameController::IsUniverseCleared() ? CONFIRM_LEAVE::Yes : CONFIRM_LEAVE::None;
    if (confirmToLeave == CONFIRM_LEAVE::None)
        DialogueManager::Instance->StartAsking(DialogueManager::QUESTION::ConfirmLeaveUniverse);
    co_await While([this] { return confirmToLeave == CONFIRM_LEAVE::None; });

    const Ref<UnivResult> result = UnivResult::Instance;
    const bool hasOpened = result->ShowResult(UnivResult::MODE::DefaultUniverseResult);
    // A no passes through the result screen as well: it is sent back right after being shown, and
    // the wait below relies on its state to end.
    if (confirmToLeave == CONFIRM_LEAVE::Cancel)
        result->PressBack();
    using enum UnivResult::STATE;
    co_await Until([result] { return result->state == Canceled || result->state == Confirmed; });

    // A result screen that has refused to open reads as confirmed, which must not outvote the player's no.
    if (result->state == Canceled || confirmToLeave == CONFIRM_LEAVE::Cancel) {
        // Nothing of the current universe has been reset up to here, so turning back only has to
        // undo the flag and the payment.
        DoCancel(myTimer);
        co_return;
    }
    if (hasOpened)
        co_await Seconds(resultClosingFT * GameController::FadeTime());
    // Not before now, so that turning back costs neither the chest nor the memory of who sent the current universe.
    GameController::receivedExternalSeed = myTimer ? chests->TakeGift(*myTimer) : MementoSeed{};
    GameController::SaveReceivedExternalSeed();
    GenerateNewUniverse(seed);
}

void GenerateUniverse::DoCancel(SpentStock myTimer)
{
    // Returns the one permission that PressGenRandom took before this routine started. A daily run
    // passes no stock, so nothing is added for it.
    isGeneratingNewUniverse = false;
    if (myTimer)
        GameController::giftTimer->AddPermissionNum(*myTimer, 1);
}

void GenerateUniverse::GenerateNewUniverse(int seed)
{
    HelpManager::Instance->SetHelpMode(false);
    // Set again because this method is public and can be reached without LeaveUniverse.
    isGeneratingNewUniverse = true;
    ++GameController::stats.portalsEntered;
    // Must come before the reset and before universeNumber_Univ is overwritten, since it records
    // the universe being left and the highest zone reached there.
    GameController::gameProgress.RecordVisitedUniv(GameController::universeNumber_Univ,
                                                   GameController::HighestMetaSectorIndex_Univ());
    GameController::ResetGameProgressAndSavedData(true);
    GameController::universeNumber_Univ = seed;
    RareCoin::SetUpSoulChamber_Univ();

    // The common run's perks shape the universe, and would differ from player to player if drawn for the one just left.
    if (DailyPlay::CurrentRunType() == DailyPlay::RunType::CommonFighter) {
        // Set ahead of Adopt, which assigns the goal again from the shape, so that the old
        // universe's goal is gone when the run's parameters are built.
        GameController::goalMetasectorIndex_Univ = UtilityTool::GetGoalMsecIdFrom(seed);
        DailyPlay::BuidUpRunParams(DailyPlay::RunType::CommonFighter);
    }
    // The perk is read only now, after the common run's parameters have been built, so that it is
    // the run's own value that enters the shape.
    Adopt(UniverseShape::PRNG_For(seed, GameController::GetPerkValue(PerkType::ReduceBossInterval)));
    BuildUpNewUniverseAfterGeneration();
    GameCallbacks::ExecuteWhenEnterUniverse();
    Run(WarpToMainMenu(seed));
}

void GenerateUniverse::BuildUpNewUniverseAfterGeneration()
{
    CountDailyRunAttempt();
    SetUpController();

    CoinShopMenu::Instance->Renew_CoinCenter(true);
    CoinShopMenu::Instance->PRNG_SetUpSkillOrder_Univ();
    UpgradeItem::DisableAllItemLevelUpgradePermissions();
    UnivResult::Instance->PRNG_SetUpChallenges_Univ();
    BattleItemManager::Instance->InitializeSkillSaveData_Univ();
    // GeneratingCaption accepts this state too, so a daily run's name stays on the screen while
    // the effect plays.
    DailyPlay::SetState(DailyPlay::STATE::SelectedRunOnGo3);
    DailyPlay::BuidUpRunParams(DailyPlay::CurrentRunType());

    CoverScreen::Instance->shouldStartTotalResult = true;
    CarryOverToNextUniverse();
    // Last, so that the carried-over levels are saved too.
    GameController::Save();
}

Routine GenerateUniverse::WarpToMainMenu(int seed)
{
    co_await warpEffect->GeneratingUnivFX(seed);
    GameController::EnableGenerateUniverseMenuPanel(FADE::toBase);
    // Cleared only after the effect, as the screen would otherwise bring its menu back in the
    // middle of it.
    isGeneratingNewUniverse = false;
    GameController::isFirstTimeAfterUniverseGenerated = true;
}

} // namespace outgrow
